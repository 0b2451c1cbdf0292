#pragma once

// Which NaN the portable 80-bit value class gives, all in one place, as the
// x87 decides with every exception masked:
// - an invalid operation (0/0, inf - inf, 0 x inf, sqrt of a negative
//   number, an operand the x87 does not support) gives the default NaN;
// - an operation with NaN operands gives one of them, quieted, by Propagate;
// - conversions from and to double keep the sign and the leading payload
//   bits, and quiet a signalling NaN.
// Signs follow the operations (fchs flips a NaN's sign; fsub does not negate
// a NaN operand), so they stay with PortableExtended's operators.

#include <cstdint>

#include "Contract.h"
#include "ExtendedFields.h"

namespace nan_policy {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// The "real indefinite": negative, quiet, no payload.
constexpr ExtendedFields kDefault{true, kExtendedInfiniteExponent, kIntegerBit | kQuietBit};
// What numeric_limits hands out, as for the x87's long double.
constexpr ExtendedFields kQuiet{false, kExtendedInfiniteExponent, kIntegerBit | kQuietBit};
constexpr ExtendedFields kSignalling{false, kExtendedInfiniteExponent,
                                     kIntegerBit | kQuietBit >> 1};

// Pseudo-NaNs (no integer bit) are not NaNs but unsupported operands.
constexpr bool IsNaN(const ExtendedFields& f) {
    return f.biasedExponent == kExtendedInfiniteExponent && (f.significand & kIntegerBit) != 0 &&
           f.significand != kIntegerBit;
}

constexpr ExtendedFields Quieted(ExtendedFields nan) {
    nan.significand |= kQuietBit;
    return nan;
}

// The NaN an operation with at least one NaN operand gives: a quiet one
// before a signalling one, else the one with the larger significand, else
// the positive one; quieted. For one operand, pass it twice.
constexpr ExtendedFields Propagate(const ExtendedFields& a, const ExtendedFields& b) {
    WURZELIX_ASSERT(IsNaN(a) || IsNaN(b));
    if (!IsNaN(a)) return Quieted(b);
    if (!IsNaN(b)) return Quieted(a);
    const bool aQuiet = (a.significand & kQuietBit) != 0;
    const bool bQuiet = (b.significand & kQuietBit) != 0;
    if (aQuiet != bQuiet) return Quieted(aQuiet ? a : b);
    if (a.significand != b.significand) return Quieted(a.significand > b.significand ? a : b);
    return Quieted(a.negative ? b : a);
}

// A double NaN with its 52-bit fraction (not zero) as fld loads it: the
// fraction below the integer bit, quieted.
constexpr ExtendedFields FromDouble(bool negative, std::uint64_t fraction) {
    WURZELIX_ASSERT(fraction != 0 && fraction < (std::uint64_t{1} << 52));
    return Quieted({negative, kExtendedInfiniteExponent, kIntegerBit | (fraction << 11)});
}

// The bits of the double NaN that fstp stores for an 80-bit NaN: the sign,
// the top 52 bits below the integer bit, quieted.
constexpr std::uint64_t ToDouble(const ExtendedFields& nan) {
    WURZELIX_ASSERT(IsNaN(nan));
    constexpr std::uint64_t kExponentField = std::uint64_t{0x7FF} << 52;
    constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
    constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
    return (nan.negative ? kIntegerBit : 0) | kExponentField | kDoubleQuietBit |
           ((nan.significand >> 11) & kFractionMask);
}

// The double's default NaN, for an operand the x87 does not support.
constexpr std::uint64_t kDefaultDouble = 0xFFF8000000000000;

}  // namespace nan_policy
