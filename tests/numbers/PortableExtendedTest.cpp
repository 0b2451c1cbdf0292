// The portable 80-bit value class against MPFR at 64 bits over the 80-bit
// exponent range with gradual underflow: every operation on finite operands
// must give the correctly rounded result. Infinities and NaNs follow a table
// worked out from the x87's rules. Built with either backend, so that targets
// without the x87 check the class too.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cfenv>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/Multiprecision.h"
#include "numbers/PortableExtended.h"
#include "numbers/Rounding.h"
#include "numbers/WideDivision.h"

namespace {

using multiprecision::Integer;
using multiprecision::Real;
using P = PortableExtended;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr mpfr_prec_t kPrecision = 64;

P Make(unsigned signAndExponent, std::uint64_t significand) {
    return P::FromFields((signAndExponent & 0x8000u) != 0,
                         static_cast<std::uint16_t>(signAndExponent & 0x7FFFu), significand);
}

std::string Shown(P value) {
    const ExtendedFields f = value.Fields();
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", (f.negative ? 0x8000u : 0u) | f.biasedExponent,
                  static_cast<unsigned long long>(f.significand));
    return text;
}

bool SameBits(P a, P b) {
    return Shown(a) == Shown(b);
}

// The 80-bit range in MPFR's terms (0.1b x 2^e), only while a check runs.
class ExtendedRange {
  public:
    ExtendedRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
    }
    ~ExtendedRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    ExtendedRange(const ExtendedRange&) = delete;
    ExtendedRange& operator=(const ExtendedRange&) = delete;

  private:
    mpfr_exp_t emin_, emax_;
};

// A finite value, exactly. The significands and integers here are 64 bits
// wide, wider than a long on Windows, so the uj and sj forms.
void Set(mpfr_ptr out, P value) {
    const ExtendedFields f = value.Fields();
    const long exponent = (f.biasedExponent == 0 ? 1L : long{f.biasedExponent}) - 16383 - 63;
    mpfr_set_uj_2exp(out, f.significand, exponent, MPFR_RNDN);
    if (f.negative) mpfr_neg(out, out, MPFR_RNDN);
}

// The 80-bit fields of a value MPFR has rounded into the range.
P Get(mpfr_srcptr x) {
    const bool negative = mpfr_signbit(x) != 0;
    if (mpfr_zero_p(x)) return Make(negative ? 0x8000u : 0u, 0);
    if (mpfr_inf_p(x)) return Make((negative ? 0x8000u : 0u) | 0x7FFFu, kTop);
    Real magnitude(kPrecision);
    mpfr_abs(magnitude.get(), x, MPFR_RNDN);
    // magnitude = significand x 2^(exponent - 64), significand 64 bits.
    const mpfr_exp_t exponent = mpfr_get_exp(magnitude.get());
    mpfr_set_exp(magnitude.get(), 64);
    const std::uint64_t significand = mpfr_get_uj(magnitude.get(), MPFR_RNDN);
    long biased = static_cast<long>(exponent) - 1 + 16383;
    if (biased >= 1) {
        return Make((negative ? 0x8000u : 0u) | static_cast<unsigned>(biased), significand);
    }
    return Make(negative ? 0x8000u : 0u, significand >> (1 - biased));
}

void Finish(mpfr_ptr z, int ternary) {
    ternary = mpfr_check_range(z, ternary, MPFR_RNDN);
    mpfr_subnormalize(z, ternary, MPFR_RNDN);
}

enum class Op { kAdd, kSubtract, kMultiply, kDivide, kSqrt };

P Model(Op op, P a, P b) {
    const ExtendedRange range;
    Real x(kPrecision), y(kPrecision), z(kPrecision);
    Set(x.get(), a);
    Set(y.get(), b);
    mpfr_clear_flags();
    int ternary = 0;
    switch (op) {
        case Op::kAdd:
            ternary = mpfr_add(z.get(), x.get(), y.get(), MPFR_RNDN);
            break;
        case Op::kSubtract:
            ternary = mpfr_sub(z.get(), x.get(), y.get(), MPFR_RNDN);
            break;
        case Op::kMultiply:
            ternary = mpfr_mul(z.get(), x.get(), y.get(), MPFR_RNDN);
            break;
        case Op::kDivide:
            ternary = mpfr_div(z.get(), x.get(), y.get(), MPFR_RNDN);
            break;
        case Op::kSqrt:
            ternary = mpfr_sqrt(z.get(), x.get(), MPFR_RNDN);
            break;
    }
    Finish(z.get(), ternary);
    return Get(z.get());
}

