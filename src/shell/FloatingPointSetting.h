#pragma once

#include <cstdint>

// The one control setting the program runs under: 64-bit precision, round to
// nearest, and every exception masked. Faults (overflow on rounding to double,
// division by zero, zero by zero) are found by explicit checks at the few
// operations that can cause them, never by hardware traps.
constexpr std::uint16_t DefaultFloatingPointControl = 0x133F;

// Empty register stack, no flag set, DefaultFloatingPointControl loaded (and
// the SSE unit masked and clear as well).
void ResetFloatingPointState();
