// The exact solver checked by what a solution is, not by how it is found:
// the count must be the sign of b^2 - 4ac taken exactly, and each solution
// must be the 80-bit value nearest to a root, that is the polynomial, taken
// exactly at the points halfway to the neighbouring 80-bit values, changes
// sign between them (or vanishes at the value itself). Coefficients are
// random decimal texts, short and long, and decimals built to have double,
// nearly double and rational roots.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "numbers/Extended.h"
#include "numbers/FloatingPointSetting.h"
#include "solver/ExactRoots.h"
#include "support/RootCheck.h"

namespace {

using multiprecision::Rational;

// A decimal text of digits with the separator inserted and an exponent, with
// the exact value it stands for.
struct Coefficient {
    std::string text;
    Rational value;
};

Coefficient Decimal(bool negative, const std::string& digits, int fractionDigits, int exponent,
                    char separator) {
    Coefficient c;
    const std::size_t split = digits.size() - static_cast<std::size_t>(fractionDigits);
    // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict, falsely) when
    // a string is assigned or prefixed a literal.
    if (negative) c.text += '-';
    c.text.append(digits, 0, split).append(1, separator).append(digits, split);
    if (exponent != 0) c.text.append(1, 'E').append(std::to_string(exponent));
    c.value = DecimalValue(negative, digits, static_cast<long>(exponent) - fractionDigits);
    return c;
}

struct Equation {
    Coefficient a, b, c;
    bool pq = false;
    char separator = ',';
};

std::string Describe(const Equation& e) {
    const auto shorten = [](const std::string& t) {
        return t.size() <= 60 ? t : t.substr(0, 30) + "..." + t.substr(t.size() - 20);
    };
    return (e.pq ? "pq " : "abc " + shorten(e.a.text) + " ") + shorten(e.b.text) + " " +
           shorten(e.c.text);
}

void Check(const Equation& e) {
    const auto solved = e.pq ? SolvePqExactly(e.b.text, e.c.text, e.separator)
                             : SolveAbcExactly(e.a.text, e.b.text, e.c.text, e.separator);
    ASSERT_TRUE(solved.has_value()) << Describe(e);
    const ExactQuadratic q{e.a.value, e.b.value, e.c.value};
    const std::string fault = SolutionFault(q, solved->count, solved->x1, solved->x2);
    ASSERT_EQ(fault, "") << Describe(e);
}

std::string Digits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
    return digits;
}

Coefficient RandomCoefficient(std::mt19937_64& random, int maxDigits, int maxExponent,
                              char separator) {
    std::uniform_int_distribution<int> length(1, maxDigits);
    std::uniform_int_distribution<int> exponent(-maxExponent, maxExponent);
    const std::string digits = Digits(random, length(random));
    // At most 300 integer digits, so that the roots stay within the 80-bit range.
    const int size = static_cast<int>(digits.size());
    std::uniform_int_distribution<int> fraction(std::max(0, size - 300), size);
    return Decimal((random() & 1) != 0, digits, fraction(random), exponent(random), separator);
}

// The ten bytes as sign and exponent, then significand, in hexadecimal.
std::string Pattern(Extended x) {
    const ExtendedFields f = FieldsOf(x);
    char text[24];
    std::snprintf(text, sizeof text, "%04X:%016llX", (f.negative ? 0x8000u : 0u) | f.biasedExponent,
                  static_cast<unsigned long long>(f.significand));
    return text;
}

Coefficient One(char separator) {
    return Decimal(false, "1", 0, 0, separator);
}

class ExactRootsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetFloatingPointState(); }
    void TearDown() override { ResetFloatingPointState(); }
};

