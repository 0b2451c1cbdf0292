#pragma once

// The one control setting the program runs under: round to nearest and every
// exception masked; on the x87 backend that is x87::kAllMaskedControl, with
// 64-bit precision. Faults (overflow on rounding to double, division by zero,
// zero by zero) are found by explicit checks at the few operations that can
// cause them, never by hardware traps.

// No flag set and the setting loaded. On the x87 backend also an empty
// register stack, and the SSE unit masked and clear as well.
void ResetFloatingPointState();