double ModelDouble(P a) {
    Real x(kPrecision);
    {
        const ExtendedRange range;
        Set(x.get(), a);
    }
    return mpfr_get_d(x.get(), MPFR_RNDN);
}

// Finite operands, weighted towards the places where rounding is delicate:
// denormals, the ends of the range, short significands, values near
// each other (cancellation) and near 1.
class Operands {
  public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    P Next() {
        std::uint64_t significand = random_() | kTop;
        const unsigned sign = (random_() & 1) != 0 ? 0x8000u : 0u;
        unsigned exponent = 0;
        switch (random_() % 8) {
            case 0: {  // denormal, of any length; all 64 bits shifted out is zero
                const std::uint64_t bits = random_();
                const unsigned shift = 1 + static_cast<unsigned>(random_() % 64);
                return Make(sign, shift < 64 ? bits >> shift : 0);
            }
            case 1:
                exponent = 1 + static_cast<unsigned>(random_() % 80);
                break;
            case 2:
                exponent = 0x7FFE - static_cast<unsigned>(random_() % 80);
                break;
            case 3:  // short significands make ties
                significand &= ~((std::uint64_t{1} << (random_() % 64)) - 1);
                exponent = 16383 - 40 + static_cast<unsigned>(random_() % 80);
                break;
            case 4:
                return Make(sign, 0);
            default:
                exponent = 1 + static_cast<unsigned>(random_() % 0x7FFE);
        }
        return Make(sign | exponent, significand);
    }

    // Close to a, for cancellation.
    P Near(P a) {
        const ExtendedFields f = a.Fields();
        if (f.biasedExponent < 2) return Next();
        const std::uint64_t flipped = f.significand ^ (random_() >> (random_() % 64));
        const unsigned exponent = f.biasedExponent - static_cast<unsigned>(random_() % 2);
        return Make(((random_() & 1) != 0 ? 0x8000u : 0u) | exponent, flipped | kTop);
    }

    std::uint64_t Bits() { return random_(); }

  private:
    std::mt19937_64 random_;
};

TEST(PortableExtended, ArithmeticIsCorrectlyRounded) {
    Operands operands(20261216);
    constexpr int kPairs = 150000;
    int failures = 0;
    for (int i = 0; i < kPairs && failures < 10; ++i) {
        const P a = operands.Next();
        const P b = (i % 4 == 0) ? operands.Near(a) : operands.Next();
        const auto check = [&](const char* name, Op op, P actual) {
            const bool zeroDivisor =
                op == Op::kDivide && b.Fields().biasedExponent == 0 && b.Fields().significand == 0;
            if (zeroDivisor || (op == Op::kSqrt && a < P(0))) return;
            const P expected = Model(op, a, b);
            if (!SameBits(actual, expected)) {
                ++failures;
                ADD_FAILURE() << Shown(a) << " " << name << " " << Shown(b) << " gives "
                              << Shown(actual) << ", not " << Shown(expected);
            }
        };
        check("+", Op::kAdd, a + b);
        check("-", Op::kSubtract, a - b);
        check("*", Op::kMultiply, a * b);
        check("/", Op::kDivide, a / b);
        check("sqrt", Op::kSqrt, Sqrt(a));
    }
}

// Results that round up into the next power of two, where the exponent
// changes with the rounding. (1 + 2^-63) x 2^-16381 times 1 - 2^-63 is
// (2 - 2^-125) x 2^-16382, at the smallest normal exponent: within half a
// place of 2^-16381, to which it rounds. (1 + 2^-63)(2^64 - 2) = 2^127 - 2 is
// the significands' product; random operands almost never give one so close
// to a power of two.
TEST(PortableExtended, RoundingCarriesIntoTheNextPowerOfTwo) {
    struct Row {
        Op op;
        P a, b;
    };
    const Row rows[] = {
        {Op::kMultiply, Make(0x0002, 0x8000000000000001), Make(0x3FFE, 0xFFFFFFFFFFFFFFFE)},
        {Op::kMultiply, Make(0x8002, 0x8000000000000001), Make(0x3FFE, 0xFFFFFFFFFFFFFFFE)},
        {Op::kMultiply, Make(0x3FFF, 0x8000000000000001), Make(0x3FFE, 0xFFFFFFFFFFFFFFFE)},
        {Op::kMultiply, Make(0x7FFE, 0x8000000000000001), Make(0x3FFF, 0xFFFFFFFFFFFFFFFE)},
    };
    ASSERT_TRUE(SameBits(Model(Op::kMultiply, rows[0].a, rows[0].b), Make(0x0002, kTop)));
    for (const Row& row : rows) {
        const P actual = row.a * row.b;
        const P expected = Model(row.op, row.a, row.b);
        EXPECT_TRUE(SameBits(actual, expected))
            << Shown(row.a) << " * " << Shown(row.b) << " gives " << Shown(actual) << ", not "
            << Shown(expected);
    }
}

