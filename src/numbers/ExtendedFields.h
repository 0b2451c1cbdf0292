#pragma once

// The fields of the 80-bit format, shared by every backend of `Extended`.

#include <cstdint>

struct ExtendedFields {
    bool negative = false;
    std::uint16_t biasedExponent = 0;  // 0..32767
    std::uint64_t significand = 0;     // bit 63 is the explicit integer bit
};

constexpr int kExtendedExponentBias = 16383;
// The biased exponent of the infinities and NaNs.
constexpr std::uint16_t kExtendedInfiniteExponent = 0x7FFF;

// The ten bytes of the format in memory order, as the x87 stores them: the
// significand, then sign and exponent, each little-endian whatever the
// host's own order, so that a stored pattern (a fuzz corpus, a test file)
// means the same on every target.
constexpr int kExtendedBytes = 10;

// Spelt out byte by byte, so that GCC and Clang see one load or store on a
// little-endian host.
constexpr ExtendedFields FieldsFromBytes(const unsigned char* bytes) {
    const auto byte = [bytes](int i, int place) {
        return static_cast<std::uint64_t>(bytes[i]) << (8 * place);
    };
    ExtendedFields fields;
    fields.significand = byte(0, 0) | byte(1, 1) | byte(2, 2) | byte(3, 3) | byte(4, 4) |
                         byte(5, 5) | byte(6, 6) | byte(7, 7);
    const auto signAndExponent = static_cast<std::uint16_t>(byte(8, 0) | byte(9, 1));
    fields.negative = (signAndExponent & 0x8000u) != 0;
    fields.biasedExponent = static_cast<std::uint16_t>(signAndExponent & 0x7FFFu);
    return fields;
}

constexpr void BytesFromFields(const ExtendedFields& fields, unsigned char* bytes) {
    const std::uint64_t s = fields.significand;
    const unsigned signAndExponent =
        (fields.negative ? 0x8000u : 0u) | (fields.biasedExponent & 0x7FFFu);
    bytes[0] = static_cast<unsigned char>(s);
    bytes[1] = static_cast<unsigned char>(s >> 8);
    bytes[2] = static_cast<unsigned char>(s >> 16);
    bytes[3] = static_cast<unsigned char>(s >> 24);
    bytes[4] = static_cast<unsigned char>(s >> 32);
    bytes[5] = static_cast<unsigned char>(s >> 40);
    bytes[6] = static_cast<unsigned char>(s >> 48);
    bytes[7] = static_cast<unsigned char>(s >> 56);
    bytes[8] = static_cast<unsigned char>(signAndExponent);
    bytes[9] = static_cast<unsigned char>(signAndExponent >> 8);
}
