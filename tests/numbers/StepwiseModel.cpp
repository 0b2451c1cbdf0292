/*
 * Parses and formats 80-bit values with 64-bit MPFR arithmetic, rounding step by step, to give
 * tests an expected result. ModelParse gathers digits into a number, scales it by a power of ten
 * and packs the bits; ModelFormat scales a value to an 18-digit integer, rounds that to 15 digits
 * and passes them to ModelLayout. Both open an ExtendedRange first, because Round and the overflow
 * check rely on limits and flags held in MPFR's global state.
 */
#include "StepwiseModel.h"

#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "numbers/Multiprecision.h"

namespace {

using multiprecision::Integer;
using multiprecision::Real;

constexpr mpfr_prec_t kPrecision = 64;

// The 80-bit exponent range in MPFR's terms (0.1b x 2^e): largest finite
// below 2^16384, smallest denormal 2^-16445.
class ExtendedRange {
  public:
    ExtendedRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
        // MPFR flags are sticky, so an overflow left from earlier work would make ModelParse
        // return nothing.
        mpfr_clear_flags();
    }
    ~ExtendedRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }

  private:
    mpfr_exp_t emin_, emax_;
};

// inexact must come from the operation that just produced x: mpfr_subnormalize uses it to avoid
// rounding twice when a denormal keeps fewer than 64 bits.
void Round(mpfr_ptr x, int inexact) {
    inexact = mpfr_check_range(x, inexact, MPFR_RNDN);
    mpfr_subnormalize(x, inexact, MPFR_RNDN);
}

void NearestPowerOfTen(mpfr_ptr out, unsigned long n) {
    Round(out, mpfr_ui_pow_ui(out, 10, n, MPFR_RNDN));
}

void Scale(mpfr_ptr x, int n) {
    if (n == 0) return;
    // Below this cutoff the largest divisor is 10^4608, which still fits the range, so no division
    // meets an infinite power.
    if (n <= -5120) {
        mpfr_set_zero(x, 1);
        return;
    }
    const unsigned long m = static_cast<unsigned long>(std::abs(n));
    // For n = -1234 the steps are 18, 192 and 1024, applied in that order with a rounding after
    // each.
    const unsigned long steps[] = {m % 32, 32 * ((m / 32) % 16), 512 * (m / 512)};
    Real power(kPrecision);
    for (int s = 0; s < 3; ++s) {
        if (s > 0 && steps[s] == 0) continue;
        NearestPowerOfTen(power.get(), steps[s]);
        Round(x, n > 0 ? mpfr_mul(x, x, power.get(), MPFR_RNDN)
                       : mpfr_div(x, x, power.get(), MPFR_RNDN));
    }
}

void SetExtended(mpfr_ptr out, Extended value) {
    const ExtendedFields f = FieldsOf(value);
    Integer significand;
    mpz_import(significand.get(), 1, 1, sizeof f.significand, 0, 0, &f.significand);
    // Denormals share the exponent of the smallest normal, hence 1 for 0. The 63 treats the
    // significand as an integer: 1.0 is 2^63 x 2^-63.
    const long exponent =
        (f.biasedExponent == 0 ? 1 : f.biasedExponent) - kExtendedExponentBias - 63;
    mpfr_set_z_2exp(out, significand.get(), exponent, MPFR_RNDN);
    if (f.negative) mpfr_neg(out, out, MPFR_RNDN);
}

Extended ToExtended(mpfr_ptr x) {
    const bool negative = mpfr_signbit(x) != 0;
    if (mpfr_zero_p(x)) return ExtendedFromFields(negative, 0, 0);
    Integer significand;
    long exponent = mpfr_get_z_2exp(significand.get(), x);
    mpz_abs(significand.get(), significand.get());
    // Bring the significand to exactly 64 bits.
    const long width = static_cast<long>(mpz_sizeinbase(significand.get(), 2));
    mpz_mul_2exp(significand.get(), significand.get(), static_cast<mp_bitcnt_t>(64 - width));
    exponent -= 64 - width;
    long biased = exponent + 63 + kExtendedExponentBias;
    if (biased <= 0) {
        // Round has already cleared the bits shifted out, so truncating loses nothing. The
        // smallest denormal gives biased = -62, and 2^63 shifted by 63 leaves 1.
        mpz_tdiv_q_2exp(significand.get(), significand.get(), static_cast<mp_bitcnt_t>(1 - biased));
        biased = 0;
    }
    std::uint64_t bits = 0;
    mpz_export(&bits, nullptr, 1, sizeof bits, 0, 0, significand.get());
    return ExtendedFromFields(negative, static_cast<std::uint16_t>(biased), bits);
}