TEST(PortableExtended, ConversionToDoubleRoundsOnce) {
    Operands operands(7);
    for (int i = 0; i < 200000; ++i) {
        P a = operands.Next();
        if (i % 3 == 0) {
            // Around the double's denormals and its overflow threshold.
            const ExtendedFields f = a.Fields();
            const unsigned exponent = (i % 2 == 0 ? 16383 - 1022 - 60 : 16383 + 1020) +
                                      static_cast<unsigned>(operands.Bits() % 64);
            a = Make((f.negative ? 0x8000u : 0u) | exponent, f.significand | kTop);
        }
        const double expected = ModelDouble(a);
        const double actual = static_cast<double>(a);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
            << Shown(a);
    }
}

TEST(PortableExtended, ConversionsFromDoubleAndIntegersAreExact) {
    Operands operands(11);
    const ExtendedRange range;
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = operands.Bits() >> (i % 2 == 0 ? 0 : operands.Bits() % 64);
        const double d = std::bit_cast<double>(bits);
        if (d == d && d - d == 0) {  // finite
            Real x(kPrecision);
            Set(x.get(), P(d));
            ASSERT_EQ(mpfr_get_d(x.get(), MPFR_RNDN), d) << std::hex << bits;
            ASSERT_EQ(mpfr_signbit(x.get()) != 0, std::signbit(d)) << std::hex << bits;
        }
        const auto integer = static_cast<std::int64_t>(bits);
        Real x(kPrecision), y(kPrecision);
        Set(x.get(), P(integer));
        mpfr_set_sj(y.get(), integer, MPFR_RNDN);
        ASSERT_TRUE(mpfr_equal_p(x.get(), y.get())) << integer;
    }
    // The infinities, whose exponent field is all ones and fraction zero,
    // are the 80-bit infinities: exponent 7FFF, only the integer bit.
    EXPECT_TRUE(SameBits(P(std::numeric_limits<double>::infinity()), Make(0x7FFF, kTop)));
    EXPECT_TRUE(SameBits(P(-std::numeric_limits<double>::infinity()), Make(0xFFFF, kTop)));
}

TEST(PortableExtended, SpecialOperandsFollowTheX87) {
    const P inf = std::numeric_limits<P>::infinity();
    const P nan = std::numeric_limits<P>::quiet_NaN();
    const P zero = 0;
    const P one = 1;
    const P indefinite = Make(0xFFFF, 0xC000000000000000);
    const P signalling = Make(0x7FFF, 0xA000000000000001);
    const P quietedSignalling = Make(0x7FFF, 0xE000000000000001);
    const P unnormal = Make(0x3FFF, 0x4000000000000000);
    const P largerNaN = Make(0xFFFF, 0xC000000000000005);
    struct Row {
        const char* what;
        P actual;
        P expected;
    } const rows[] = {
        {"inf - inf", inf - inf, indefinite},
        {"-inf + inf", -inf + inf, indefinite},
        {"inf + inf", inf + inf, inf},
        {"0 x inf", zero * inf, indefinite},
        {"0 / 0", zero / zero, indefinite},
        {"inf / inf", inf / inf, indefinite},
        {"1 / 0", one / zero, inf},
        {"-1 / 0", -one / zero, -inf},
        {"1 / -0", one / -zero, -inf},
        {"1 / inf", one / inf, zero},
        {"-1 / inf", -one / inf, -zero},
        {"sqrt(-1)", Sqrt(-one), indefinite},
        {"sqrt(-0)", Sqrt(-zero), -zero},
        {"sqrt(inf)", Sqrt(inf), inf},
        {"sqrt(-inf)", Sqrt(-inf), indefinite},
        {"1 - 1", one - one, zero},
        {"-0 + -0", -zero + -zero, -zero},
        {"-0 - 0", -zero - zero, -zero},
        {"0 - 0", zero - zero, zero},
        {"-1 x 0", -one * zero, -zero},
        {"NaN + 1", nan + one, nan},
        {"1 - NaN keeps its sign", one - nan, nan},
        {"signalling NaN is quieted", signalling * one, quietedSignalling},
        {"the quiet NaN before the signalling one", signalling + largerNaN, largerNaN},
        {"the larger significand", nan + largerNaN, largerNaN},
        {"a number's larger significand does not count", P(1.75) * nan, nan},
        {"nor does a signalling NaN's beside a number", signalling / P(-1.75), quietedSignalling},
        {"on equal significands the positive one", -nan / nan, nan},
        {"an unnormal is invalid", unnormal + one, indefinite},
        {"largest + largest", std::numeric_limits<P>::max() + std::numeric_limits<P>::max(), inf},
        {"smallest denormal / 2 ties to zero", std::numeric_limits<P>::denorm_min() / P(2), zero},
        {"3 x smallest denormal / 2 ties to even",
         std::numeric_limits<P>::denorm_min() * P(3) / P(2), Make(0, 2)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Shown(row.actual), Shown(row.expected)) << row.what;
    }
}

