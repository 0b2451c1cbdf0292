#pragma once

// The 80-bit value: sign, 15-bit biased exponent, 64-bit significand with an
// explicit integer bit, every operation rounded to 64 bits, ties to even.
// On x86-64 with GCC or Clang that is the x87 long double; another backend would
// be slotted in behind the same name.

#include <cstdint>
#include <cstring>
#include <limits>

#if !defined(__x86_64__) || !(defined(__GNUC__) || defined(__clang__))
#error "Extended needs the x87 80-bit long double (x86-64 with GCC or Clang)."
#endif

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "long double is not the x87 80-bit extended type on this target.");

struct ExtendedFields {
    bool negative = false;
    std::uint16_t biasedExponent = 0;  // 0..32767
    std::uint64_t significand = 0;     // bit 63 is the explicit integer bit
};

constexpr int kExtendedExponentBias = 16383;
// The biased exponent of the infinities and NaNs.
constexpr std::uint16_t kExtendedInfiniteExponent = 0x7FFF;

inline ExtendedFields FieldsOf(Extended value) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &value, 10);
    ExtendedFields fields;
    std::memcpy(&fields.significand, bytes, 8);
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, bytes + 8, 2);
    fields.negative = (signAndExponent & 0x8000u) != 0;
    fields.biasedExponent = static_cast<std::uint16_t>(signAndExponent & 0x7FFFu);
    return fields;
}

inline Extended ExtendedFromFields(bool negative, std::uint16_t biasedExponent,
                                   std::uint64_t significand) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | (biasedExponent & 0x7FFFu));
    std::memcpy(bytes + 8, &signAndExponent, 2);
    Extended value;
    std::memcpy(&value, bytes, sizeof(Extended));
    return value;
}

inline Extended ExtendedFromFields(const ExtendedFields& fields) {
    return ExtendedFromFields(fields.negative, fields.biasedExponent, fields.significand);
}