// The sign of y - 10^n. 10^17 and 10^18 do not fit Windows' 32-bit long, so
// not mpfr_cmp_ui; 64 bits hold them exactly.
int CompareWithPowerOfTen(mpfr_srcptr y, unsigned long n) {
    Real power(kPrecision);
    mpfr_ui_pow_ui(power.get(), 10, n, MPFR_RNDN);
    return mpfr_cmp(y, power.get());
}

// Leaves y below 10^18, raising exponent if the estimate was one too low: 10 with exponent 1
// scales to 10^18, becomes 10^17, and exponent ends at 2.
void ScaledInteger(mpfr_ptr y, mpfr_ptr magnitude, int& exponent) {
    mpfr_set(y, magnitude, MPFR_RNDN);
    Scale(y, 18 - exponent);
    mpfr_rint(y, y, MPFR_RNDN);
    if (CompareWithPowerOfTen(y, 18) >= 0) {
        Round(y, mpfr_div_ui(y, y, 10, MPFR_RNDN));
        mpfr_rint(y, y, MPFR_RNDN);
        ++exponent;
    }
}

}  // namespace

// Digits 125 give 12.5 for exponent 2, 12500 for 5, 0.0125 for -1 and 1.25E16 for 17.
std::string ModelLayout(bool negative, const std::string& digits, int exponent, char separator) {
    std::string text = negative ? "-" : "";
    const int n = static_cast<int>(digits.size());
    if (exponent > 15 || exponent < -3) {
        text += digits.substr(0, 1);
        if (n > 1) text += separator + digits.substr(1);
        return text + "E" + std::to_string(exponent - 1);
    }
    if (exponent <= 0) {
        return text + "0" + separator + std::string(-exponent, '0') + digits;
    }
    std::string fixed = digits + std::string(exponent > n ? exponent - n : 0, '0');
    if (n > exponent) fixed.insert(static_cast<std::size_t>(exponent), 1, separator);
    return text + fixed;
}

FormatModel ModelFormat(Extended value, char separator) {
    ExtendedRange range;
    const ExtendedFields f = FieldsOf(value);
    const int e2 = f.biasedExponent - kExtendedExponentBias;
    // The ratio, about 0.30103, turns the binary exponent into a decimal estimate that can be one
    // off either way.
    int exponent = static_cast<int>(std::floor(e2 * 19728.0 / 65536.0)) + 1;

    Real magnitude(kPrecision);
    Real y(kPrecision);
    SetExtended(magnitude.get(), value);
    mpfr_abs(magnitude.get(), magnitude.get(), MPFR_RNDN);
    ScaledInteger(y.get(), magnitude.get(), exponent);
    if (CompareWithPowerOfTen(y.get(), 17) < 0) {
        --exponent;
        // An estimate one too high leaves only 17 digits. Scaling restarts from magnitude because
        // y has already been rounded to an integer.
        ScaledInteger(y.get(), magnitude.get(), exponent);
    }
    Integer scaled;
    mpfr_get_z(scaled.get(), y.get(), MPFR_RNDN);
    FormatModel model;
    char* raw = mpz_get_str(nullptr, 10, scaled.get());
    model.scaledDigits = raw;
    std::free(raw);

    // Half up on the 16th digit: add 500 and drop three digits.
    mpz_add_ui(scaled.get(), scaled.get(), 500);
    mpz_tdiv_q_ui(scaled.get(), scaled.get(), 1000);
    raw = mpz_get_str(nullptr, 10, scaled.get());
    std::string digits = raw;
    std::free(raw);
    if (digits.size() > 15) {  // 10^15: fifteen nines carried over
        digits = "1";
        ++exponent;
    }
    // ModelLayout expects no trailing zeros. The leading digit is nonzero, so the search always
    // finds one to keep.
    digits.erase(digits.find_last_not_of('0') + 1);

    model.text = ModelLayout(f.negative, digits, exponent, separator);
    return model;
}

std::optional<Extended> ModelParse(const NumberParts& parts) {
    ExtendedRange range;
    Real accumulator(kPrecision);
    mpfr_set_zero(accumulator.get(), 1);
    for (char digit : parts.integerDigits + parts.fractionDigits) {
        Round(accumulator.get(), mpfr_mul_ui(accumulator.get(), accumulator.get(), 10, MPFR_RNDN));
        Round(accumulator.get(),
              mpfr_add_ui(accumulator.get(), accumulator.get(), digit - '0', MPFR_RNDN));
    }
    // Fraction digits were gathered as if whole, so their count comes off the exponent: 12.5 is
    // accumulated as 125 and scaled by 10^-1.
    Scale(accumulator.get(), parts.exponent - static_cast<int>(parts.fractionDigits.size()));
    if (mpfr_overflow_p()) return std::nullopt;
    if (parts.negative) mpfr_neg(accumulator.get(), accumulator.get(), MPFR_RNDN);
    return ToExtended(accumulator.get());
}
