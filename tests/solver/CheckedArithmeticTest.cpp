#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>

#include "numbers/ErrorKinds.h"
#include "numbers/FloatingPointSetting.h"
#include "numbers/X87.h"
#include "solver/CheckedArithmetic.h"

namespace {

class CheckedArithmeticTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetFloatingPointState(); }
};

// The bound where rounding to nearest leaves the double range.
const Extended kBound = 0x1p1024L - 0x1p970L;
const Extended kJustBelowBound = std::nextafter(kBound, Extended{0});

TEST_F(CheckedArithmeticTest, RoundsToDoubleInsideTheRange) {
    struct Case {
        Extended value;
        double expected;
    };
    const Case cases[] = {
        {1, 1.0},
        {-2.5L, -2.5},
        {kJustBelowBound, DBL_MAX},
        {-kJustBelowBound, -DBL_MAX},
        {0x1p-1074L, 0x1p-1074},  // smallest subnormal double
        {0x1p-1075L * 1.5L, 0x1p-1074},
        {0x1p-1075L, 0.0},  // the tie goes to even: zero
        {-0x1p-1075L, -0.0},
        {1e-400L, 0.0},
        {0.1L, 0.1},  // rounded once, to nearest
    };
    for (const Case& c : cases) {
        const double rounded = RoundToDouble(c.value);
        EXPECT_EQ(rounded, c.expected) << static_cast<double>(c.value);
        EXPECT_EQ(std::signbit(rounded), std::signbit(c.expected));
    }
}

TEST_F(CheckedArithmeticTest, DividesWithOneRoundingAndNoFaultBeyondTheDoubleRange) {
    // 1/3 = 0.0101...b: the 64 bits from the leading one are 1010...10
    // (0xAAAAAAAAAAAAAAAA) at 2^-2, and the rest, 0.1010...b = 2/3 of the last
    // place, rounds them up. 2^-2 has the biased exponent 16383 - 2 = 0x3FFD.
    EXPECT_EQ(CheckedDivide(1, 3), ExtendedFromFields(false, 0x3FFD, 0xAAAAAAAAAAAAAAAB));
    EXPECT_EQ(CheckedDivide(-1, 3), ExtendedFromFields(true, 0x3FFD, 0xAAAAAAAAAAAAAAAB));
    EXPECT_EQ(CheckedDivide(1, 0x1p-1074L), 0x1p1074L);
}

// Every fault of the two operations: the kind it raises and its fixed text.
struct Fault {
    const char* name;
    void (*run)();
    const char* kind;
    const char* message;
};

void PrintTo(const Fault& fault, std::ostream* os) {
    *os << fault.name;
}

constexpr const char* kOverflow = "Floating point overflow";
constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kInvalidOp = "Invalid floating point operation";

const Fault kFaults[] = {
    {"RoundingTheBound", [] { RoundToDouble(kBound); }, "EOverflow", kOverflow},
    {"RoundingTheNegativeBound", [] { RoundToDouble(-kBound); }, "EOverflow", kOverflow},
    {"Rounding1E400", [] { RoundToDouble(1e400L); }, "EOverflow", kOverflow},
    {"RoundingMinus1E4000", [] { RoundToDouble(-1e4000L); }, "EOverflow", kOverflow},
    {"Rounding2To1024", [] { RoundToDouble(0x1p1024L); }, "EOverflow", kOverflow},
    {"OneByZero", [] { CheckedDivide(1, 0.0L); }, "EZeroDivide", kZeroDivide},
    {"MinusTwoByMinusZero", [] { CheckedDivide(-2, -0.0L); }, "EZeroDivide", kZeroDivide},
    {"ZeroByZero", [] { CheckedDivide(0.0L, 0.0L); }, "EInvalidOp", kInvalidOp},
    {"MinusZeroByZero", [] { CheckedDivide(-0.0L, 0.0L); }, "EInvalidOp", kInvalidOp},
};

class ArithmeticFaultTest : public CheckedArithmeticTest,
                            public ::testing::WithParamInterface<Fault> {};

TEST_P(ArithmeticFaultTest, RaisesItsKindWithTheFixedText) {
    const Fault& fault = GetParam();
    try {
        fault.run();
        ADD_FAILURE() << "no fault";
    } catch (const EMathError& error) {
        EXPECT_STREQ(error.ClassName(), fault.kind);
        EXPECT_EQ(error.Message(), fault.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ArithmeticFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckedArithmeticTest, AFaultLeavesTheStartingState) {
    // Dirty the unit first: another control word and pending flags.
    x87::LoadControlWord(0x0F7F);
    volatile Extended tiny = 0x1p-16400L;
    volatile Extended product = tiny * tiny;
    (void)product;
    ASSERT_NE(x87::ExceptionFlags(), 0);

    EXPECT_THROW(RoundToDouble(1e400L), EOverflow);
    // Bit 6 is reserved and always reads back as 1.
    EXPECT_EQ(x87::ControlWord() & ~0x40, x87::kAllMaskedControl);
    EXPECT_EQ(x87::ExceptionFlags(), 0);
}

}  // namespace
