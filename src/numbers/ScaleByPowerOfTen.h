#pragma once

#include "Extended.h"

// x times 10^n by a fixed sequence of table multiplications (n > 0) or
// divisions (n < 0), each rounded on its own (under the current x87 settings on that backend).
// The result is therefore not always the nearest 80-bit value, but both
// conversions reproduce it to the last bit. n <= -5120 gives +0.
inline namespace WURZELIX_BACKEND {
Extended ScaleByPowerOfTen(Extended x, int n);
}  // namespace WURZELIX_BACKEND
