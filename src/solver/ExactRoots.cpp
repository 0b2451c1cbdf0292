#include "ExactRoots.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "numbers/Contract.h"
#include "numbers/Multiprecision.h"
#include "numbers/NumberGrammar.h"

namespace {

using multiprecision::Integer;
using multiprecision::Real;

// digits x 10^exponent, with the sign in digits and no trailing zero in them.
struct Decimal {
    Integer digits;
    long exponent = 0;
};

bool ReadExactly(std::string_view text, char separator, Decimal& value) {
    NumberShape shape;
    if (!ScanNumberText(text, separator, shape)) {
        return false;
    }
    std::string digits(shape.integerBegin, shape.integerEnd);
    digits.append(shape.fractionBegin, shape.fractionEnd);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        mpz_set_ui(value.digits.get(), 0);
        value.exponent = 0;
        return true;
    }
    const std::size_t last = digits.find_last_not_of('0');
    value.exponent = static_cast<long>(shape.exponent) -
                     static_cast<long>(shape.fractionEnd - shape.fractionBegin) +
                     static_cast<long>(digits.size() - 1 - last);
    digits.resize(last + 1);
    mpz_set_str(value.digits.get(), digits.c_str() + first, 10);
    if (shape.negative) {
        mpz_neg(value.digits.get(), value.digits.get());
    }
    return true;
}

// Integers A, B, C with the same ratios as a, b, c: each times 10^-m, m the
// smallest exponent among the nonzero ones. The solutions stay the same and
// the discriminant keeps its sign. The discriminant is kept as R x 100^h:
// its power of ten stays out of the products, so that the zeros of a text
// like 0,000...01 cost no multiplication of their own.
struct Equation {
    Integer A;
    Integer B;
    Integer C;
    Integer R;  // B^2 - 4AC = R x 100^h
    unsigned long h = 0;
};

// 10^n for the few n that one solve needs, each computed once.
class PowersOfTen {
  public:
    mpz_srcptr Get(unsigned long n) {
        const auto [place, added] = powers_.try_emplace(n);
        if (added) {
            mpz_ui_pow_ui(place->second.get(), 10, n);
        }
        return place->second.get();
    }

  private:
    std::map<unsigned long, Integer> powers_;
};

void ToCommonScale(const std::array<const Decimal*, 3>& coefficients, Equation& equation) {
    long smallest = 0;
    bool any = false;
    for (const Decimal* value : coefficients) {
        if (mpz_sgn(value->digits.get()) != 0 && (!any || value->exponent < smallest)) {
            smallest = value->exponent;
            any = true;
        }
    }
    PowersOfTen powers;
    const std::array<mpz_ptr, 3> targets{equation.A.get(), equation.B.get(), equation.C.get()};
    std::array<unsigned long, 3> scale{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Decimal& value = *coefficients[i];
        if (mpz_sgn(value.digits.get()) == 0) {
            mpz_set_ui(targets[i], 0);
            continue;
        }
        scale[i] = static_cast<unsigned long>(value.exponent - smallest);
        mpz_mul(targets[i], value.digits.get(), powers.Get(scale[i]));
    }
    // With A = a' 10^i, B = b' 10^j, C = c' 10^k (a', b', c' the digits):
    // B^2 - 4AC = b'^2 10^2j - 4a'c' 10^(i+k), and the smaller power of ten
    // comes out of both terms.
    Integer square;
    Integer product;
    mpz_mul(square.get(), coefficients[1]->digits.get(), coefficients[1]->digits.get());
    mpz_mul(product.get(), coefficients[0]->digits.get(), coefficients[2]->digits.get());
    mpz_mul_2exp(product.get(), product.get(), 2);
    const bool hasSquare = mpz_sgn(square.get()) != 0;
    const bool hasProduct = mpz_sgn(product.get()) != 0;
    const unsigned long squarePower = 2 * scale[1];
    const unsigned long productPower = scale[0] + scale[2];
    const unsigned long common = hasSquare && hasProduct ? std::min(squarePower, productPower)
                                 : hasSquare             ? squarePower
                                 : hasProduct            ? productPower
                                                         : 0;
    if (hasSquare) {
        mpz_mul(square.get(), square.get(), powers.Get(squarePower - common));
    }
    if (hasProduct) {
        mpz_mul(product.get(), product.get(), powers.Get(productPower - common));
    }
    mpz_sub(equation.R.get(), square.get(), product.get());
    if (common % 2 != 0) {
        mpz_mul_ui(equation.R.get(), equation.R.get(), 10);
    }
    equation.h = common / 2;
}

