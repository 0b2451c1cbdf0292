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
