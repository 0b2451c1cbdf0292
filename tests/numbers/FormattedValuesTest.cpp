// The written form of particular values, with "," as the separator: everyday
// numbers, the ends of the fixed layout and of fifteen digits, ties and
// carries, the special values and odd bit patterns.

#include <limits>
#include <ostream>
#include <string>

#include "NumberTextFixture.h"
#include "support/TestNames.h"

namespace {

// The rows build their values without long double literals: from doubles, from integers, by 80-bit
// arithmetic or from bit patterns.
struct FormatCase {
    // Serves as test name, as printed parameter and in the failure message; the names made from it
    // must differ from row to row.
    const char* what;
    Extended value;
    // Compared in full, so the separator, the capital E and a missing plus sign in the exponent
    // are all fixed by the table.
    const char* text;
};

// Without this overload, found by argument-dependent lookup, GoogleTest would print the raw bytes
// of the row.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.what;
}

// Each constant is rounded to double before it is widened, so the 80-bit sum starts from inexact
// operands and still has to come out as 0,3.
const double kTenth = 0.1;
const double kFifth = 0.2;

// Extended(x) is exact only where the double x is, as for 0.5, 1e16 or 999999999999999.5. A value
// that needs all 64 bits is a quotient of Extended operands or a pattern from Bits; writing it as
// Extended(2.5e-310) would test the double instead. Zeros and denormals are expected as 0 without
// a sign, and a non-zero exponent with a clear top significand bit as NAN. The two carry rows
// differ in where they land: one rises to 0.1 x 10^-3, the lowest exponent in fixed notation, the
// other to 0.1 x 10^-4, which stays scientific.
const FormatCase kFormatCases[] = {
    {"one", Extended(1), "1"},
    {"minus three", Extended(-3), "-3"},
    {"a half", Extended(0.5), "0,5"},
    {"hundred", Extended(100), "100"},
    {"negative with fraction", Extended(-1234.5), "-1234,5"},
    {"1/3 in 80 bits", Extended(1) / Extended(3), "0,333333333333333"},
    {"1/3 as double", static_cast<double>(Extended(1) / Extended(3)), "0,333333333333333"},
    {"2/3 in 80 bits", Extended(2) / Extended(3), "0,666666666666667"},
    {"2/3 as double", static_cast<double>(Extended(2) / Extended(3)), "0,666666666666667"},
    {"0.1 + 0.2 in 80 bits", static_cast<Extended>(kTenth) + static_cast<Extended>(kFifth), "0,3"},
    {"10^14", Extended(1e14), "100000000000000"},
    {"fifteen nines", Extended(999999999999999), "999999999999999"},
    {"fifteen nines and a half", Extended(999999999999999.5), "1E15"},
    {"10^15", Extended(1e15), "1E15"},
    {"10^16", Extended(1e16), "1E16"},
    {"sixteen digits", Extended(1234567890123456), "1,23456789012346E15"},
    {"eighteen digits", Extended(123456789012345678), "1,23456789012346E17"},
    {"fourteen digits and a half", Extended(12345678901234.5), "12345678901234,5"},
    {"a tie at the sixteenth digit", Extended(396838360691152.5), "396838360691153"},
    {"half up after the 18-digit rounding", 1791681933.408005, "1791681933,40801"},
    {"double 0.0001", 0.0001, "0,0001"},
    {"double -0.00012345", -0.00012345, "-0,00012345"},
    {"double 0.00001", 0.00001, "1E-5"},
    {"double 0.000001", 0.000001, "1E-6"},
    {"double 1.5e-7", 1.5e-7, "1,5E-7"},
    {"double 9.99e-206", 9.99e-206, "9,99E-206"},
    {"negative zero", Extended(-0.0), "0"},
    {"double 1e300", 1e300, "1E300"},
    {"subnormal double 2.5e-310", 2.5e-310, "2,50000000000002E-310"},
    {"80-bit 2.5e-310", Bits(0x3BFA, 0xB8157268FDAE9E4C), "2,5E-310"},
    {"80-bit quotient of doubles", static_cast<Extended>(1e308) / static_cast<Extended>(1e-308),
     "1E616"},
    {"largest finite", std::numeric_limits<Extended>::max(), "1,18973149535723E4932"},
    {"smallest normal", std::numeric_limits<Extended>::min(), "3,36210314311209E-4932"},
    {"double 0.00009999", 0.00009999, "9,999E-5"},
    {"positive infinity", std::numeric_limits<Extended>::infinity(), "INF"},
    {"negative infinity", -std::numeric_limits<Extended>::infinity(), "-INF"},
    {"quiet NaN", std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
    {"negative NaN", -std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
    {"signalling NaN", std::numeric_limits<Extended>::signaling_NaN(), "NAN"},
    // Bit patterns at the edges.
    {"positive zero", Bits(0x0000, 0), "0"},
    {"smallest denormal", Bits(0x0000, 1), "0"},
    {"largest negative denormal", Bits(0x8000, 0x7FFFFFFFFFFFFFFF), "0"},
    {"pseudo-denormal", Bits(0x0000, 0x8000000000000000), "0"},
    {"unnormal", Bits(0x3FFF, 0x4000000000000000), "NAN"},
    {"pseudo-infinity", Bits(0x7FFF, 0), "NAN"},
    {"pseudo-NaN", Bits(0xFFFF, 0x4000000000000000), "NAN"},
    {"longest text", -Bits(0x0001, 0xFFFFFFFFFFFFFFFF), "-6,72420628622419E-4932"},
    // Carry through fifteen nines, and every layout branch around it. The
    // patterns are the 80-bit values nearest to 0.000099999999999999999,
    // 0.0000099999999999999999, 0.000012345 and 0.000123456789012345; the one
    // above nearest to 2.5e-310.
    {"carry to 10^-4", Bits(0x3FF1, 0xD1B71758E2196495), "0,0001"},
    {"carry to 10^-5 stays scientific", Bits(0x3FEE, 0xA7C5AC471B4783AA), "1E-5"},
    {"scientific just below the fixed range", Bits(0x3FEE, 0xCF1D5F0B7E386A2A), "1,2345E-5"},
    {"fixed with zero padding", Extended(120000), "120000"},
    {"smallest fixed with fifteen digits", Bits(0x3FF2, 0x81742DF0C05AD9DE),
     "0,000123456789012345"},
};

// Each row runs as its own test on a fresh fixture, with the comma set by SetUp; the expected
// texts rely on that.
class FormattedValues : public NumberTextTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormattedValues, WritesTheExpectedText) {
    const FormatCase& c = GetParam();
    // The bit pattern in the message identifies the value when the label and the decimal text do
    // not, as with the several patterns that give NAN.
    EXPECT_EQ(FormatNumberText(c.value), c.text) << c.what << " (" << BitString(c.value) << ")";
}

// A label cannot be used directly, since GoogleTest does not accept spaces or punctuation in a
// test name.
INSTANTIATE_TEST_SUITE_P(Table, FormattedValues, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return TestNameOf(info.param.what); });

// Covers a separator set after the fixture's own, in the plain, scientific and zero-padded forms.
TEST_F(NumberTextTest, FormatFollowsTheCurrentSeparator) {
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatNumberText(Extended(-1234.5)), "-1234.5");
    EXPECT_EQ(FormatNumberText(Extended(1.5e-7)), "1.5E-7");
    // The double lies slightly above 0.0001, but its first 18 digits are 100000000000000005, and
    // rounding to fifteen removes the 5.
    EXPECT_EQ(FormatNumberText(Extended(0.0001)), "0.0001");
}

}  // namespace
