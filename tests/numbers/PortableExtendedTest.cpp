// The portable 80-bit value class against MPFR at 64 bits over the 80-bit
// exponent range with gradual underflow: every operation on finite operands
// must give the correctly rounded result. Infinities and NaNs follow a table
// worked out from the x87's rules. Built with either backend, so that targets
// without the x87 check the class too.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "numbers/Multiprecision.h"
#include "numbers/PortableExtended.h"

namespace {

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
}

}  // namespace
