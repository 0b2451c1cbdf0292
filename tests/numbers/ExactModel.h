#pragma once

// An independent model of the conversions in MPFR: every step rounded to a
// 64-bit significand, to nearest with ties to even, over the exponent range of
// the 80-bit format with gradual underflow, and powers of ten rounded once
// from the exact ones. It shares no code with the conversions.

#include <optional>
#include <string>

#include "numbers/Extended.h"

struct FormatModel {
    std::string scaledDigits;  // the 18-digit integer
    std::string text;
};

// The text of the decimal form 0.digits x 10^exponent (1 to 15 digits, no
// trailing zero): fixed notation for exponents from -3 to 15, else scientific.
std::string ModelLayout(bool negative, const std::string& digits, int exponent, char separator);

// For a finite normal value.
FormatModel ModelFormat(Extended value, char separator);

struct NumberParts {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    int exponent = 0;
};

// The value the digits and exponent stand for, or nothing on overflow.
std::optional<Extended> ModelParse(const NumberParts& parts);
