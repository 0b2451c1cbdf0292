#pragma once

// The one control setting the program runs under is x87::kAllMaskedControl:
// 64-bit precision, round to nearest, and every exception masked. Faults
// (overflow on rounding to double, division by zero, zero by zero) are found
// by explicit checks at the few operations that can cause them, never by
// hardware traps.

// Empty register stack, no flag set, x87::kAllMaskedControl loaded (and the
// SSE unit masked and clear as well).
void ResetFloatingPointState();
