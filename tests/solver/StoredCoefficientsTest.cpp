// The stored coefficients at the overflow bounds of the discriminants
// (p/2)^2 - q and b^2 - 4ac, on either side of each bound, against exact
// rational arithmetic (GMP) on the stored doubles.
//
// The discriminant is computed in 80 bits and then rounded to double, which
// faults from 2^1024 - 2^970 on. That bound B is a 64-bit value whose
// significand ends in ten zeros (even), and its lower neighbour is B - 2^960,
// so an exact value X rounded once to 64 bits reaches B exactly when
// |X| >= M = B - 2^959 (the midpoint, whose tie goes to the even B). Every
// row is built so that the 80-bit arithmetic rounds at most once: each
// product is exact in 64 bits, or the term it is taken from is zero. The test
// checks that on each row before it trusts the rule.

#include <gmp.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <ostream>
#include <string>

#include "numbers/ErrorKinds.h"
#include "numbers/FloatingPointSetting.h"
#include "numbers/Multiprecision.h"
#include "solver/StoredCoefficients.h"
#include "support/TestNames.h"

namespace {

using multiprecision::Rational;

struct StoreCase {
    const char* description;
    bool pq;
    double a, b, c;  // pq: b = p, c = q (a unused)
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.description;
}

// Largest double, 2^1024 - 2^971.
constexpr double kMax = DBL_MAX;

const StoreCase kCases[] = {
    // (p/2)^2 = 2.5e307.
    {"pq p 1e154", true, 0, 1e154, 0},
    // h = 2^512 - 2^459, the double below 2^512: h^2 = 2^1024 - 2^972 + 2^918 < M.
    {"pq half just below 2^512", true, 0, 0x1p513 - 0x1p460, 0},
    {"pq half 2^512", true, 0, 0x1p513, 0},
    // h^2 = 9 x 2^1020 exactly; minus q = -(7 x 2^1020 - 2^971) gives kMax,
    // minus q = -(7 x 2^1020 - 2^970) gives B itself.
    {"pq sum the largest double", true, 0, 0x3p511, -(0x7p1020 - 0x1p971)},
    {"pq sum the bound", true, 0, 0x3p511, -(0x7p1020 - 0x1p970)},
    // 2^1024 - (2^1024 - 2^971): far beyond the doubles on the way, 2^971 at the end.
    {"pq cancels beyond the range", true, 0, 0x1p513, kMax},
    // 4 - 2e308.
    {"abc a 0.5 b -2 c 1e308", false, 0.5, -2, 1e308},
    // -4ac = -1.6e308 stands; 5ac would not.
    {"abc a 1 b 0 c 4e307", false, 1, 0, 4e307},
    {"abc a 1 b 8 c 0", false, 1, 8, 0},
    {"abc b just below 2^512", false, 1, 0x1p512 - 0x1p459, 0},
    {"abc b 2^512", false, 1, 0x1p512, 0},
    // 4ac = 4 x (2^1022 - 2^969) = kMax; 4 x 2^1022 = 2^1024.
    {"abc 4ac the largest double", false, 1, 0, 0x1p1022 - 0x1p969},
    {"abc 4ac 2^1024", false, 1, 0, 0x1p1022},
    {"abc negative a 4ac 2^1024", false, -0x1p1022, 0, -1},
    // b^2 = 2^1022 plus -4ac = 3 x 2^1022 - 2^971: kMax; with 3 x 2^1022: 2^1024.
    {"abc sum the largest double", false, -1, 0x1p511, 0x3p1020 - 0x1p969},
    {"abc sum 2^1024", false, -1, 0x1p511, 0x3p1020},
    // 2^1024 - 2^1024.
    {"abc cancels beyond the range", false, 1, 0x1p512, 0x1p1022},
};

Rational Exactly(double value) {
    Rational r;
    mpq_set_d(r.get(), value);
    return r;
}

// The exact decimal text of a double: its integer, or m x 5^k E-k for
// m / 2^k.
std::string ExactText(double value) {
    const Rational r = Exactly(value);
    multiprecision::Integer digits;
    mpz_abs(digits.get(), mpq_numref(r.get()));
    const unsigned long k = mpz_scan1(mpq_denref(r.get()), 0);
    multiprecision::Integer power;
    mpz_ui_pow_ui(power.get(), 5, k);
    mpz_mul(digits.get(), digits.get(), power.get());
    char* raw = mpz_get_str(nullptr, 10, digits.get());
    // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict, falsely) when
    // a string is prefixed a literal.
    std::string text;
    if (mpq_sgn(r.get()) < 0) text += '-';
    text.append(raw);
    std::free(raw);
    if (k != 0) text.append("E-").append(std::to_string(k));
    return text;
}

// Zero, or a dyadic rational whose odd numerator has at most 64 bits.
bool FitsSixtyFourBits(const Rational& x) {
    if (mpq_sgn(x.get()) == 0) return true;
    mpz_srcptr n = mpq_numref(x.get());
    return mpz_sizeinbase(n, 2) - mpz_scan1(n, 0) <= 64;
}

bool IsZero(const Rational& x) {
    return mpq_sgn(x.get()) == 0;
}

// M = 2^1024 - 2^970 - 2^959.
Rational RoundingThreshold() {
    Rational m;
    mpz_t term;
    mpz_init(term);
    mpz_ui_pow_ui(mpq_numref(m.get()), 2, 1024);
    mpz_ui_pow_ui(term, 2, 970);
    mpz_sub(mpq_numref(m.get()), mpq_numref(m.get()), term);
    mpz_ui_pow_ui(term, 2, 959);
    mpz_sub(mpq_numref(m.get()), mpq_numref(m.get()), term);
    mpz_clear(term);
    return m;
}

class StoreTest : public ::testing::TestWithParam<StoreCase> {
  protected:
    void SetUp() override { ResetFloatingPointState(); }
    void TearDown() override { ResetFloatingPointState(); }
};

TEST_P(StoreTest, FaultsExactlyFromTheBound) {
    const StoreCase& c = GetParam();
    // The two terms of the discriminant, exactly.
    Rational square;
    Rational other;
    if (c.pq) {
        Rational half = Exactly(c.b);
        mpq_div_2exp(half.get(), half.get(), 1);
        square = half * half;
        other = Exactly(c.c);
    } else {
        square = Exactly(c.b) * Exactly(c.b);
        Rational four;
        mpq_set_ui(four.get(), 4, 1);
        other = four * Exactly(c.a) * Exactly(c.c);
    }
    ASSERT_TRUE((FitsSixtyFourBits(square) || IsZero(other)) &&
                (FitsSixtyFourBits(other) || IsZero(square)))
        << "the row rounds more than once";
    Rational magnitude = square - other;
    mpq_abs(magnitude.get(), magnitude.get());
    const bool overflows = mpq_cmp(magnitude.get(), RoundingThreshold().get()) >= 0;

    try {
        if (c.pq) {
            const PqCoefficients stored = StorePqCoefficients(ExactText(c.b), ExactText(c.c));
            EXPECT_EQ(stored.p, c.b);
            EXPECT_EQ(stored.q, c.c);
        } else {
            const AbcCoefficients stored =
                StoreAbcCoefficients(ExactText(c.a), ExactText(c.b), ExactText(c.c));
            EXPECT_EQ(stored.a, c.a);
            EXPECT_EQ(stored.b, c.b);
            EXPECT_EQ(stored.c, c.c);
        }
        EXPECT_FALSE(overflows) << "stored, but the discriminant is beyond the doubles";
    } catch (const EOverflow&) {
        EXPECT_TRUE(overflows) << "EOverflow, but the discriminant fits a double";
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, StoreTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return TestNameOf(info.param.description); });

}  // namespace
