#pragma once

// The only operations of the solver commands that can fault. All hardware
// exceptions stay masked; each fault is found by a check here, the
// floating-point state is reset, and the matching error is thrown.

#include "numbers/Extended.h"

inline namespace WURZELIX_BACKEND {

// Rounds to double, to nearest. Throws EOverflow when the magnitude would round
// above the largest finite double, that is at 2^1024 - 2^970 or more; below the
// normal range it gives a subnormal or a signed zero without error.
double RoundToDouble(Extended value);

// One rounded 80-bit division. Throws EZeroDivide for a non-zero number divided
// by zero (of either sign) and EInvalidOp for zero divided by zero.
Extended CheckedDivide(Extended dividend, Extended divisor);

}  // namespace WURZELIX_BACKEND