TEST(PortableExtended, ComparisonsOrderAsIeee) {
    const P nan = std::numeric_limits<P>::quiet_NaN();
    const P denormal = std::numeric_limits<P>::denorm_min();
    EXPECT_TRUE(P(0) == -P(0));
    EXPECT_FALSE(P(0) < -P(0));
    EXPECT_TRUE(-denormal < P(0));
    EXPECT_TRUE(denormal > -P(0));
    EXPECT_TRUE(-std::numeric_limits<P>::infinity() < std::numeric_limits<P>::lowest());
    EXPECT_TRUE(P(-2) < P(-1));
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < P(1) || nan > P(1) || nan <= P(1) || nan >= P(1));
    // A pseudo-denormal equals the smallest normal value.
    EXPECT_TRUE(Make(0, kTop) == std::numeric_limits<P>::min());
    // The three-way comparison says so by its type: a partial ordering.
    EXPECT_EQ(nan <=> P(1), std::partial_ordering::unordered);
    EXPECT_EQ(P(1) <=> nan, std::partial_ordering::unordered);
    EXPECT_EQ(Make(0x3FFF, 0x4000000000000000) <=> P(1), std::partial_ordering::unordered);
    EXPECT_EQ(P(0) <=> -P(0), std::partial_ordering::equivalent);
    EXPECT_EQ(P(-2) <=> P(-1), std::partial_ordering::less);
    EXPECT_EQ(std::numeric_limits<P>::infinity() <=> std::numeric_limits<P>::max(),
              std::partial_ordering::greater);
    EXPECT_EQ(-denormal <=> -P(0), std::partial_ordering::less);
}

// A caller that tests the divisor and then divides in a loop: if the compiler
// may take the division for one that cannot trap, it runs it once before the
// loop, also for the divisor the test excludes. Out of line, so that the loop
// is compiled for an unknown divisor.
[[gnu::noinline]] std::uint64_t SumOfGuardedQuotients(std::uint64_t divisor, int count) {
    std::uint64_t sum = 0;
    std::uint64_t remainder = 0;
    for (int i = 0; i < count; ++i) {
        if (divisor != 0) sum += DivideWide(0, 5, divisor, remainder);
    }
    return sum;
}

TEST(PortableExtended, WideDivisionRunsOnlyBehindItsGuard) {
    volatile std::uint64_t zero = 0;
    EXPECT_EQ(SumOfGuardedQuotients(zero, 4), 0u);
    EXPECT_EQ(SumOfGuardedQuotients(2, 4), 8u);
}

// The contracts hold in the builds that check them (Debug and the
// sanitizers): a call outside the helper's precondition stops with the
// broken condition's text instead of trapping or giving a wrong quotient.
TEST(PortableExtended, WideDivisionChecksItsContract) {
    if (!WURZELIX_CONTRACTS) GTEST_SKIP() << "contracts are not checked in this build";
#if GTEST_HAS_DEATH_TEST
    std::uint64_t remainder = 0;
    volatile std::uint64_t zero = 0;
    volatile std::uint64_t two = 2;
    EXPECT_DEATH(DivideWide(0, 1, zero, remainder), "contract broken: divisor != 0");
    EXPECT_DEATH(DivideWide(two, 0, two, remainder), "contract broken: high < divisor");
#else
    // WebAssembly has no processes to fork a dying one from.
    GTEST_SKIP() << "no death tests on this platform";
#endif
}

