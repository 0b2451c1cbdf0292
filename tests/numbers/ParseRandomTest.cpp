// Reading many generated texts, compared bit for bit with the MPFR model of
// the accumulator and the scaling: long digit strings that round at every
// step, exponents over the whole range, overflow near 10^4932 and gradual
// underflow down to the denormals.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "NumberTextFixture.h"
#include "StepwiseModel.h"

namespace {

constexpr int kCases = 30000;

struct GeneratedText {
    NumberParts parts;
    std::string text;
    char separator;
};

std::string Digits(std::mt19937_64& random, int count) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + digit(random));
    return digits;
}

// The draws share one generator, so adding, removing or moving one changes the texts that follow
// for the same seed.
GeneratedText Generate(std::mt19937_64& random) {
    std::uniform_int_distribution<int> length(0, 30);
    std::uniform_int_distribution<int> blanks(0, 2);
    std::uniform_int_distribution<int> anyExponent(-4999, 4999);
    std::uniform_int_distribution<int> magnitude(-4975, 4945);
    std::uniform_int_distribution<int> leadingZeros(0, 3);

    GeneratedText g;
    g.separator = (random() & 1) != 0 ? ',' : '.';
    NumberParts& p = g.parts;
    p.negative = (random() & 1) != 0;
    p.integerDigits = Digits(random, length(random));
    // Without integer digits the separator is forced: "," and ",E5" read as zero, but "E5" or
    // blanks alone would be rejected although the model has a value for them.
    const bool separator = p.integerDigits.empty() || (random() & 1) != 0;
    if (separator) p.fractionDigits = Digits(random, length(random));
    const int size = static_cast<int>(p.integerDigits.size());
    // Any exponent, any magnitude, or a magnitude at one of the two ends.
    const int mode = static_cast<int>(random() % 3);
    const int target = mode == 1 ? magnitude(random) : ((random() & 1) != 0 ? 4933 : -4951);
    // Subtracting the number of integer digits puts the value near 10^target, and the draw from
    // blanks shifts it by -1 to 1. With target 4933, ten digits and a draw of 1 the exponent is
    // 4923, so a number without a leading zero lies between 10^4932 and 10^4933, around the
    // overflow limit. The clamp keeps the exponent readable: target -4975 with 30 digits and a
    // draw of 0 would give -5006.
    p.exponent = mode == 0 ? anyExponent(random)
                           : std::clamp(target + blanks(random) - 1 - size, -4999, 4999);

    g.text = std::string(blanks(random), ' ');
    if (p.negative) {
        g.text += '-';
    } else if ((random() & 3) == 0) {
        g.text += '+';
    }
    g.text += p.integerDigits;
    if (separator) g.text += g.separator + p.fractionDigits;
    if (p.exponent != 0 || (random() & 3) == 0) {
        g.text += (random() & 1) != 0 ? 'E' : 'e';
        if (p.exponent < 0) {
            g.text += '-';
        } else if ((random() & 1) != 0) {
            g.text += '+';
        }
        g.text += std::string(leadingZeros(random), '0');
        // A zero exponent adds no digit of its own, so the part may be just "E", "E+" or up to
        // three zeros, which all mean 0.
        if (p.exponent != 0) g.text += std::to_string(p.exponent < 0 ? -p.exponent : p.exponent);
    }
    g.text += std::string(blanks(random), ' ');
    return g;
}

TEST_F(NumberTextTest, ParseAgreesWithTheModel) {
    // The engine's sequence is fixed by the standard but the distributions' algorithm is not, so
    // the texts can differ between standard libraries.
    std::mt19937_64 random(4999);
    int rejected = 0;
    int denormal = 0;
    for (int i = 0; i < kCases; ++i) {
        const GeneratedText g = Generate(random);
        SetDecimalSeparator(g.separator);
        const std::optional<Extended> expected = ModelParse(g.parts);
        if (!expected) {
            ++rejected;
            ASSERT_THROW(ParseNumberText(g.text), EConvertError) << "\"" << g.text << "\"";
            continue;
        }
        const ExtendedFields f = FieldsOf(*expected);
        // A zero has the biased exponent 0 as well, so the significand tells a denormal from a
        // complete underflow.
        if (f.biasedExponent == 0 && f.significand != 0) ++denormal;
        Extended actual = 0;
        ASSERT_NO_THROW(actual = ParseNumberText(g.text)) << "\"" << g.text << "\"";
        // Comparing bits also checks the sign of a zero, which == would ignore.
        ASSERT_EQ(BitString(actual), BitString(*expected)) << "\"" << g.text << "\"";
    }
    // The generator reaches both ends of the range.
    EXPECT_GT(rejected, kCases / 20);
    // With 30000 cases this asks for more than 750 denormals, and the line before for more than
    // 1500 rejections.
    EXPECT_GT(denormal, kCases / 40);
}

// Field-sized texts: up to 40 digits and scales within one small-table step,
// around 2^64 where the accumulator starts to round, and ties at the
// accumulator and at the scaling.
NumberParts FieldSized(std::mt19937_64& random) {
    std::uniform_int_distribution<int> length(0, 40);
    // At most 40 integer digits times 10^45 stays below 10^85, far from overflow, which is why the
    // test can demand a value from the model for each text.
    std::uniform_int_distribution<int> exponent(-45, 45);
    NumberParts p;
    p.negative = (random() & 1) != 0;
    p.integerDigits = Digits(random, length(random));
    p.fractionDigits = Digits(random, (random() & 1) != 0 ? length(random) : 0);
    // TextOf would otherwise write an empty text or a bare exponent, and both are rejected.
    if (p.integerDigits.empty() && p.fractionDigits.empty()) p.integerDigits.push_back('0');
    p.exponent = exponent(random);
    return p;
}

std::string TextOf(const NumberParts& p) {
    std::string text = p.negative ? "-" : "";
    text += p.integerDigits;
    if (!p.fractionDigits.empty()) {
        text += ',';
        text += p.fractionDigits;
    }
    if (p.exponent != 0) {
        text += 'E';
        // to_string writes the minus itself, so no sign is added here.
        text += std::to_string(p.exponent);
    }
    return text;
}

TEST_F(NumberTextTest, ParseAgreesWithTheModelForFieldSizedTexts) {
    std::vector<NumberParts> cases;
    // Above 2^64 the 64-bit significand steps by 2. 2^64 + 1, ending in 617, is a tie and goes
    // down to 2^64; 2^64 + 3, ending in 619, is a tie and goes up to 2^64 + 4, where the
    // significand is even.
    for (const char* digits :
         {"18446744073709551615", "18446744073709551616", "18446744073709551617",
          "18446744073709551619", "36893488147419103235", "9223372036854775810",
          "9223372036854775814", "99999999999999999999999"}) {
        for (int exponent : {0, 1, -1, 7, -7, 31, -31, 32, -32}) {
            cases.push_back({false, digits, "", exponent});
        }
    }
    std::mt19937_64 random(2718);
    for (int i = 0; i < kCases; ++i) cases.push_back(FieldSized(random));
    for (const NumberParts& parts : cases) {
        const std::string text = TextOf(parts);
        const std::optional<Extended> expected = ModelParse(parts);
        ASSERT_TRUE(expected.has_value()) << "\"" << text << "\"";
        Extended actual = 0;
        ASSERT_NO_THROW(actual = ParseNumberText(text)) << "\"" << text << "\"";
        ASSERT_EQ(BitString(actual), BitString(*expected)) << "\"" << text << "\"";
    }
}

}  // namespace
