// A decimal of up to 15 significant digits, written the way the program
// writes numbers, is read and written again unchanged, with either separator.

#include <random>
#include <string>

#include "NumberTextFixture.h"
#include "StepwiseModel.h"

namespace {

constexpr int kCases = 20000;

// The first and last digits are never zero, since the writer drops trailing zeros and a leading
// zero would shift the exponent. With n = 1 the single digit meets both conditions.
std::string ShortDecimal(std::mt19937_64& random) {
    std::uniform_int_distribution<int> length(1, 15);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> nonZero(1, 9);
    const int n = length(random);
    std::string digits;
    for (int i = 0; i < n; ++i) {
        digits += static_cast<char>('0' + (i == 0 || i == n - 1 ? nonZero(random) : digit(random)));
    }
    return digits;
}

TEST_F(NumberTextTest, ShortDecimalsSurviveReadingAndWriting) {
    std::mt19937_64 random(15);
    std::uniform_int_distribution<int> nearOne(-6, 18);
    std::uniform_int_distribution<int> anywhere(-4900, 4900);
    for (int i = 0; i < kCases; ++i) {
        // Bits 0 and 1 of i pick separator and exponent range independently, so each of the four
        // pairings gets 5000 cases. The near range straddles -3 and 15, where ModelLayout changes
        // notation.
        const char separator = (i & 1) != 0 ? ',' : '.';
        const int exponent = (i & 2) != 0 ? nearOne(random) : anywhere(random);
        const std::string text =
            ModelLayout((random() & 1) != 0, ShortDecimal(random), exponent, separator);
        SetDecimalSeparator(separator);
        ASSERT_EQ(FormatNumberText(ParseNumberText(text)), text);
    }
}

}  // namespace
