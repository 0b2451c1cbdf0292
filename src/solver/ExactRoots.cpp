#include "ExactRoots.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "numbers/Multiprecision.h"
#include "numbers/NumberGrammar.h"

namespace {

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
// the discriminant keeps its sign.
struct Equation {
    Integer A;
    Integer B;
    Integer C;
    Integer D;  // B^2 - 4AC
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
    const std::array<mpz_ptr, 3> targets{equation.A.get(), equation.B.get(), equation.C.get()};
    Integer power;
    for (std::size_t i = 0; i < 3; ++i) {
        const Decimal& value = *coefficients[i];
        if (mpz_sgn(value.digits.get()) == 0) {
            mpz_set_ui(targets[i], 0);
            continue;
        }
        mpz_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(value.exponent - smallest));
        mpz_mul(targets[i], value.digits.get(), power.get());
    }
    Integer fourAC;
    mpz_mul(equation.D.get(), equation.B.get(), equation.B.get());
    mpz_mul(fourAC.get(), equation.A.get(), equation.C.get());
    mpz_mul_2exp(fourAC.get(), fourAC.get(), 2);
    mpz_sub(equation.D.get(), equation.D.get(), fourAC.get());
}

// MPFR's exponent range of the 80-bit format at precision 64: MPFR writes a
// value as 0.1xxx... x 2^e, so the smallest denormal 2^-16445 has e = -16444
// and the largest finite value e = 16384.
constexpr mpfr_exp_t kExtendedEmin = -16444;
constexpr mpfr_exp_t kExtendedEmax = 16384;
constexpr mpfr_prec_t kSignificandBits = 64;
constexpr int kTopBit = kSignificandBits - 1;

// MPFR's exponent range is process-wide: narrowed only for the final rounding.
class ExtendedExponentRange {
  public:
    ExtendedExponentRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(kExtendedEmin);
        mpfr_set_emax(kExtendedEmax);
    }
    ~ExtendedExponentRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    ExtendedExponentRange(const ExtendedExponentRange&) = delete;
    ExtendedExponentRange& operator=(const ExtendedExponentRange&) = delete;

  private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

// rounded: the value rounded to nearest to 64 bits in MPFR's wide range, with
// the ternary value of that rounding, which lets the denormal rounding avoid
// a double rounding.
Extended ToExtended(mpfr_ptr rounded, int ternary) {
    {
        const ExtendedExponentRange range;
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
    // rounded = significand x 2^exponent with 2^63 <= |significand| < 2^64.
    Integer significand;
    const long exponent = mpfr_get_z_2exp(significand.get(), rounded);
    std::uint64_t bits = 0;
    std::size_t words = 0;
    mpz_export(&bits, &words, -1, sizeof bits, 0, 0, significand.get());
    const long biased = exponent + kTopBit + kExtendedExponentBias;
    if (biased >= 1) {
        return ExtendedFromFields(negative, static_cast<std::uint16_t>(biased), bits);
    }
    // A denormal: the bits below its last place are zero after the rounding.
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
    mpz_sqrt(s.get(), equation.D.get());
    mpz_mul_2exp(twoA.get(), equation.A.get(), 1);
    mpz_sub(numerator.get(), s.get(), equation.B.get());
    roots.x1 = RoundQuotient(numerator.get(), twoA.get());
    mpz_neg(numerator.get(), equation.B.get());
    mpz_sub(numerator.get(), numerator.get(), s.get());
    roots.x2 = RoundQuotient(numerator.get(), twoA.get());
}

// The approximations below are each within 8 x 2^-precision of their root,
// relative to it: A, B, C and D are rounded once each, sqrt(D) once more,
// |B| + sqrt(D) adds two positive numbers and rounds, and each root is one
// more rounded quotient. In absolute terms that is less than
// 2^(EXP(x) - precision + 4), with EXP(x) the exponent of the approximation.
constexpr mpfr_prec_t kErrorMargin = 5;
constexpr mpfr_prec_t kStartPrecision = 128;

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
    mpfr_set_z(root.get(), equation.D.get(), MPFR_RNDN);
    mpfr_sqrt(root.get(), root.get(), MPFR_RNDN);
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
// always settles it; rounding toward zero at 65 bits decides both the
// rounding to nearest at 64 bits and its direction.
bool TryRound(Real& approximation, mpfr_prec_t precision, Extended& result) {
    if (!mpfr_can_round(approximation.get(), precision - kErrorMargin, MPFR_RNDN, MPFR_RNDZ,
                        kSignificandBits + 1)) {
        return false;
    }
    Real rounded(kSignificandBits);
    const int ternary = mpfr_set(rounded.get(), approximation.get(), MPFR_RNDN);
    result = ToExtended(rounded.get(), ternary);
    return true;
}

void IrrationalRoots(const Equation& equation, ExactRoots& roots) {
    bool haveX1 = false;
    bool haveX2 = false;
    for (mpfr_prec_t precision = kStartPrecision; !(haveX1 && haveX2); precision *= 2) {
        Real x1(precision);
        Real x2(precision);
        Approximate(equation, precision, x1, x2);
        haveX1 = haveX1 || TryRound(x1, precision, roots.x1);
        haveX2 = haveX2 || TryRound(x2, precision, roots.x2);
    }
}

std::optional<ExactRoots> Solve(const Decimal& a, const Decimal& b, const Decimal& c) {
    if (mpz_sgn(a.digits.get()) == 0) {
        return std::nullopt;
    }
    Equation equation;
    ToCommonScale({&a, &b, &c}, equation);
    ExactRoots roots;
    const int sign = mpz_sgn(equation.D.get());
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
        if (mpz_perfect_square_p(equation.D.get())) {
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