// MPFR's exponent range of the 80-bit format at precision 64: MPFR writes a
// value as 0.1xxx... x 2^e, so the smallest denormal 2^-16445 has e = -16444
// and the largest finite value e = 16384.
constexpr mpfr_exp_t kExtendedEmin = -16444;
constexpr mpfr_exp_t kExtendedEmax = 16384;
// The smallest normal value 2^-16382 in the same terms.
constexpr mpfr_exp_t kNormalEmin = -16381;
constexpr mpfr_prec_t kSignificandBits = 64;
constexpr int kTopBit = kSignificandBits - 1;

// MPFR's exponent range belongs to the thread, and the caller may have set
// it to anything: set for a while, then given back.
class ExponentRange {
  public:
    ExponentRange(mpfr_exp_t emin, mpfr_exp_t emax)
        : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
    }
    ~ExponentRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    ExponentRange(const ExponentRange&) = delete;
    ExponentRange& operator=(const ExponentRange&) = delete;

  private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

// rounded: the value rounded to nearest to 64 bits in MPFR's wide range, with
// the ternary value of that rounding, which lets the denormal rounding avoid
// a double rounding.
Extended ToExtended(mpfr_ptr rounded, int ternary) {
    {
        const ExponentRange range(kExtendedEmin, kExtendedEmax);
        ternary = mpfr_check_range(rounded, ternary, MPFR_RNDN);
        mpfr_subnormalize(rounded, ternary, MPFR_RNDN);
    }
    const bool negative = mpfr_signbit(rounded) != 0;
    if (mpfr_zero_p(rounded)) {
        return ExtendedFromFields(negative, 0, 0);
    }
    if (mpfr_inf_p(rounded)) {
        return ExtendedFromFields(negative, kExtendedInfiniteExponent, std::uint64_t{1} << kTopBit);
    }
    // rounded = significand x 2^exponent with 2^63 <= |significand| < 2^64:
    // at precision 64 the significand fills exactly the one word it is
    // exported into.
    WURZELIX_ASSERT(mpfr_get_prec(rounded) == kSignificandBits);
    Integer significand;
    const long exponent = mpfr_get_z_2exp(significand.get(), rounded);
    WURZELIX_ASSERT(mpz_sizeinbase(significand.get(), 2) == kSignificandBits);
    std::uint64_t bits = 0;
    mpz_export(&bits, nullptr, -1, sizeof bits, 0, 0, significand.get());
    const long biased = exponent + kTopBit + kExtendedExponentBias;
    if (biased >= 1) {
        return ExtendedFromFields(negative, static_cast<std::uint16_t>(biased), bits);
    }
    // A denormal: the bits below its last place are zero after the rounding,
    // which leaves at least the smallest one.
    WURZELIX_ASSERT(1 - biased < kSignificandBits);
    return ExtendedFromFields(negative, 0, bits >> (1 - biased));
}

void SetExactly(Real& target, mpz_srcptr value) {
    const std::size_t bits = std::max<std::size_t>(mpz_sizeinbase(value, 2), MPFR_PREC_MIN);
    mpfr_set_prec(target.get(), static_cast<mpfr_prec_t>(bits));
    mpfr_set_z(target.get(), value, MPFR_RNDN);
}

// numerator / denominator, rounded once.
Extended RoundQuotient(mpz_srcptr numerator, mpz_srcptr denominator) {
    Real n(MPFR_PREC_MIN);
    Real d(MPFR_PREC_MIN);
    SetExactly(n, numerator);
    SetExactly(d, denominator);
    Real quotient(kSignificandBits);
    const int ternary = mpfr_div(quotient.get(), n.get(), d.get(), MPFR_RNDN);
    return ToExtended(quotient.get(), ternary);
}

// D is a square s^2: x = (-B +/- s) / (2A), both rational.
void RationalRoots(const Equation& equation, ExactRoots& roots) {
    Integer s;
    Integer twoA;
    Integer numerator;
    mpz_sqrt(s.get(), equation.R.get());
    if (equation.h != 0) {
        Integer power;
        mpz_ui_pow_ui(power.get(), 10, equation.h);
        mpz_mul(s.get(), s.get(), power.get());
    }
    mpz_mul_2exp(twoA.get(), equation.A.get(), 1);
    mpz_sub(numerator.get(), s.get(), equation.B.get());
    roots.x1 = RoundQuotient(numerator.get(), twoA.get());
    mpz_neg(numerator.get(), equation.B.get());
    mpz_sub(numerator.get(), numerator.get(), s.get());
    roots.x2 = RoundQuotient(numerator.get(), twoA.get());
}