// The ten bytes in memory order, little-endian on every host: -1.5 is
// 1.1b x 2^0, so significand C000000000000000 (bytes 0-7, lowest first) and
// sign and exponent BFFF (bytes 8-9); a pattern with distinct bytes shows
// each byte's place. Where long double is the x87's own format, its bytes
// in memory are the reference.
TEST(PortableExtended, TenBytePatternIsLittleEndian) {
    struct Row {
        unsigned char bytes[kExtendedBytes];
        ExtendedFields fields;
    } const rows[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xBF}, {true, 0x3FFF, 0xC000000000000000}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 0x0A}, {false, 0x0A09, 0x0807060504030201}},
    };
    for (const Row& row : rows) {
        const ExtendedFields fields = FieldsFromBytes(row.bytes);
        EXPECT_EQ(fields.negative, row.fields.negative);
        EXPECT_EQ(fields.biasedExponent, row.fields.biasedExponent);
        EXPECT_EQ(fields.significand, row.fields.significand);
        unsigned char bytes[kExtendedBytes] = {};
        BytesFromFields(row.fields, bytes);
        EXPECT_EQ(std::memcmp(bytes, row.bytes, kExtendedBytes), 0);
    }
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        const long double minusOneAndAHalf = -1.5L;
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &minusOneAndAHalf, sizeof minusOneAndAHalf);
        EXPECT_EQ(std::memcmp(bytes, rows[0].bytes, kExtendedBytes), 0);
    }
}

// Generic code written for long double reads any member of numeric_limits;
// each must be there and, where long double is the x87's format, say what
// the compiler's own limits say for it.
TEST(PortableExtended, LimitsAnswerAsTheX87LongDouble) {
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the x87 format here";
    } else {
        using L = std::numeric_limits<long double>;
        using M = std::numeric_limits<P>;
        EXPECT_EQ(M::is_specialized, L::is_specialized);
        EXPECT_EQ(M::is_signed, L::is_signed);
        EXPECT_EQ(M::is_integer, L::is_integer);
        EXPECT_EQ(M::is_exact, L::is_exact);
        EXPECT_EQ(M::has_infinity, L::has_infinity);
        EXPECT_EQ(M::has_quiet_NaN, L::has_quiet_NaN);
        EXPECT_EQ(M::has_signaling_NaN, L::has_signaling_NaN);
        EXPECT_EQ(M::has_denorm, L::has_denorm);
        EXPECT_EQ(M::has_denorm_loss, L::has_denorm_loss);
        EXPECT_EQ(M::round_style, L::round_style);
        EXPECT_EQ(M::is_iec559, L::is_iec559);
        EXPECT_EQ(M::is_bounded, L::is_bounded);
        EXPECT_EQ(M::is_modulo, L::is_modulo);
        EXPECT_EQ(M::digits, L::digits);
        EXPECT_EQ(M::digits10, L::digits10);
        EXPECT_EQ(M::max_digits10, L::max_digits10);
        EXPECT_EQ(M::radix, L::radix);
        EXPECT_EQ(M::min_exponent, L::min_exponent);
        EXPECT_EQ(M::min_exponent10, L::min_exponent10);
        EXPECT_EQ(M::max_exponent, L::max_exponent);
        EXPECT_EQ(M::max_exponent10, L::max_exponent10);
        EXPECT_EQ(M::traps, L::traps);
        EXPECT_EQ(M::tinyness_before, L::tinyness_before);
        const auto bytes = [](long double value) {
            unsigned char raw[sizeof value] = {};
            std::memcpy(raw, &value, sizeof value);
            const ExtendedFields f = FieldsFromBytes(raw);
            return Shown(P::FromFields(f.negative, f.biasedExponent, f.significand));
        };
        EXPECT_EQ(Shown(M::min()), bytes(L::min()));
        EXPECT_EQ(Shown(M::max()), bytes(L::max()));
        EXPECT_EQ(Shown(M::lowest()), bytes(L::lowest()));
        EXPECT_EQ(Shown(M::epsilon()), bytes(L::epsilon()));
        EXPECT_EQ(Shown(M::round_error()), bytes(L::round_error()));
        EXPECT_EQ(Shown(M::infinity()), bytes(L::infinity()));
        EXPECT_EQ(Shown(M::quiet_NaN()), bytes(L::quiet_NaN()));
        EXPECT_EQ(Shown(M::signaling_NaN()), bytes(L::signaling_NaN()));
        EXPECT_EQ(Shown(M::denorm_min()), bytes(L::denorm_min()));
    }
}