TEST_F(ExactRootsTest, RandomCoefficientsShortAndLong) {
    std::mt19937_64 random(20261216);
    struct Size {
        int maxDigits;
        int maxExponent;
        int cases;
    };
    // Short texts near one, long ones, and exponents that push the roots to
    // both ends of the 80-bit range, denormals and zero included.
    for (const Size size : {Size{6, 3, 3000}, Size{25, 40, 3000}, Size{400, 30, 300},
                            Size{20000, 30, 10}, Size{20, 2470, 1000}}) {
        for (int i = 0; i < size.cases; ++i) {
            Equation e;
            e.separator = (random() & 1) != 0 ? ',' : '.';
            e.pq = (random() & 1) != 0;
            e.a = e.pq ? One(e.separator)
                       : RandomCoefficient(random, size.maxDigits, size.maxExponent / 2 + 1,
                                           e.separator);
            if (Sign(e.a.value) == 0) continue;
            e.b = RandomCoefficient(random, size.maxDigits, size.maxExponent, e.separator);
            e.c = RandomCoefficient(random, size.maxDigits, size.maxExponent, e.separator);
            Check(e);
            if (HasFatalFailure()) return;
        }
    }
}

// (x - r)(x - s) with decimal r and s: equal, 10^-k apart, or apart; the
// coefficients are exact decimals again, so the roots are rational.
TEST_F(ExactRootsTest, DecimalRootsNearlyAndExactlyDouble) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 3000; ++i) {
        const int places = static_cast<int>(random() % 30);
        const int length = places + 1 + static_cast<int>(random() % 20);
        std::string rDigits = Digits(random, length);
        mpz_t r, s, sum, product, gap;
        mpz_inits(r, s, sum, product, gap, nullptr);
        mpz_set_str(r, rDigits.c_str(), 10);
        if ((random() & 1) != 0) mpz_neg(r, r);
        const int mode = static_cast<int>(random() % 3);
        mpz_ui_pow_ui(gap, 10, random() % static_cast<unsigned>(length));
        if (mode == 0) mpz_set_ui(gap, 0);
        if (mode == 2) mpz_set_str(gap, Digits(random, length).c_str(), 10);
        mpz_add(s, r, gap);
        mpz_add(sum, r, s);
        mpz_neg(sum, sum);
        mpz_mul(product, r, s);
        const auto text = [](mpz_srcptr n) {
            std::string t(mpz_sizeinbase(n, 10) + 2, '\0');
            mpz_get_str(t.data(), 10, n);
            t.resize(std::strlen(t.c_str()));
            const bool negative = t[0] == '-';
            if (negative) t.erase(0, 1);
            return std::make_pair(negative, t);
        };
        Equation e;
        e.separator = (random() & 1) != 0 ? ',' : '.';
        e.pq = (random() & 1) != 0;
        const int scale = static_cast<int>(random() % 5);
        // a x^2 + b x + c with a = 10^scale or 1, b = a (-(r + s)), c = a r s.
        e.a = e.pq ? One(e.separator) : Decimal(false, "1", 0, scale, e.separator);
        const int aExponent = e.pq ? 0 : scale;
        auto [bNegative, bDigits] = text(sum);
        auto [cNegative, cDigits] = text(product);
        const auto padded = [](std::string d, int fraction) {
            if (static_cast<int>(d.size()) <= fraction) {
                d.insert(0, static_cast<std::size_t>(fraction + 1) - d.size(), '0');
            }
            return d;
        };
        bDigits = padded(bDigits, places);
        cDigits = padded(cDigits, 2 * places);
        e.b = Decimal(bNegative, bDigits, places, aExponent, e.separator);
        e.c = Decimal(cNegative, cDigits, 2 * places, aExponent, e.separator);
        mpz_clears(r, s, sum, product, gap, nullptr);
        Check(e);
        if (HasFatalFailure()) return;
    }
}

