// Writing many values, compared with the MPFR model: the 18-digit integer of
// the scaling step and the final text. The values spread over the whole
// exponent range and cluster where the rounding steps decide something: near
// powers of ten, near halves in the 16th digit, and at runs of nines.

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "NumberTextFixture.h"
#include "StepwiseModel.h"
#include "numbers/DecimalForm.h"
#include "numbers/ScaleByPowerOfTen.h"

namespace {

constexpr int kCasesPerKind = 20000;

Extended AnyNormal(std::mt19937_64& random) {
    std::uniform_int_distribution<int> exponent(1, 32766);
    return ExtendedFromFields((random() & 1) != 0, static_cast<std::uint16_t>(exponent(random)),
                              random() | (std::uint64_t{1} << 63));
}

// Fifteen leading digits (sometimes all nines) and a tail that puts the 16th
// digit and beyond on or next to a rounding boundary, times a power of ten.
Extended NearBoundary(std::mt19937_64& random) {
    static const char* const kTails[] = {"5", "4999", "5001", "49", "50", "9999", "0001", ""};
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> tail(0, 7);
    std::uniform_int_distribution<int> power(-4920, 4920);
    const bool nines = (random() & 3) == 0;
    std::string digits(1, nines ? '9' : static_cast<char>('1' + digit(random) % 9));
    while (digits.size() < 15) digits += nines ? '9' : static_cast<char>('0' + digit(random));
    digits += kTails[tail(random)];
    Extended value = 0;
    for (char d : digits) value = value * 10 + (d - '0');
    value = ScaleByPowerOfTen(value, power(random) - static_cast<int>(digits.size()));
    return (random() & 1) != 0 ? -value : value;
}

void ExpectAsModel(Extended value) {
    const ExtendedFields f = FieldsOf(value);
    if (f.biasedExponent == 0 || f.biasedExponent == 32767) return;
    const FormatModel model = ModelFormat(value, ',');
    const Extended magnitude = ExtendedFromFields(false, f.biasedExponent, f.significand);
    const EighteenDigits scaled =
        ScaleToEighteenDigits(magnitude, f.biasedExponent - kExtendedExponentBias);
    ASSERT_EQ(std::to_string(scaled.digits), model.scaledDigits) << BitString(value);
    const std::string text = FormatNumberText(value);
    ASSERT_EQ(text, model.text) << BitString(value);
    ASSERT_LE(text.size(), 23u);
}

TEST_F(NumberTextTest, FormatAgreesWithTheModelAcrossTheRange) {
    std::mt19937_64 random(20261215);
    for (int i = 0; i < kCasesPerKind; ++i) ExpectAsModel(AnyNormal(random));
}

TEST_F(NumberTextTest, FormatAgreesWithTheModelNearRoundingBoundaries) {
    std::mt19937_64 random(4932);
    for (int i = 0; i < kCasesPerKind; ++i) ExpectAsModel(NearBoundary(random));
}

TEST_F(NumberTextTest, FormatAgreesWithTheModelForDoubles) {
    std::mt19937_64 random(1075);
    for (int i = 0; i < kCasesPerKind; ++i) {
        double d;
        const std::uint64_t bits = random();
        static_assert(sizeof d == sizeof bits);
        std::memcpy(&d, &bits, sizeof d);
        ExpectAsModel(static_cast<Extended>(d));
    }
}

}  // namespace