// The approximations below are each within 8 x 2^-precision of their root,
// relative to it: A, B, C and R are rounded once each, sqrt(R) once more,
// 10^h once and sqrt(D) = sqrt(R) x 10^h once more (3.5 units), |B| +
// sqrt(D) adds two positive numbers and rounds (4.5), and each root is one
// more rounded quotient with a rounded operand (6.5, and less than 8 with
// the higher-order terms). In absolute terms that is less than
// 2^(EXP(x) - precision + 4), with EXP(x) the exponent of the approximation.
constexpr mpfr_prec_t kErrorMargin = 5;
constexpr mpfr_prec_t kStartPrecision = 128;

// A working precision at which every rounding below is decided, so the
// doubling stops there at the latest. An approximation y with EXP(y) = E
// lies within 2^(E - precision + 4) of its root r; mpfr_can_round, told of
// twice that, succeeds once no rounding boundary m lies within
// 2^(E - precision + 6) of r. The boundaries are the midpoints between 64-bit
// values and, at the denormal edge, those values too. Roots far outside the
// 80-bit range are not rounded this way, so -16447 < E <= 16385 and every
// boundary is a multiple of 2^-k with k = max(0, 67 - E), E + 2k <= 16580.
// m is rational and r is not, so q(m) = A m^2 + B m + C is not 0, and
// 2^2k q(m) is an integer: |q(m)| >= 2^-2k. With the other root s,
// |q(m)| = |A| |m - r| |m - s|: either |m - r| >= |r - s| = sqrt(D) / |A|
// >= 2^-bits(A), or |m - s| <= 2 |r - s| and |m - r| >= |q(m)| / (2 sqrt(D))
// >= 2^-(2k + 1 + bits(D) / 2). A precision of E + 2k + 7 + bits(D) / 2 +
// bits(A) therefore decides every rounding, and at the bound below the
// approximation's own rounding is the root's.
constexpr mpfr_prec_t kRangeSlack = 16600;

mpfr_prec_t PrecisionBound(const Equation& equation) {
    const auto bits = [](mpz_srcptr value) {
        return static_cast<mpfr_prec_t>(mpz_sizeinbase(value, 2));
    };
    // bits(D) <= bits(R) + bits(100^h), and log2(10) < 3.322.
    const mpfr_prec_t bitsD =
        bits(equation.R.get()) + static_cast<mpfr_prec_t>(2 * equation.h) * 3322 / 1000 + 1;
    return kRangeSlack + (bitsD + 1) / 2 + bits(equation.A.get());
}

// In the widest exponent range nothing the solver computes overflows or
// underflows: that would take integers far beyond what GMP can hold. A NaN
// or an infinity here is a fault of this file, and rounding it would give a
// wrong answer.
void RequireRegular(mpfr_srcptr x) {
    if (!mpfr_regular_p(x)) {
        WurzelixContractBroken("mpfr_regular_p(approximation)", __FILE__, __LINE__);
    }
}

// The irrational solutions, by the form that subtracts nothing: with
// t = -(B + sign(B) sqrt(D)) / 2 they are t / A and C / t.
void Approximate(const Equation& equation, mpfr_prec_t precision, Real& x1, Real& x2) {
    Real A(precision);
    Real B(precision);
    Real C(precision);
    Real root(precision);
    Real t(precision);
    mpfr_set_z(A.get(), equation.A.get(), MPFR_RNDN);
    mpfr_set_z(B.get(), equation.B.get(), MPFR_RNDN);
    mpfr_set_z(C.get(), equation.C.get(), MPFR_RNDN);
    mpfr_set_z(root.get(), equation.R.get(), MPFR_RNDN);
    mpfr_sqrt(root.get(), root.get(), MPFR_RNDN);
    if (equation.h != 0) {
        Real power(precision);
        mpfr_ui_pow_ui(power.get(), 10, equation.h, MPFR_RNDN);
        mpfr_mul(root.get(), root.get(), power.get(), MPFR_RNDN);
    }
    const int sign = mpz_sgn(equation.B.get());
    if (sign == 0) {
        mpfr_div(x1.get(), root.get(), A.get(), MPFR_RNDN);
        mpfr_div_2ui(x1.get(), x1.get(), 1, MPFR_RNDN);
        mpfr_neg(x2.get(), x1.get(), MPFR_RNDN);
        return;
    }
    mpfr_abs(t.get(), B.get(), MPFR_RNDN);
    mpfr_add(t.get(), t.get(), root.get(), MPFR_RNDN);
    mpfr_div_2ui(t.get(), t.get(), 1, MPFR_RNDN);
    if (sign > 0) {
        mpfr_neg(t.get(), t.get(), MPFR_RNDN);
    }
    // B > 0: t / A takes -sqrt(D), so it is x2; B < 0: it takes +sqrt(D).
    Real& byA = sign > 0 ? x2 : x1;
    Real& byT = sign > 0 ? x1 : x2;
    mpfr_div(byA.get(), t.get(), A.get(), MPFR_RNDN);
    mpfr_div(byT.get(), C.get(), t.get(), MPFR_RNDN);
}