// Irrational roots straddling a tie: x^2 - 2 = 0 and its scaled cousins,
// roots that round into the denormals or to zero, and a root of 1.5 x 10^4932
// (about 2^16384.3, past the largest finite value 2^16384 - 2^16320 by more
// than any rounding): infinity. sqrt(7 x 10^9863), about 8.4 x 10^4931, lies
// just below 2^16384, finite.
TEST_F(ExactRootsTest, EndsOfTheRange) {
    const char sep = ',';
    const std::vector<std::array<const char*, 3>> cases{
        {"1", "0", "-2"},      {"1", "0", "-2E-4900"}, {"1", "1", "1E-4940"},
        {"1", "1", "1E-4960"}, {"1", "-1", "3E-4951"}, {"1E-300", "1", "1"},
        {"1E-320", "1", "1"},  {"3", "-7", "1E-4935"}, {"-1E300", "1E-300", "1E300"},
    };
    for (const auto& [a, b, c] : cases) {
        Equation e;
        const auto parse = [&](const std::string& t) {
            const std::size_t mark = t.find('E');
            const std::string mantissa = t.substr(0, mark);
            const int exponent = mark == std::string::npos ? 0 : std::stoi(t.substr(mark + 1));
            const bool negative = mantissa[0] == '-';
            return Decimal(negative, mantissa.substr(negative ? 1 : 0), 0, exponent, sep);
        };
        e.a = parse(a);
        e.b = parse(b);
        e.c = parse(c);
        Check(e);
    }
    const auto beyond = SolvePqExactly("-15E4931", "0", sep);
    ASSERT_TRUE(beyond.has_value());
    EXPECT_EQ(beyond->count, 2);
    EXPECT_EQ(Pattern(beyond->x1), "7FFF:8000000000000000");
    EXPECT_EQ(Pattern(beyond->x2), "0000:0000000000000000");
    // Exponents stop below 5000, so the long coefficients are written out.
    Equation large;
    large.a = One(sep);
    large.b = Decimal(false, "0", 0, 0, sep);
    large.c = Decimal(true, std::string(1, '7').append(4900, '0'), 0, 4963, sep);
    Check(large);
    // x^2 - x - 2 x 10^-9900: 1 + 2 x 10^-9900, which rounds to 1, and about
    // -2 x 10^-9900, far below the smallest denormal: a zero of its sign.
    const auto tiny = SolvePqExactly("-1", std::string("-0,").append(9899, '0').append("2"), sep);
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(tiny->count, 2);
    EXPECT_EQ(Pattern(tiny->x1), "3FFF:8000000000000000");
    EXPECT_EQ(Pattern(tiny->x2), "8000:0000000000000000");
}

// The check itself, on answers given by hand: a solver that loses a root by
// answering the other one twice must not pass, and one whose two roots round
// to the same value must. sqrt(2) rounds down to 3FFF:B504F333F9DE6484, since
// floor(sqrt(2) x 2^63) = 0xB504F333F9DE6484 and 2 x 2^126 < r^2 + r + 1 for
// that r; 1 and 1 + 2^-70 both round to 1, as 2^-70 is below half of 1's
// last place 2^-63.
TEST_F(ExactRootsTest, CheckSeesALostRoot) {
    const Extended one = 1;
    const Extended two = 2;
    const Extended root2 = ExtendedFromFields(false, 0x3FFF, 0xB504F333F9DE6484);
    const Extended minusRoot2 = ExtendedFromFields(true, 0x3FFF, 0xB504F333F9DE6484);
    // 2^-70 = 5^70 x 10^-70.
    const char* const twoAndTiny =
        "-2,0000000000000000000008470329472543003390683225006796419620513916015625";
    const char* const oneAndTiny =
        "1,0000000000000000000008470329472543003390683225006796419620513916015625";
    struct Row {
        const char* what;
        const char *a, *b, *c;
        Extended x1, x2;
        bool answers;
    } const rows[] = {
        {"x^2 - 3x + 2 with both roots", "1", "-3", "2", two, one, true},
        {"x^2 - 3x + 2 without 2", "1", "-3", "2", one, one, false},
        {"x^2 - 3x + 2 without 1", "1", "-3", "2", two, two, false},
        {"x^2 - 2 with both roots", "1", "0", "-2", root2, minusRoot2, true},
        {"x^2 - 2 without -sqrt(2)", "1", "0", "-2", root2, root2, false},
        {"x^2 - 2 without sqrt(2)", "1", "0", "-2", minusRoot2, minusRoot2, false},
        {"1 and 1 + 2^-70 share one value", "1", twoAndTiny, oneAndTiny, one, one, true},
        {"1 and 1 + 2^-70 are no 1 and 2", "1", twoAndTiny, oneAndTiny, two, one, false},
    };
    for (const Row& row : rows) {
        const ExactQuadratic q{ValueOfAcceptedText(row.a, ','), ValueOfAcceptedText(row.b, ','),
                               ValueOfAcceptedText(row.c, ',')};
        const std::string fault = SolutionFault(q, 2, row.x1, row.x2);
        EXPECT_EQ(fault.empty(), row.answers) << row.what << ": " << fault;
    }
}

