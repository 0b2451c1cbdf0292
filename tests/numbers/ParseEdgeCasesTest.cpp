// Reading particular texts: what is accepted, the exact bits it gives, what
// is rejected, and the message of the rejection.

#include <ostream>
#include <string>

#include "NumberTextFixture.h"

namespace {

// BitString gives four hex digits, a colon and sixteen more, so no result can equal this word and
// one string comparison covers both outcomes.
constexpr const char* kInvalid = "invalid";

struct ParseCase {
    const char* name;
    // A std::string and not a C string, because the TrailingNul row holds a NUL that counts as its
    // second character.
    std::string text;
    char separator;
    // Sign and biased exponent, colon, significand (see BitString), or kInvalid.
    const char* result;
};

// GoogleTest finds this overload through the namespace of ParseCase, so the two must stay
// together. Printable keeps control bytes visible and cuts a text such as the 5203 characters of
// kManyZeros to 24.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << "\"" << Printable(c.text) << "\" with '" << c.separator << "'";
}

// This is 10^-5201, made by the digits alone without an exponent part, and it too rounds to zero.
const std::string kManyZeros = "0," + std::string(5200, '0') + "1";
// 1 x 10^scale with scale = -4999 minus the 120 fraction digits of "0," and
// 119 + k zeros and a 1: -5119 (the last scale the tables divide by), -5120
// (the lowest scale, +0 without a table) and -5121. Each is far below half
// the smallest denormal (about 1.8 x 10^-4951), so the nearest value, and
// the text's, is a zero of the text's sign.
std::string AtTheLowestScale(const char* sign, int k) {
    // append returns a reference to the temporary string; returning by value copies the text
    // before the temporary is gone.
    return std::string(sign)
        .append("0,")
        .append(static_cast<std::size_t>(119 + k), '0')
        .append("1E-4999");
}

// The bits can be worked out by hand: 2500 is 9C4 in hex, twelve bits long, so the exponent is
// 3FFF + 11 = 400A, with the sign C00A, and the significand is 9C4 moved to the top,
// 9C40000000000000. The rows also fix the limit of the written exponent: 1E-4999 is accepted and
// rounds to zero, 1E-5000 is rejected, and leading zeros do not count, so 1E0000500 equals 1E0500.
const ParseCase kParseCases[] = {
    {"One", "1", ',', "3FFF:8000000000000000"},
    {"LeadingZeros", "007", ',', "4001:E000000000000000"},
    {"BlanksSignAndExponent", "  -2,5e3  ", ',', "C00A:9C40000000000000"},
    {"PlusAndOnlyAFraction", "+,5", ',', "3FFE:8000000000000000"},
    {"SeparatorAtTheEnd", "5,", ',', "4001:A000000000000000"},
    {"SeparatorAlone", ",", ',', "0000:0000000000000000"},
    {"MinusAndSeparator", "-,", ',', "8000:0000000000000000"},
    {"NegativeZero", "-0", ',', "8000:0000000000000000"},
    {"NegativeZeroWithExponent", "-0E5", ',', "8000:0000000000000000"},
    {"SeparatorAndExponent", ",E5", ',', "0000:0000000000000000"},
    {"SeparatorBeforeTheExponent", "1,E2", ',', "4005:C800000000000000"},
    {"ExponentWithoutDigits", "1E", ',', "3FFF:8000000000000000"},
    {"ExponentWithPlusWithoutDigits", "1e+", ',', "3FFF:8000000000000000"},
    {"ExponentWithMinusWithoutDigits", "1E-", ',', "3FFF:8000000000000000"},
    {"PointAsTheSeparator", "2.5", '.', "4000:A000000000000000"},
    {"OneTenth", "0,1", ',', "3FFB:CCCCCCCCCCCCCCCD"},
    {"TenToTheMinus60", "1E-60", ',', "3F37:CDB02555653131B7"},
    {"TwentyThreeDigits", "12345678901234567890123", ',', "4048:A750AD939D9C5091"},
    {"ExponentWithALeadingZero", "1E0500", ',', "467B:F9B2FF649B8695D7"},
    {"ExponentWithLeadingZeros", "1E0000500", ',', "467B:F9B2FF649B8695D7"},
    {"LargestPowerOfTen", "1E4932", ',', "7FFE:D72CB2A95C7EF6CD"},
    {"UnderflowToZero", "1E-4999", ',', "0000:0000000000000000"},
    {"UnderflowToNegativeZero", "-1E-4999", ',', "8000:0000000000000000"},
    {"ManyZerosBeforeTheDigit", kManyZeros, ',', "0000:0000000000000000"},
    {"ScaleAboveTheLowest", AtTheLowestScale("", 0), ',', "0000:0000000000000000"},
    {"ScaleAtTheLowest", AtTheLowestScale("", 1), ',', "0000:0000000000000000"},
    {"NegativeScaleAtTheLowest", AtTheLowestScale("-", 1), ',', "8000:0000000000000000"},
    {"ScaleBelowTheLowest", AtTheLowestScale("", 2), ',', "0000:0000000000000000"},
    {"ExponentAlone", "E5", ',', kInvalid},
    {"Empty", "", ',', kInvalid},
    {"Blank", " ", ',', kInvalid},
    {"PlusAlone", "+", ',', kInvalid},
    {"MinusAlone", "-", ',', kInvalid},
    {"TwoSigns", "+-1", ',', kInvalid},
    {"PointWhereTheCommaSeparates", "1.5", ',', kInvalid},
    {"PointAsThousandsSeparator", "1.000", ',', kInvalid},
    {"CommaWhereThePointSeparates", "1,5", '.', kInvalid},
    {"CommaAsThousandsSeparator", "1,000", '.', kInvalid},
    {"BlankAmongTheDigits", "1 000", ',', kInvalid},
    {"TwoSeparators", "1,2,3", ',', kInvalid},
    {"BlankAfterTheSign", "- 5", ',', kInvalid},
    {"BlankBeforeTheExponent", "5 E5", ',', kInvalid},
    {"BlankAfterTheE", "5E 5", ',', kInvalid},
    {"TwoExponentSigns", "1E--5", ',', kInvalid},
    {"LeadingTab", "\t1", ',', kInvalid},
    {"TrailingTab", "1\t", ',', kInvalid},
    {"TrailingLineBreak", "1\n", ',', kInvalid},
    {"TrailingNoBreakSpace", "1\xC2\xA0", ',', kInvalid},  // a no-break space
    {"MinusSignCharacter",
     "\xE2\x88\x92"
     "5",
     ',', kInvalid},  // a minus sign that is not the hyphen
    {"TrailingNul", std::string("1\0", 2), ',', kInvalid},
    {"Overflow", "1E4933", ',', kInvalid},
    {"NegativeOverflow", "-1E4933", ',', kInvalid},
    {"OverflowWrittenOut", "1" + std::string(4933, '0'), ',', kInvalid},
    {"ExponentFarTooLarge", "1E5000", ',', kInvalid},
    {"FiveDigitExponent", "1E12345", ',', kInvalid},
    {"ExponentFarTooSmall", "1E-5000", ',', kInvalid},
};

