#pragma once

// Rounding to a 64-bit significand, to nearest with ties to even, done with
// integers: the results of the x87 at 64-bit precision, but without reading
// or changing its settings and without raising any of its flags. Normal
// values only; the callers stay far from overflow and underflow.

#include <cstdint>

#include "Contract.h"
#include "Extended.h"
#include "Rounding.h"
#include "WideDivision.h"

inline namespace WURZELIX_BACKEND {

// Zero, or significand x 2^(exponent - 63) with bit 63 of the significand set.
struct UnpackedValue {
    std::uint64_t significand = 0;
    int exponent = 0;
};

namespace rounded_detail {

// In the header so the few instructions inline into the conversions.
using rounding::Wide;

constexpr int kSignificandBits = 64;
// Far below the overflow at 16384 even after a scaling by 10^31.
constexpr int kGiveUpExponent = 16000;

// x is not zero; gives x rounded to 64 significant bits as significand x
// 2^(exponent - 63).
inline UnpackedValue Round(Wide x) {
    WURZELIX_ASSERT(x != 0);
    const auto high = static_cast<std::uint64_t>(x >> kSignificandBits);
    if (high == 0) {
        const auto low = static_cast<std::uint64_t>(x);
        const int shift = __builtin_clzll(low);
        return {low << shift, 63 - shift};
    }
    const int shift = __builtin_clzll(high);
    const rounding::Significand rounded = rounding::RoundTo64Bits(x << shift);
    return {rounded.bits, 127 - shift + (rounded.carried ? 1 : 0)};
}

}  // namespace rounded_detail

inline UnpackedValue Unpack(std::uint64_t integer) {
    if (integer == 0) {
        return {};
    }
    const int lead = 63 - __builtin_clzll(integer);
    return {integer << (63 - lead), lead};
}

inline UnpackedValue Unpack(Extended normalValue) {
    const ExtendedFields fields = FieldsOf(normalValue);
    return {fields.significand, fields.biasedExponent - kExtendedExponentBias};
}

inline Extended Pack(const UnpackedValue& value, bool negative) {
    if (value.significand == 0) {
        return ExtendedFromFields(negative, 0, 0);
    }
    return ExtendedFromFields(negative,
                              static_cast<std::uint16_t>(value.exponent + kExtendedExponentBias),
                              value.significand);
}

// value x 10 + digit, rounded after the multiplication and again after the
// addition, for a whole value. Gives up (false) long before an overflow.
inline bool MultiplyTenAddRounded(UnpackedValue& value, unsigned digit) {
    constexpr unsigned kTen = 10;
    if (value.significand == 0) {
        value = Unpack(std::uint64_t{digit});
        return true;
    }
    if (value.exponent >= rounded_detail::kGiveUpExponent) {
        return false;
    }
    const UnpackedValue product =
        rounded_detail::Round(rounded_detail::Wide{value.significand} * kTen);
    const int lead = product.exponent + value.exponent - 63;
    if (lead < 63) {
        // Below 2^63 nothing was rounded.
        value = Unpack((product.significand >> (63 - lead)) + digit);
        return true;
    }
    // A digit below half a unit in the last place leaves the product as it is.
    constexpr int kDigitBits = 4;
    const int unitBits = lead - 63;
    if (unitBits > kDigitBits) {
        value = {product.significand, lead};
        return true;
    }
    value = rounded_detail::Round((rounded_detail::Wide{product.significand} << unitBits) + digit);
    return true;
}

inline UnpackedValue ProductRounded(const UnpackedValue& a, const UnpackedValue& b) {
    if (a.significand == 0 || b.significand == 0) {
        return {};
    }
    WURZELIX_ASSERT((a.significand >> 63) != 0 && (b.significand >> 63) != 0);
    UnpackedValue product =
        rounded_detail::Round(rounded_detail::Wide{a.significand} * b.significand);
    product.exponent += a.exponent + b.exponent - 126;
    return product;
}

// b is not zero.
inline UnpackedValue QuotientRounded(const UnpackedValue& a, const UnpackedValue& b) {
    if (a.significand == 0) {
        return {};
    }
    WURZELIX_ASSERT((a.significand >> 63) != 0 && (b.significand >> 63) != 0);
    // Both significands lie in [2^63, 2^64): shifting the dividend by 63 or
    // 64 bits gives a quotient of exactly 64 bits.
    const bool notBelow = a.significand >= b.significand;
    const rounded_detail::Wide dividend = rounded_detail::Wide{a.significand}
                                          << (notBelow ? 63 : 64);
    std::uint64_t remainder = 0;
    const std::uint64_t quotient =
        DivideWide(static_cast<std::uint64_t>(dividend >> 64), static_cast<std::uint64_t>(dividend),
                   b.significand, remainder);
    const rounding::Significand rounded = rounding::RoundTo64Bits(
        (rounded_detail::Wide{quotient} << 64) | rounding::FractionBits(remainder, b.significand));
    return {rounded.bits, a.exponent - b.exponent - (notBelow ? 0 : 1) + (rounded.carried ? 1 : 0)};
}

}  // namespace WURZELIX_BACKEND
