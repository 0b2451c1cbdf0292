#pragma once

// What a correctly rounded solution of a x^2 + b x + c = 0 is, checked in
// exact rational arithmetic (GMP) on the exact coefficients: the polynomial
// changes sign between the points halfway to the 80-bit neighbours of the
// solution, or vanishes at the solution itself. It knows nothing of how the
// solution was found. Shared by the tests and the solver fuzz target.

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "numbers/Extended.h"
#include "numbers/Multiprecision.h"

inline int Sign(const multiprecision::Rational& x) {
    return mpq_sgn(x.get());
}
inline multiprecision::Rational Half(const multiprecision::Rational& x) {
    multiprecision::Rational r;
    mpq_div_2exp(r.get(), x.get(), 1);
    return r;
}

// digits x 10^scale, digits a string of decimal digits.
inline multiprecision::Rational DecimalValue(bool negative, const std::string& digits, long scale) {
    multiprecision::Rational r;
    mpz_set_str(mpq_numref(r.get()), digits.empty() ? "0" : digits.c_str(), 10);
    mpz_t power;
    mpz_init(power);
    mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
    if (scale >= 0) {
        mpz_mul(mpq_numref(r.get()), mpq_numref(r.get()), power);
    } else {
        mpz_set(mpq_denref(r.get()), power);
    }
    mpz_clear(power);
    mpq_canonicalize(r.get());
    if (negative) mpq_neg(r.get(), r.get());
    return r;
}

