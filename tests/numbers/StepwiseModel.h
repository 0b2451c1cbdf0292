#pragma once

// A stepwise model of the conversions in MPFR: it takes the same steps they
// do, each rounded to a 64-bit significand, to nearest with ties to even,
// over the exponent range of the 80-bit format with gradual underflow. Its
// powers of ten are rounded once from the exact ones and split as the power
// tables split them (10^(m mod 32), then 10^(32 x ...), then 10^(512 x ...)),
// and it drops a scale of -5120 or less to +0 as they do. It shares no code
// with the conversions, only their design.
//
// So it sees a step done wrong: a wrong table entry, a digit lost or
// accumulated wrongly, a rounding in the wrong direction or at the wrong
// width, a missed overflow or underflow, a wrong exponent or digit count, the
// half-up rounding to 15 digits and the layout of the text. It cannot see a
// fault in the design it copies: that rounding after every step is not the
// value nearest the text, a split of the scale or an order of the steps both
// get wrong the same way, or the lowest scale (-5120) moved by one. Those
// are checked against exact values elsewhere: the bits of particular texts
// (ParseEdgeCasesTest.cpp), round trips of short decimals, and the power
// tables proven against exact powers (PowerTablesTest.cpp).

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
