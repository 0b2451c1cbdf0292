// Each table entry is the 80-bit value nearest to the exact power of ten:
// no neighbouring 80-bit value lies closer, checked with exact rationals.

#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "numbers/Extended.h"
#include "numbers/Multiprecision.h"
#include "numbers/PowerTables.h"

namespace {

using multiprecision::Rational;

// significand x 2^exponent, exactly.
void SetScaled(Rational& out, std::uint64_t significand, long exponent) {
    mpz_t integer;
    mpz_init(integer);
    // Imported as one 64-bit word, because GMP's unsigned long setters take only 32 bits on
    // Windows.
    mpz_import(integer, 1, 1, sizeof significand, 0, 0, &significand);
    mpq_set_z(out.get(), integer);
    mpz_clear(integer);
    if (exponent >= 0) {
        mpq_mul_2exp(out.get(), out.get(), static_cast<mp_bitcnt_t>(exponent));
    } else {
        // The bit count is unsigned, so a negative exponent becomes a division by the opposite
        // power.
        mpq_div_2exp(out.get(), out.get(), static_cast<mp_bitcnt_t>(-exponent));
    }
}

void SetPowerOfTen(Rational& out, unsigned long n) {
    mpz_t power;
    mpz_init(power);
    mpz_ui_pow_ui(power, 10, n);
    mpq_set_z(out.get(), power);
    mpz_clear(power);
}

// |a - b| compared with |c - b|.
int CompareDistances(Rational& a, Rational& c, Rational& b) {
    // A negative result means that a lies nearer to b than c does, zero that both are equally far.
    Rational da, dc;
    mpq_sub(da.get(), a.get(), b.get());
    mpq_abs(da.get(), da.get());
    mpq_sub(dc.get(), c.get(), b.get());
    mpq_abs(dc.get(), dc.get());
    return mpq_cmp(da.get(), dc.get());
}

void ExpectNearest(Extended entry, unsigned long n) {
    const ExtendedFields f = FieldsOf(entry);
    ASSERT_FALSE(f.negative);
    // The neighbour steps below rely on a set top bit.
    ASSERT_NE(f.significand >> 63, 0u) << "10^" << n << " is not normal";
    // The significand counts as an integer, hence the 63: 10 is 1.25 x 2^3, so its exponent here
    // is -60.
    const long exponent = static_cast<long>(f.biasedExponent) - kExtendedExponentBias - 63;

    Rational power, value, below, above;
    SetPowerOfTen(power, n);
    SetScaled(value, f.significand, exponent);
    // Below a power of two the spacing halves. For 10^0 the lower neighbour is (2^64 - 1) x 2^-64,
    // not (2^63 - 1) x 2^-63.
    if (f.significand == std::uint64_t{1} << 63) {
        SetScaled(below, ~std::uint64_t{0}, exponent - 1);
    } else {
        SetScaled(below, f.significand - 1, exponent);
    }
    if (f.significand == ~std::uint64_t{0}) {
        SetScaled(above, std::uint64_t{1} << 63, exponent + 1);
    } else {
        SetScaled(above, f.significand + 1, exponent);
    }
    // A power midway between two values belongs to the one with the even significand.
    const bool even = (f.significand & 1) == 0;
    const int toBelow = CompareDistances(value, below, power);
    const int toAbove = CompareDistances(value, above, power);
    EXPECT_TRUE(toBelow < 0 || (toBelow == 0 && even)) << "10^" << n << " lies nearer below";
    EXPECT_TRUE(toAbove < 0 || (toAbove == 0 && even)) << "10^" << n << " lies nearer above";
    // 10^n is 5^n x 2^n, and 5^27 is the last power of five to fit in 64 bits.
    if (n <= 27) {
        EXPECT_EQ(mpq_equal(value.get(), power.get()), 1) << "10^" << n << " should be exact";
    }
}

TEST(PowerTables, EveryEntryIsTheNearest80BitValue) {
    using namespace power_tables;
    for (unsigned long i = 0; i < 32; ++i) ExpectNearest(kSmallPowersOfTen[i], i);
    // Entry 0 holds 10^32 here and 10^512 in the large table, since neither stores 10^0; hence the
    // index shift by one.
    for (unsigned long j = 1; j <= 15; ++j) ExpectNearest(kMiddlePowersOfTen[j - 1], 32 * j);
    for (unsigned long k = 1; k <= 9; ++k) ExpectNearest(kLargePowersOfTen[k - 1], 512 * k);
}

}  // namespace
