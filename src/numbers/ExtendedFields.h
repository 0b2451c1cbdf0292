#pragma once

// The fields of the 80-bit format, shared by every backend of `Extended`.

#include <cstdint>
#include <cstring>

struct ExtendedFields {
    bool negative = false;
    std::uint16_t biasedExponent = 0;  // 0..32767
    std::uint64_t significand = 0;     // bit 63 is the explicit integer bit
};

constexpr int kExtendedExponentBias = 16383;
// The biased exponent of the infinities and NaNs.
constexpr std::uint16_t kExtendedInfiniteExponent = 0x7FFF;

// The ten bytes of the format in memory order, as the x87 stores them: the
// significand, then sign and exponent, little-endian.
inline ExtendedFields FieldsFromBytes(const unsigned char* bytes) {
    ExtendedFields fields;
    std::memcpy(&fields.significand, bytes, 8);
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, bytes + 8, 2);
    fields.negative = (signAndExponent & 0x8000u) != 0;
    fields.biasedExponent = static_cast<std::uint16_t>(signAndExponent & 0x7FFFu);
    return fields;
}