// The one rounding routine against GMP: m / 2^dropped to nearest, ties to
// even, is floor(m / 2^dropped) plus one when twice the remainder exceeds
// 2^dropped, or equals it with an odd floor; the jamming shift keeps the
// floor and sets bit 0 when the remainder is not zero.
TEST(PortableExtended, RoundingRoutineAgreesWithGmp) {
    std::mt19937_64 random(3);
    // A Wide as two 64-bit words, lowest first, and back.
    const auto toGmp = [](rounding::Wide value, mpz_ptr out) {
        const std::uint64_t words[2] = {static_cast<std::uint64_t>(value),
                                        static_cast<std::uint64_t>(value >> 64)};
        mpz_import(out, 2, -1, sizeof words[0], 0, 0, words);
    };
    const auto fromGmp = [](mpz_srcptr value) {
        std::uint64_t words[2] = {};
        mpz_export(words, nullptr, -1, sizeof words[0], 0, 0, value);
        return (rounding::Wide{words[1]} << 64) | words[0];
    };
    Integer m, quotient, remainder, twice, unit;
    for (int i = 0; i < 100000; ++i) {
        // Short and long values, and ties: a tail of zeros below a one.
        rounding::Wide value = (rounding::Wide{random()} << 64) | random();
        value >>= random() % 128;
        if (i % 4 == 0) value &= ~((rounding::Wide{1} << (random() % 128)) - 1);
        const int dropped = static_cast<int>(random() % 132);
        toGmp(value, m.get());
        mpz_fdiv_q_2exp(quotient.get(), m.get(), static_cast<mp_bitcnt_t>(dropped));
        mpz_fdiv_r_2exp(remainder.get(), m.get(), static_cast<mp_bitcnt_t>(dropped));
        mpz_mul_2exp(twice.get(), remainder.get(), 1);
        mpz_set_ui(unit.get(), 1);
        mpz_mul_2exp(unit.get(), unit.get(), static_cast<mp_bitcnt_t>(dropped));
        const int order = mpz_cmp(twice.get(), unit.get());
        const bool up = order > 0 || (order == 0 && mpz_odd_p(quotient.get()));
        const rounding::Wide floor = fromGmp(quotient.get());
        const bool sticky = mpz_sgn(remainder.get()) != 0;
        ASSERT_TRUE(rounding::RoundShiftRight(value, dropped) == floor + (up ? 1 : 0)) << i;
        ASSERT_TRUE(rounding::ShiftRightJam(value, dropped) == (floor | (sticky ? 1 : 0))) << i;
    }
}

// Sqrt works on integers alone: under every rounding mode of the host it
// gives MPFR's bits, also where its integer root is at the ends of its
// range (significands 8000... and FFFF... at both exponent parities, so the
// root of 2^126 and of nearly 2^128) and for exact squares.
TEST(PortableExtended, SqrtIgnoresTheHostsRoundingMode) {
    std::vector<P> operands;
    for (const unsigned exponent : {16383u, 16384u, 1u, 2u, 0x7FFEu, 0x7FFDu}) {
        for (const std::uint64_t significand :
             {kTop, ~std::uint64_t{0}, kTop | 1, ~std::uint64_t{0} - 1}) {
            operands.push_back(Make(exponent, significand));
        }
    }
    operands.push_back(Make(0, 1));
    operands.push_back(Make(0, ~std::uint64_t{0} >> 1));
    std::mt19937_64 random(17);
    for (int i = 0; i < 2000; ++i) {
        // k^2 for a 32-bit k is exact in 64 bits: its root is k.
        const std::uint64_t k = (random() >> 32) | (std::uint64_t{1} << 31);
        operands.push_back(P(k * k));
        operands.push_back(Make(1 + static_cast<unsigned>(random() % 0x7FFE), random() | kTop));
    }
    // Whatever way the test ends, the next one rounds to nearest again.
    struct Restore {
        ~Restore() { std::fesetround(FE_TONEAREST); }
    } const restore;
    for (const int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (const P a : operands) {
            const P actual = Sqrt(a);
            std::fesetround(FE_TONEAREST);
            const P expected = Model(Op::kSqrt, a, a);
            std::fesetround(mode);
            ASSERT_EQ(Shown(actual), Shown(expected)) << Shown(a) << " in mode " << mode;
        }
    }
}

}  // namespace