// An irrational number never lies on a rounding boundary, so more precision
// always settles it. A normal result needs only the rounding to nearest at
// 64 bits, so only the midpoints between 64-bit values matter; a root close
// to a 64-bit value itself settles as quickly as any other. At the denormal
// edge the final rounding to fewer bits also needs the direction of the
// first (its ternary), so there rounding toward zero at 65 bits decides
// both. At the precision bound (settled) it is decided without asking. A
// root at least twice the largest finite value, or below a quarter of the
// smallest denormal, needs no precision: it is an infinity or a zero.
bool TryRound(const Real& approximation, mpfr_prec_t precision, bool settled, Extended& result) {
    mpfr_srcptr y = approximation.get();
    RequireRegular(y);
    const bool negative = mpfr_signbit(y) != 0;
    const mpfr_exp_t exponent = mpfr_get_exp(y);
    if (exponent > kExtendedEmax + 1) {
        result =
            ExtendedFromFields(negative, kExtendedInfiniteExponent, std::uint64_t{1} << kTopBit);
        return true;
    }
    if (exponent < kExtendedEmin - 2) {
        result = ExtendedFromFields(negative, 0, 0);
        return true;
    }
    // At least 2^-16380 in magnitude, the root is normal (and the rounding
    // to nearest decides an overflow as well).
    const bool normal = exponent > kNormalEmin + 1;
    const bool decided =
        normal ? mpfr_can_round(y, precision - kErrorMargin, MPFR_RNDN, MPFR_RNDN, kSignificandBits)
               : mpfr_can_round(y, precision - kErrorMargin, MPFR_RNDN, MPFR_RNDZ,
                                kSignificandBits + 1);
    if (!settled && !decided) {
        return false;
    }
    Real rounded(kSignificandBits);
    const int ternary = mpfr_set(rounded.get(), y, MPFR_RNDN);
    result = ToExtended(rounded.get(), ternary);
    return true;
}

void IrrationalRoots(const Equation& equation, ExactRoots& roots) {
    const mpfr_prec_t bound = PrecisionBound(equation);
    bool haveX1 = false;
    bool haveX2 = false;
    for (mpfr_prec_t precision = std::min(kStartPrecision, bound);;
         precision = std::min(2 * precision, bound)) {
        Real x1(precision);
        Real x2(precision);
        Approximate(equation, precision, x1, x2);
        const bool settled = precision == bound;
        haveX1 = haveX1 || TryRound(x1, precision, settled, roots.x1);
        haveX2 = haveX2 || TryRound(x2, precision, settled, roots.x2);
        roots.workingPrecision = precision;
        if (haveX1 && haveX2) return;
    }
}

std::optional<ExactRoots> Solve(const Decimal& a, const Decimal& b, const Decimal& c) {
    if (mpz_sgn(a.digits.get()) == 0) {
        return std::nullopt;
    }
    // Whatever range the caller works in: in the widest one no integer GMP
    // can hold overflows, and the final rounding narrows it for itself.
    const ExponentRange widest(mpfr_get_emin_min(), mpfr_get_emax_max());
    Equation equation;
    ToCommonScale({&a, &b, &c}, equation);
    ExactRoots roots;
    const int sign = mpz_sgn(equation.R.get());
    if (sign < 0) {
        roots.count = 0;
    } else if (sign == 0) {
        roots.count = 1;
        Integer minusB;
        Integer twoA;
        mpz_neg(minusB.get(), equation.B.get());
        mpz_mul_2exp(twoA.get(), equation.A.get(), 1);
        roots.x1 = RoundQuotient(minusB.get(), twoA.get());
    } else {
        roots.count = 2;
        // 100^h is a square, so D is one exactly when R is.
        if (mpz_perfect_square_p(equation.R.get())) {
            RationalRoots(equation, roots);
        } else {
            IrrationalRoots(equation, roots);
        }
    }
    return roots;
}

}  // namespace

std::optional<ExactRoots> SolveAbcExactly(std::string_view a, std::string_view b,
                                          std::string_view c, char separator) {
    Decimal A;
    Decimal B;
    Decimal C;
    if (!ReadExactly(a, separator, A) || !ReadExactly(b, separator, B) ||
        !ReadExactly(c, separator, C)) {
        return std::nullopt;
    }
    return Solve(A, B, C);
}

std::optional<ExactRoots> SolvePqExactly(std::string_view p, std::string_view q, char separator) {
    Decimal one;
    Decimal P;
    Decimal Q;
    mpz_set_ui(one.digits.get(), 1);
    if (!ReadExactly(p, separator, P) || !ReadExactly(q, separator, Q)) {
        return std::nullopt;
    }
    return Solve(one, P, Q);
}