// The exact value of a text that the conversion accepted: blanks, sign,
// digits, separator, digits, exponent letter, sign, digits, blanks.
inline multiprecision::Rational ValueOfAcceptedText(std::string_view text, char separator) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;
    long fraction = 0;
    bool afterSeparator = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digits += text[i];
            fraction += afterSeparator ? 1 : 0;
        } else if (text[i] == separator && !afterSeparator) {
            afterSeparator = true;
        } else {
            break;
        }
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i++] == '-';
        }
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            exponent = 10 * exponent + (text[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    return DecimalValue(negative, digits, exponent - fraction);
}

// The value of an 80-bit number: significand x 2^(biased - 16383 - 63), the
// denormals at the exponent of the smallest normal value.
inline multiprecision::Rational ValueOf(Extended x) {
    const ExtendedFields f = FieldsOf(x);
    multiprecision::Rational r;
    mpz_import(mpq_numref(r.get()), 1, -1, sizeof f.significand, 0, 0, &f.significand);
    const long exponent = std::max<long>(f.biasedExponent, 1) - kExtendedExponentBias - 63;
    if (exponent >= 0) {
        mpz_mul_2exp(mpq_numref(r.get()), mpq_numref(r.get()),
                     static_cast<unsigned long>(exponent));
    } else {
        mpz_mul_2exp(mpq_denref(r.get()), mpq_denref(r.get()),
                     static_cast<unsigned long>(-exponent));
    }
    mpq_canonicalize(r.get());
    if (f.negative) mpq_neg(r.get(), r.get());
    return r;
}

inline bool IsFinite(Extended x) {
    return FieldsOf(x).biasedExponent != kExtendedInfiniteExponent;
}

// The next 80-bit value up or down from a finite x, found from the fields so
// that neither backend's arithmetic takes part; past the largest finite
// value lies the infinity.
inline Extended Neighbour(Extended x, bool up) {
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    const ExtendedFields f = FieldsOf(x);
    if (f.biasedExponent == 0 && f.significand == 0) return ExtendedFromFields(!up, 0, 1);
    int exponent = f.biasedExponent;
    std::uint64_t significand = f.significand;
    if (up != f.negative) {  // away from zero
        if (significand == ~std::uint64_t{0}) {
            ++exponent;
            significand = kIntegerBit;
        } else if (++significand == kIntegerBit && exponent == 0) {
            exponent = 1;  // the largest denormal's successor is the smallest normal
        }
    } else if (significand == kIntegerBit && exponent > 1) {
        --exponent;
        significand = ~std::uint64_t{0};
    } else {
        if (exponent == 1 && significand == kIntegerBit) exponent = 0;
        --significand;
    }
    return ExtendedFromFields(f.negative, static_cast<std::uint16_t>(exponent), significand);
}

struct ExactQuadratic {
    multiprecision::Rational a, b, c;

    multiprecision::Rational At(const multiprecision::Rational& x) const {
        return (a * x + b) * x + c;
    }
    // 0, 1 or 2 by the sign of b^2 - 4ac.
    int Count() const {
        multiprecision::Rational fourA;
        mpq_mul_2exp(fourA.get(), a.get(), 2);
        const int sign = Sign(b * b - fourA * c);
        return sign < 0 ? 0 : sign == 0 ? 1 : 2;
    }
};

// How many distinct roots of q round to the 80-bit value whose rounding
// interval runs from low to high: those strictly between, and one on an end
// when the value is even (ties to even). Decided by the signs of q at the
// ends and the place of the vertex -b/2a, never from an answer.
inline int RootsRoundingInto(const ExactQuadratic& q, const multiprecision::Rational& low,
                             const multiprecision::Rational& high, bool even) {
    const int count = q.Count();
    if (count == 0) return 0;
    multiprecision::Rational vertex;
    mpq_div(vertex.get(), q.b.get(), q.a.get());
    mpq_neg(vertex.get(), vertex.get());
    vertex = Half(vertex);
    const auto inside = [&](const multiprecision::Rational& x) {
        return mpq_cmp(low.get(), x.get()) < 0 && mpq_cmp(x.get(), high.get()) < 0;
    };
    const auto onEnd = [&](const multiprecision::Rational& x) {
        return mpq_equal(low.get(), x.get()) != 0 || mpq_equal(high.get(), x.get()) != 0;
    };
    if (count == 1) return inside(vertex) || (even && onEnd(vertex)) ? 1 : 0;
    const int signLow = Sign(q.At(low));
    const int signHigh = Sign(q.At(high));
    if (signLow == 0 || signHigh == 0) {
        // A root on an end; the other one mirrors it in the vertex.
        const multiprecision::Rational& end = signLow == 0 ? low : high;
        const multiprecision::Rational other = vertex + vertex - end;
        return (even ? 1 : 0) + (inside(other) || (even && onEnd(other)) ? 1 : 0);
    }
    if (signLow != signHigh) return 1;
    // Both ends outside the roots and the vertex between them: both roots are.
    if (signLow == Sign(q.a) && inside(vertex)) return 2;
    return 0;
}

// Empty when `wanted` distinct roots of q (one, or both of two) round to x,
// to nearest with ties to even: they lie between the points halfway to the
// 80-bit neighbours of x, or on one of them when x is even.
inline std::string RoundedRootFault(const ExactQuadratic& q, Extended x, int wanted) {
    if (!IsFinite(x)) return "not finite";
    const Extended below = Neighbour(x, false);
    const Extended above = Neighbour(x, true);
    if (!IsFinite(below) || !IsFinite(above)) return "at the end of the range";
    const multiprecision::Rational at = ValueOf(x);
    const multiprecision::Rational low = Half(at + ValueOf(below));
    const multiprecision::Rational high = Half(at + ValueOf(above));
    const bool even = (FieldsOf(x).significand & 1) == 0;
    const int found = RootsRoundingInto(q, low, high, even);
    if (found >= wanted) return {};
    if (found == 0) {
        // Would a root round here if ties went the other way?
        return RootsRoundingInto(q, low, high, true) > 0
                   ? "odd on a tie"
                   : "no root within half a unit in the last place";
    }
    return "the other root rounds elsewhere";
}

// Empty when count, x1 and x2 answer the quadratic: the count is exact, each
// solution is rounded correctly, and x1, with +sqrt(D), is the larger one
// when a > 0. Two equal solutions must be both roots rounded to one value;
// two different ones must each be a root rounded.
inline std::string SolutionFault(const ExactQuadratic& q, int count, Extended x1, Extended x2) {
    const int expected = q.Count();
    if (count != expected) {
        return "count " + std::to_string(count) + " instead of " + std::to_string(expected);
    }
    if (count == 0) return {};
    if (count == 1) {
        const std::string fault = RoundedRootFault(q, x1, 1);
        return fault.empty() ? fault : "x: " + fault;
    }
    if (x1 == x2) {
        const std::string fault = RoundedRootFault(q, x1, 2);
        return fault.empty() ? fault : "x1 = x2: " + fault;
    }
    std::string fault = RoundedRootFault(q, x1, 1);
    if (!fault.empty()) return "x1: " + fault;
    fault = RoundedRootFault(q, x2, 1);
    if (!fault.empty()) return "x2: " + fault;
    if (Sign(q.a) > 0 ? x1 < x2 : x1 > x2) return "x1 and x2 swapped";
    return {};
}
