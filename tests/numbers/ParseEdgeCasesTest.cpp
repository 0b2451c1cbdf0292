// Reading particular texts: what is accepted, the exact bits it gives, what
// is rejected, and the message of the rejection.

#include <ostream>
#include <string>

#include "NumberTextFixture.h"

namespace {

// Cannot be mistaken for a result, because BitString gives four hex digits, a colon and sixteen
// more.
constexpr const char* kInvalid = "invalid";

// One text, the separator in force while it is read, and the outcome. Comparing bits instead of
// values tells -0 from 0 and shows an error in the last place.
struct ParseCase {
    // A std::string and not a C string, so that a text can contain a zero byte, as one row does.
    std::string text;
    char separator;
    // Sign and biased exponent, colon, significand (see BitString), or kInvalid.
    const char* result;
};

// The rows have no labels, so this output is what identifies one; Printable keeps control bytes
// visible and the very long texts short.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << "\"" << Printable(c.text) << "\" with '" << c.separator << "'";
}

// Must stay above the table, which copies it during initialization in order of definition. The
// value is 10^-5201, far below the smallest denormal, and is expected to read as zero.
const std::string kManyZeros = "0," + std::string(5200, '0') + "1";

// As an example, C00A:9C40000000000000 is the sign bit plus exponent 400A, which is 2^11, times
// 40000 / 32768, so -2500. The exponent rows mark two different limits: 1E4933 is too large for
// the format, while 1E-4999 gives zero and 1E-5000 is rejected. A missing exponent after E counts
// as zero, but a missing mantissa is invalid unless a separator stands there.
const ParseCase kParseCases[] = {
    {"1", ',', "3FFF:8000000000000000"},
    {"007", ',', "4001:E000000000000000"},
    {"  -2,5e3  ", ',', "C00A:9C40000000000000"},
    {"+,5", ',', "3FFE:8000000000000000"},
    {"5,", ',', "4001:A000000000000000"},
    {",", ',', "0000:0000000000000000"},
    {"-,", ',', "8000:0000000000000000"},
    {"-0", ',', "8000:0000000000000000"},
    {"-0E5", ',', "8000:0000000000000000"},
    {",E5", ',', "0000:0000000000000000"},
    {"1,E2", ',', "4005:C800000000000000"},
    {"1E", ',', "3FFF:8000000000000000"},
    {"1e+", ',', "3FFF:8000000000000000"},
    {"1E-", ',', "3FFF:8000000000000000"},
    {"2.5", '.', "4000:A000000000000000"},
    {"0,1", ',', "3FFB:CCCCCCCCCCCCCCCD"},
    {"1E-60", ',', "3F37:CDB02555653131B7"},
    {"12345678901234567890123", ',', "4048:A750AD939D9C5091"},
    {"1E0500", ',', "467B:F9B2FF649B8695D7"},
    {"1E0000500", ',', "467B:F9B2FF649B8695D7"},
    {"1E4932", ',', "7FFE:D72CB2A95C7EF6CD"},
    {"1E-4999", ',', "0000:0000000000000000"},
    {"-1E-4999", ',', "8000:0000000000000000"},
    {kManyZeros, ',', "0000:0000000000000000"},
    {"E5", ',', kInvalid},
    {"", ',', kInvalid},
    {" ", ',', kInvalid},
    {"+", ',', kInvalid},
    {"-", ',', kInvalid},
    {"+-1", ',', kInvalid},
    {"1.5", ',', kInvalid},
    {"1.000", ',', kInvalid},
    {"1,5", '.', kInvalid},
    {"1,000", '.', kInvalid},
    {"1 000", ',', kInvalid},
    {"1,2,3", ',', kInvalid},
    {"- 5", ',', kInvalid},
    {"5 E5", ',', kInvalid},
    {"5E 5", ',', kInvalid},
    {"1E--5", ',', kInvalid},
    {"\t1", ',', kInvalid},
    {"1\t", ',', kInvalid},
    {"1\n", ',', kInvalid},
    {"1\xC2\xA0", ',', kInvalid},  // a no-break space
    {"\xE2\x88\x92"
     "5",
     ',', kInvalid},  // a minus sign that is not the hyphen
    {std::string("1\0", 2), ',', kInvalid},
    {"1E4933", ',', kInvalid},
    {"-1E4933", ',', kInvalid},
    {"1" + std::string(4933, '0'), ',', kInvalid},
    {"1E5000", ',', kInvalid},
    {"1E12345", ',', kInvalid},
    {"1E-5000", ',', kInvalid},
};

class ParseEdgeCases : public NumberTextTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseEdgeCases, GivesTheExpectedBitsOrRejects) {
    const ParseCase& c = GetParam();
    // Replaces the comma from SetUp, and has to come before the text is read.
    SetDecimalSeparator(c.separator);
    std::string result;
    // Only EConvertError counts as a rejection; another exception type would escape and fail the
    // test.
    try {
        result = BitString(ParseNumberText(c.text));
    } catch (const EConvertError&) {
        result = kInvalid;
    }
    EXPECT_EQ(result, c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseEdgeCases, ::testing::ValuesIn(kParseCases));

struct MessageCase {
    std::string text;
    std::string message;
};

// The text with percent signs would come out altered if it were ever used as a format string, and
// the blanks in ' 1 2 ' show that the message quotes the text before trimming.
const MessageCase kMessageCases[] = {
    {"abc", "'abc' is not a valid floating point value"},
    {" ", "' ' is not a valid floating point value"},
    {"", "'' is not a valid floating point value"},
    {" 1 2 ", "' 1 2 ' is not a valid floating point value"},
    {"%s'%d%n", "'%s'%d%n' is not a valid floating point value"},
    {"1E4933", "'1E4933' is not a valid floating point value"},
};

TEST_F(NumberTextTest, RejectionQuotesTheTextUnchanged) {
    for (const MessageCase& c : kMessageCases) {
        try {
            ParseNumberText(c.text);
            // Reached only if the text was accepted. The failure is not fatal, so the remaining
            // rows are still checked.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.message);
            EXPECT_STREQ(error.ClassName(), "EConvertError");
        }
    }
}

// Reads and writes under both separators in one test, so a setting kept from the first use would
// show. The round trip also drops the trailing zero: 2,50 comes back as 2,5.
TEST_F(NumberTextTest, ReadingFollowsASeparatorChange) {
    EXPECT_EQ(ParseNumberText("2,5"), Extended(2.5));
    EXPECT_EQ(FormatNumberText(ParseNumberText("2,50")), "2,5");
    SetDecimalSeparator('.');
    // After the change the comma is an error; it is not skipped as a grouping mark.
    EXPECT_THROW(ParseNumberText("2,5"), EConvertError);
    EXPECT_EQ(ParseNumberText("2.5"), Extended(2.5));
    EXPECT_EQ(FormatNumberText(ParseNumberText("2.50")), "2.5");
}

}  // namespace
