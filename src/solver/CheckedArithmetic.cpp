#include "CheckedArithmetic.h"

#include "numbers/FloatingPointSetting.h"
#include "numbers/ErrorKinds.h"

namespace {

// Halfway between the largest finite double and 2^1024: from here on, rounding
// to nearest goes to infinity. 2^1024 - 2^970 is (2^64 - 2^10) x 2^960.
#if WURZELIX_EXTENDED_PORTABLE
constexpr Extended kDoubleOverflowBound =
    Extended::FromFields(false, kExtendedExponentBias + 1023, 0xFFFFFFFFFFFFFC00);
#else
constexpr Extended kDoubleOverflowBound = 0x1p1024L - 0x1p970L;
#endif

Extended Magnitude(Extended value) { return value < 0 ? -value : value; }

}  // namespace

inline namespace WURZELIX_BACKEND {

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

}  // namespace WURZELIX_BACKEND