// MPFR's exponent range belongs to the thread, and a caller may have narrowed
// it, as the tests' exact models do while they round. The solver must answer
// the same under any range and hand the caller's range back.
// 1E-4999 x^2 + 3x + 1 has one root near -1/3 and one near -3E4999, beyond
// the largest finite value (about 1.19E4932), so minus infinity; on the
// common scale its discriminant is 9E9998 - 4E4999, far beyond the 80-bit
// range. 1E-4999 x^2 + x has the roots 0 and -1E4999 exactly.
TEST_F(ExactRootsTest, AnswersUnderTheCallersExponentRange) {
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    struct Range {
        const char* what;
        mpfr_exp_t emin, emax;
    } const ranges[] = {
        {"MPFR's default range", emin, emax},
        {"the 80-bit range", -16444, 16384},
        {"a narrow range", -100, 100},
    };
    const ExactQuadratic q{ValueOfAcceptedText("1E-4999", ','), ValueOfAcceptedText("3", ','),
                           ValueOfAcceptedText("1", ',')};
    for (const Range& range : ranges) {
        mpfr_set_emin(range.emin);
        mpfr_set_emax(range.emax);
        const auto irrational = SolveAbcExactly("1E-4999", "3", "1", ',');
        const auto rational = SolveAbcExactly("1E-4999", "1", "0", ',');
        const mpfr_exp_t eminAfter = mpfr_get_emin();
        const mpfr_exp_t emaxAfter = mpfr_get_emax();
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
        EXPECT_EQ(eminAfter, range.emin) << range.what;
        EXPECT_EQ(emaxAfter, range.emax) << range.what;
        ASSERT_TRUE(irrational.has_value() && rational.has_value()) << range.what;
        EXPECT_EQ(irrational->count, 2) << range.what;
        EXPECT_EQ(RoundedRootFault(q, irrational->x1, 1), "") << range.what;
        EXPECT_EQ(Pattern(irrational->x2), "FFFF:8000000000000000") << range.what;
        EXPECT_EQ(rational->count, 2) << range.what;
        EXPECT_EQ(Pattern(rational->x1), "0000:0000000000000000") << range.what;
        EXPECT_EQ(Pattern(rational->x2), "FFFF:8000000000000000") << range.what;
    }
}

// a = 10^-1000001, b = c = 1: x1 = -2c / (b + sqrt(b^2 - 4ac)) = -1 - a - 2a^2
// - ..., which lies 10^-1000001 beyond -1, far inside the half unit 2^-64 by
// which -1 rounds, so -1 (BFFF:8000000000000000); x2 is about -1/a =
// -10^1000001, minus infinity. A root that close to a representable value,
// but not to a midpoint, needs no more precision than any other: rounding to
// nearest asks only on which side of a midpoint it lies. The coefficients
// have 3.3 million bits; the first working precision decides.
TEST_F(ExactRootsTest, RootNearARepresentableValueSettlesAtOnce) {
    const std::string a = "0," + std::string(1000000, '0') + "1";
    const auto solved = SolveAbcExactly(a, "1", "1", ',');
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->count, 2);
    EXPECT_EQ(Pattern(solved->x1), "BFFF:8000000000000000");
    EXPECT_EQ(Pattern(solved->x2), "FFFF:8000000000000000");
    EXPECT_LT(solved->workingPrecision, 1000);
}

