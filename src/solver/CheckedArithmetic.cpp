#include "CheckedArithmetic.h"

#include "numbers/FloatingPointSetting.h"
#include "numbers/ErrorKinds.h"

namespace {

// Halfway between the largest finite double and 2^1024: from here on, rounding
// to nearest goes to infinity.
constexpr Extended kDoubleOverflowBound = 0x1p1024L - 0x1p970L;

Extended Magnitude(Extended value) { return value < 0 ? -value : value; }

}  // namespace

double RoundToDouble(Extended value) {
    if (Magnitude(value) >= kDoubleOverflowBound) {
        ResetFloatingPointState();
        throw EOverflow();
    }
    return static_cast<double>(value);
}

Extended CheckedDivide(Extended dividend, Extended divisor) {
    if (divisor == 0) {
        ResetFloatingPointState();
        if (dividend == 0) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return dividend / divisor;
}
