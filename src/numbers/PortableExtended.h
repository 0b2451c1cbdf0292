#pragma once

// The 80-bit format as a value class on 64-bit integers, for targets without
// the x87: sign, 15-bit biased exponent, 64-bit significand with an explicit
// integer bit. Every operation gives what the x87 gives at 64-bit precision,
// rounding to nearest with all exceptions masked: one rounding to nearest,
// ties to even, also for denormal results; an infinity from the overflow
// threshold on; the x87's default NaN for an invalid operation; its rules for
// which NaN operand comes through. Nothing here depends on `long double`.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

#include "ExtendedFields.h"
#include "NaNPolicy.h"

class PortableExtended {
  public:
    constexpr PortableExtended() = default;
    // Exact, like fld of a double: a denormal double becomes a normal value.
    constexpr PortableExtended(double value) : PortableExtended(FromDouble(value)) {}
    // A long double differs between targets (the x87's 80 bits, IEEE quad,
    // or just a double): it must not slip in through the double.
    PortableExtended(long double) = delete;
    // Exact for every 64-bit integer.
    template <std::integral Integer>
    constexpr PortableExtended(Integer value)
        : PortableExtended(FromInteger(value < 0, value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                                            : static_cast<std::uint64_t>(value))) {}

    static constexpr PortableExtended FromFields(bool negative, std::uint16_t biasedExponent,
                                                 std::uint64_t significand) {
        PortableExtended value;
        value.significand_ = significand;
        value.signExponent_ =
            static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | (biasedExponent & 0x7FFFu));
        return value;
    }
    static constexpr PortableExtended FromFields(const ExtendedFields& fields) {
        return FromFields(fields.negative, fields.biasedExponent, fields.significand);
    }
    constexpr ExtendedFields Fields() const {
        return {(signExponent_ & 0x8000u) != 0, static_cast<std::uint16_t>(signExponent_ & 0x7FFFu),
                significand_};
    }

    // Rounded once to nearest, ties to even, with the double's denormals and
    // an infinity on overflow: what fstp to a 64-bit operand stores.
    explicit operator double() const;

    // Flips the sign, NaNs included, like fchs.
    constexpr PortableExtended operator-() const {
        return FromFields((signExponent_ & 0x8000u) == 0, signExponent_ & 0x7FFFu, significand_);
    }
    constexpr PortableExtended operator+() const { return *this; }

    friend PortableExtended operator+(PortableExtended a, PortableExtended b);
    friend PortableExtended operator-(PortableExtended a, PortableExtended b);
    friend PortableExtended operator*(PortableExtended a, PortableExtended b);
    friend PortableExtended operator/(PortableExtended a, PortableExtended b);
    friend PortableExtended Sqrt(PortableExtended a);

    PortableExtended& operator+=(PortableExtended b) { return *this = *this + b; }
    PortableExtended& operator-=(PortableExtended b) { return *this = *this - b; }
    PortableExtended& operator*=(PortableExtended b) { return *this = *this * b; }
    PortableExtended& operator/=(PortableExtended b) { return *this = *this / b; }

    // IEEE comparisons: a NaN (or a pattern the x87 rejects) is unordered,
    // so that every one of <, <=, ==, >=, > is false for it, and the two
    // zeros are equivalent.
    friend std::partial_ordering operator<=>(PortableExtended a, PortableExtended b) {
        return Compare(a, b);
    }
    friend bool operator==(PortableExtended a, PortableExtended b) { return Compare(a, b) == 0; }

  private:
    static std::partial_ordering Compare(PortableExtended a, PortableExtended b);

    static constexpr PortableExtended FromInteger(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) {
            return FromFields(negative, 0, 0);
        }
        const int shift = std::countl_zero(magnitude);
        return FromFields(negative, static_cast<std::uint16_t>(kExtendedExponentBias + 63 - shift),
                          magnitude << shift);
    }

    static constexpr PortableExtended FromDouble(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
        constexpr int kDoubleBias = 1023;
        if (exponent == 0x7FF) {
            return fraction == 0 ? FromFields(negative, kExtendedInfiniteExponent, kIntegerBit)
                                 : FromFields(nan_policy::FromDouble(negative, fraction));
        }
        if (exponent == 0) {
            if (fraction == 0) {
                return FromFields(negative, 0, 0);
            }
            const int shift = std::countl_zero(fraction);
            // fraction x 2^-1074 with its top bit moved to bit 63.
            return FromFields(negative,
                              static_cast<std::uint16_t>(kExtendedExponentBias - 1074 + 63 - shift),
                              fraction << shift);
        }
        return FromFields(
            negative, static_cast<std::uint16_t>(exponent - kDoubleBias + kExtendedExponentBias),
            kIntegerBit | (fraction << 11));
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

// The limits of the 80-bit format, as for the x87's long double.
template <>
class std::numeric_limits<PortableExtended> {
  public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr std::float_denorm_style has_denorm = std::denorm_present;
    // Every exception is masked: nothing traps, and no flag tells a loss of
    // accuracy or tininess apart.
    static constexpr bool has_denorm_loss = false;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;
    static constexpr std::float_round_style round_style = std::round_to_nearest;

    static constexpr PortableExtended min() noexcept { return Make(1, kTop); }
    static constexpr PortableExtended max() noexcept { return Make(0x7FFE, ~std::uint64_t{0}); }
    static constexpr PortableExtended lowest() noexcept { return -max(); }
    static constexpr PortableExtended epsilon() noexcept {
        return Make(kExtendedExponentBias - 63, kTop);
    }
    static constexpr PortableExtended round_error() noexcept {
        return Make(kExtendedExponentBias - 1, kTop);
    }
    static constexpr PortableExtended infinity() noexcept {
        return Make(kExtendedInfiniteExponent, kTop);
    }
    static constexpr PortableExtended quiet_NaN() noexcept {
        return PortableExtended::FromFields(nan_policy::kQuiet);
    }
    static constexpr PortableExtended signaling_NaN() noexcept {
        return PortableExtended::FromFields(nan_policy::kSignalling);
    }
    static constexpr PortableExtended denorm_min() noexcept { return Make(0, 1); }

  private:
    static constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
    static constexpr PortableExtended Make(int biasedExponent, std::uint64_t significand) {
        return PortableExtended::FromFields(false, static_cast<std::uint16_t>(biasedExponent),
                                            significand);
    }
};