// n x 2^e exactly, as a decimal text: 2^-k = 5^k x 10^-k.
std::string DyadicText(mpz_srcptr n, long e) {
    mpz_t value;
    mpz_init_set(value, n);
    std::size_t fraction = 0;
    if (e >= 0) {
        mpz_mul_2exp(value, value, static_cast<mp_bitcnt_t>(e));
    } else {
        mpz_t power;
        mpz_init(power);
        mpz_ui_pow_ui(power, 5, static_cast<unsigned long>(-e));
        mpz_mul(value, value, power);
        mpz_clear(power);
        fraction = static_cast<std::size_t>(-e);
    }
    std::string digits(mpz_sizeinbase(value, 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, value);
    digits.resize(std::strlen(digits.c_str()));
    mpz_clear(value);
    if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
    if (fraction == 0) return digits;
    return digits.insert(digits.size() - fraction, 1, ',');
}

// The working precision reported, with why each is right. Rational solutions
// (D a square), a double root and no real root take no approximation: 0.
// Irrational ones start at 128 bits and double until the rounding is
// decided; with the error margin the approximation at 128 bits is within
// 2^(E - 123) of its root, E = 1 for roots in [1, 2).
//  - x^2 - 2: sqrt(2) = 1.B504F333F9DE6484 (hex) and 0.35 of the last place
//    (isqrt(2 x 2^400)), 0.15 of a place (about 2^-66) from the midpoint:
//    128 decides both roots.
//  - (x - m)^2 - 2 x 10^-120 with m = 1 + 2^-64, the midpoint between 1 and
//    the next 80-bit value: the roots m +/- sqrt(2) x 10^-60 lie about
//    2^-199 from it, inside the 2^-122 of 128 bits and far outside the
//    2^-250 of 256 bits, and every other boundary is 2^-64 away: 256.
TEST_F(ExactRootsTest, ReportsTheWorkingPrecisionThatDecided) {
    mpz_t n;
    mpz_t term;
    mpz_inits(n, term, nullptr);
    // b = p = -2m = -(2^64 + 1) x 2^-63.
    mpz_ui_pow_ui(n, 2, 64);
    mpz_add_ui(n, n, 1);
    const std::string p = std::string("-").append(DyadicText(n, -63));
    // q = m^2 - 2 x 10^-120 = (10^128 + 2^65 5^128 + 5^128 - 2 x 10^8) x 10^-128.
    mpz_ui_pow_ui(n, 10, 128);
    mpz_ui_pow_ui(term, 5, 128);
    mpz_add(n, n, term);
    mpz_mul_2exp(term, term, 65);
    mpz_add(n, n, term);
    mpz_sub_ui(n, n, 200000000);
    std::string q(mpz_sizeinbase(n, 10) + 2, '\0');
    mpz_get_str(q.data(), 10, n);
    q.resize(std::strlen(q.c_str()));
    q.insert(q.size() - 128, 1, ',');
    mpz_clears(n, term, nullptr);

    struct Row {
        const char* what;
        std::optional<ExactRoots> solved;
        int count;
        long precision;
    };
    const Row rows[] = {
        {"x^2 - 4", SolveAbcExactly("1", "0", "-4", ','), 2, 0},
        {"x^2 + 2x + 1", SolvePqExactly("2", "1", ','), 1, 0},
        {"x^2 + 1", SolveAbcExactly("1", "0", "1", ','), 0, 0},
        {"x^2 - 2", SolveAbcExactly("1", "0", "-2", ','), 2, 128},
        {"roots near a midpoint", SolvePqExactly(p, q, ','), 2, 256},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(row.solved.has_value()) << row.what;
        EXPECT_EQ(row.solved->count, row.count) << row.what;
        EXPECT_EQ(row.solved->workingPrecision, row.precision) << row.what;
    }
}

// Roots that lie exactly halfway between two 80-bit values at the ends of
// the range, so that ties to even decide, each root r as n x 2^e:
// - (2^65 - 1) 2^16319 = 2^16384 - 2^16319 lies halfway between the largest
//   finite value (2^64 - 1) 2^16320 (7FFE:FFFFFFFFFFFFFFFF, odd) and
//   2^16384, so it rounds to 2^16384, beyond the range: infinity.
// - (2^65 - 3) 2^16319 lies halfway between (2^64 - 2) 2^16320 and
//   (2^64 - 1) 2^16320 and goes to the even one; in [2^16383, 2^16384) the
//   biased exponent is 16383 + 16383 = 7FFE.
// - 3 x 2^-16446 = 1.5 units of the smallest denormal 2^-16445: halfway
//   between the denormals 1 and 2, to the even 2.
// - 2^-16446 = half the smallest denormal: halfway between 0 and 1 unit, to
//   the even 0.
// - (2^64 - 1) 2^-16446 = 2^-16382 - 2^-16446: halfway between the largest
//   denormal (2^63 - 1) 2^-16445 (0000:7FFFFFFFFFFFFFFF, odd) and the
//   smallest normal value 2^-16382, to the latter: 0001:8000000000000000.
// Each root r comes from x^2 - r x = 0 (roots r and 0, as abc and as pq)
// and from x^2 - r^2 = 0 (roots r and -r, negative patterns with the sign
// bit 8000 set); a = 1 > 0, so x1 is the larger root.
TEST_F(ExactRootsTest, TiesAtTheEndsOfTheRange) {
    struct Row {
        const char* what;
        const char* n;  // decimal
        long e;
        const char* rounded;
        const char* negated;
    } const rows[] = {
        {"(2^65 - 1) x 2^16319", "36893488147419103231", 16319, "7FFF:8000000000000000",
         "FFFF:8000000000000000"},
        {"(2^65 - 3) x 2^16319", "36893488147419103229", 16319, "7FFE:FFFFFFFFFFFFFFFE",
         "FFFE:FFFFFFFFFFFFFFFE"},
        {"1.5 x 2^-16445", "3", -16446, "0000:0000000000000002", "8000:0000000000000002"},
        {"0.5 x 2^-16445", "1", -16446, "0000:0000000000000000", "8000:0000000000000000"},
        {"2^-16382 - 2^-16446", "18446744073709551615", -16446, "0001:8000000000000000",
         "8001:8000000000000000"},
    };
    const char* const zero = "0000:0000000000000000";
    for (const Row& row : rows) {
        mpz_t n;
        mpz_init_set_str(n, row.n, 10);
        // b = p = -r and c = -r^2. Appended, not "-" + text: GCC 12 at -O3
        // warns falsely (-Wrestrict) about inserting in front of a temporary.
        const std::string r = std::string("-").append(DyadicText(n, row.e));
        mpz_mul(n, n, n);
        const std::string rSquared = std::string("-").append(DyadicText(n, 2 * row.e));
        mpz_clear(n);
        const auto abc = SolveAbcExactly("1", r, "0", ',');
        const auto pq = SolvePqExactly(r, "0", ',');
        const auto square = SolveAbcExactly("1", "0", rSquared, ',');
        ASSERT_TRUE(abc.has_value() && pq.has_value() && square.has_value()) << row.what;
        EXPECT_EQ(abc->count, 2) << row.what;
        EXPECT_EQ(Pattern(abc->x1), row.rounded) << row.what;
        EXPECT_EQ(Pattern(abc->x2), zero) << row.what;
        EXPECT_EQ(pq->count, 2) << row.what;
        EXPECT_EQ(Pattern(pq->x1), row.rounded) << row.what;
        EXPECT_EQ(Pattern(pq->x2), zero) << row.what;
        EXPECT_EQ(square->count, 2) << row.what;
        EXPECT_EQ(Pattern(square->x1), row.rounded) << row.what;
        EXPECT_EQ(Pattern(square->x2), row.negated) << row.what;
    }
}

}  // namespace
