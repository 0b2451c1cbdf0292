// The written form of particular values: the worked examples and the
// special values, with "," as the separator.

#include <limits>
#include <ostream>
#include <string>

#include "NumberTextFixture.h"
#include "support/TestNames.h"

namespace {

// One row of the table: a label, the number to write and the exact text expected for it.
struct FormatCase {
    // Becomes the test's name through TestNameOf, so two rows may not have labels that give the
    // same name.
    const char* what;
    // A double in the table is widened to this type without change, and so keeps the rounding
    // error it had as a double.
    Extended value;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and shows the label where it would otherwise
// dump the bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.what;
}

// Held as doubles so that the sum in the table is made in 80 bits from operands that carry the
// error of double.
const double kTenth = 0.1;
const double kFifth = 0.2;

// The L suffix matters: 2.5e-310 is subnormal as a double, and its few remaining bits show up as
// 2,50000000000002E-310, while the 80-bit literal gives 2,5E-310. Rounding happens twice, first to
// 18 digits and then half up to 15. The double nearest to 1791681933.408005 lies just below it, at
// about 1791681933.408004999; 18 digits make that 1791681933.40800500, which then goes up to
// 40801. Rounding straight to 15 digits would give 408.
const FormatCase kFormatCases[] = {
    {"one", 1.0L, "1"},
    {"minus three", -3.0L, "-3"},
    {"a half", 0.5L, "0,5"},
    {"hundred", 100.0L, "100"},
    {"negative with fraction", -1234.5L, "-1234,5"},
    {"1/3 in 80 bits", 1.0L / 3.0L, "0,333333333333333"},
    {"1/3 as double", static_cast<double>(1.0L / 3.0L), "0,333333333333333"},
    {"2/3 in 80 bits", 2.0L / 3.0L, "0,666666666666667"},
    {"2/3 as double", static_cast<double>(2.0L / 3.0L), "0,666666666666667"},
    {"0.1 + 0.2 in 80 bits", static_cast<Extended>(kTenth) + static_cast<Extended>(kFifth), "0,3"},
    {"10^14", 1e14L, "100000000000000"},
    {"fifteen nines", 999999999999999.0L, "999999999999999"},
    {"fifteen nines and a half", 999999999999999.5L, "1E15"},
    {"10^15", 1e15L, "1E15"},
    {"10^16", 1e16L, "1E16"},
    {"sixteen digits", 1234567890123456.0L, "1,23456789012346E15"},
    {"eighteen digits", 123456789012345678.0L, "1,23456789012346E17"},
    {"fourteen digits and a half", 12345678901234.5L, "12345678901234,5"},
    {"a tie at the sixteenth digit", 396838360691152.5L, "396838360691153"},
    {"half up after the 18-digit rounding", 1791681933.408005, "1791681933,40801"},
    {"double 0.0001", 0.0001, "0,0001"},
    {"double -0.00012345", -0.00012345, "-0,00012345"},
    {"double 0.00001", 0.00001, "1E-5"},
    {"double 0.000001", 0.000001, "1E-6"},
    {"double 1.5e-7", 1.5e-7, "1,5E-7"},
    {"double 9.99e-206", 9.99e-206, "9,99E-206"},
    {"negative zero", -0.0L, "0"},
    {"double 1e300", 1e300, "1E300"},
    {"subnormal double 2.5e-310", 2.5e-310, "2,50000000000002E-310"},
    {"80-bit 2.5e-310", 2.5e-310L, "2,5E-310"},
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
    // Carry through fifteen nines, and every layout branch around it.
    {"carry to 10^-4", 0.000099999999999999999L, "0,0001"},
    {"carry to 10^-5 stays scientific", 0.0000099999999999999999L, "1E-5"},
    {"scientific just below the fixed range", 0.000012345L, "1,2345E-5"},
    {"fixed with zero padding", 120000.0L, "120000"},
    {"smallest fixed with fifteen digits", 0.000123456789012345L, "0,000123456789012345"},
};

// The base fixture resets the floating-point state and sets the comma before each row, so the rows
// do not depend on their order.
class FormatWorkedExamples : public NumberTextTest,
                             public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatWorkedExamples, WritesTheExpectedText) {
    const FormatCase& c = GetParam();
    // The bits are printed too, because different values can share one text: a double and an
    // 80-bit third both read 0,333333333333333.
    EXPECT_EQ(FormatNumberText(c.value), c.text) << c.what << " (" << BitString(c.value) << ")";
}

// The generator's results must be unique and valid as GoogleTest names, which the labels with
// their spaces and signs are not by themselves.
INSTANTIATE_TEST_SUITE_P(Table, FormatWorkedExamples, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return TestNameOf(info.param.what); });

// The three values put the separator in three places: inside the digits, after the first digit in
// scientific form, and before the padding zeros. The change needs no undoing here, as SetUp sets
// the comma again for the next test.
TEST_F(NumberTextTest, FormatFollowsTheCurrentSeparator) {
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatNumberText(-1234.5L), "-1234.5");
    EXPECT_EQ(FormatNumberText(1.5e-7L), "1.5E-7");
    EXPECT_EQ(FormatNumberText(0.0001L), "0.0001");
}

}  // namespace