class ParseEdgeCases : public NumberTextTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseEdgeCases, GivesTheExpectedBitsOrRejects) {
    const ParseCase& c = GetParam();
    // Has to come after the fixture's SetUp, which sets ','. That SetUp runs again before the next
    // test of the fixture, so a '.' from this row does not reach it.
    SetDecimalSeparator(c.separator);
    std::string result;
    try {
        // Only an EConvertError counts as a rejection; an exception of another type leaves the
        // body and fails the test.
        result = BitString(ParseNumberText(c.text));
    } catch (const EConvertError&) {
        result = kInvalid;
    }
    // result is a std::string, so this compares the characters and not two pointers.
    EXPECT_EQ(result, c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseEdgeCases, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct MessageCase {
    std::string text;
    std::string message;
};

// The row with %s, %d and %n would come out changed if the text were ever used as a format string,
// and " 1 2 " shows that the blanks are quoted too. An overflow gets the same message as a text
// that is no number.
const MessageCase kMessageCases[] = {
    {"abc", "'abc' is not a valid floating point value"},
    {" ", "' ' is not a valid floating point value"},
    {"", "'' is not a valid floating point value"},
    {" 1 2 ", "' 1 2 ' is not a valid floating point value"},
    {"%s'%d%n", "'%s'%d%n' is not a valid floating point value"},
    {"1E4933", "'1E4933' is not a valid floating point value"},
};

TEST_F(NumberTextTest, RejectionQuotesAndKeepsTheTextUnchanged) {
    for (const MessageCase& c : kMessageCases) {
        try {
            ParseNumberText(c.text);
            // Reached only when nothing was thrown. It records the failure without ending the
            // test, so the remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.message);
            EXPECT_EQ(error.FieldText(), c.text);
            EXPECT_STREQ(error.ClassName(), "EConvertError");
        }
    }
}

TEST_F(NumberTextTest, ReadingFollowsASeparatorChange) {
    // 2.5 is exact in binary, so comparing for equality needs no tolerance.
    EXPECT_EQ(ParseNumberText("2,5"), Extended(2.5));
    // The number keeps no trace of the trailing zero, so "2,50" comes back as "2,5".
    EXPECT_EQ(FormatNumberText(ParseNumberText("2,50")), "2,5");
    SetDecimalSeparator('.');
    EXPECT_THROW(ParseNumberText("2,5"), EConvertError);
    EXPECT_EQ(ParseNumberText("2.5"), Extended(2.5));
    EXPECT_EQ(FormatNumberText(ParseNumberText("2.50")), "2.5");
}

}  // namespace
