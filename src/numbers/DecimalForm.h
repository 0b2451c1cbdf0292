#pragma once

// The decimal form of a finite normal 80-bit value, found in two roundings:
// first to 18 significant digits by one scaled integer, then half up to 15.

#include <cstdint>

#include "Extended.h"

inline namespace WURZELIX_BACKEND {

// 10^17 <= digits < 10^18; the magnitude is about 0.d1...d18 x 10^exponent.
struct EighteenDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// d1 ... dn as an n-digit integer, n from 1 to 15, no trailing zero, standing
// for 0.d1...dn x 10^exponent.
struct DecimalForm {
    std::uint64_t digits = 0;
    int count = 0;
    int exponent = 0;
};

// Under the caller's x87 settings on that backend; magnitude is positive and normal, with
// 2^binaryExponent <= magnitude < 2^(binaryExponent + 1).
EighteenDigits ScaleToEighteenDigits(Extended magnitude, int binaryExponent);

DecimalForm RoundToFifteenDigits(const EighteenDigits& scaled);

}  // namespace WURZELIX_BACKEND
