/*
 * Checks the arithmetic that reports floating-point faults as exceptions. RoundToDouble narrows an
 * Extended and throws when the result leaves the double range; CheckedDivide throws on a zero
 * divisor. Each test starts from a reset floating-point state, and the last one disturbs that
 * state on purpose to see that a fault restores it.
 */
#include "solver/CheckedArithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "numbers/ErrorKinds.h"
#include "numbers/X87.h"
#include "numbers/FloatingPointSetting.h"

namespace {

class CheckedArithmeticTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFloatingPointState(); }
};

// The bound where rounding to nearest leaves the double range.
const Extended kBound = 0x1p1024L - 0x1p970L;
// DBL_MAX is 2^1024 - 2^971, so kBound lies exactly half a step above it, and that tie would round
// to even, up to 2^1024. The next Extended below still rounds down to DBL_MAX.
const Extended kJustBelowBound = std::nextafter(kBound, Extended{0});

TEST_F(CheckedArithmeticTest, RoundsToDoubleInsideTheRange) {
    struct Case {
        Extended value;
        double expected;
    };
    // Near zero the step is 2^-1074: 1.5 * 2^-1075 is three quarters of it and rounds up, while
    // 2^-1075 is exactly half.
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
        // Compared separately because -0.0 == 0.0, so the check above would miss a lost sign.
        EXPECT_EQ(std::signbit(rounded), std::signbit(c.expected));
    }
}

TEST_F(CheckedArithmeticTest, OverflowsAtTheBoundOfEitherSign) {
    for (const Extended value : {kBound, -kBound, 1e400L, -1e4000L, 0x1p1024L}) {
        EXPECT_THROW(RoundToDouble(value), EOverflow);
    }
}

TEST_F(CheckedArithmeticTest, DivisionFaultsOnlyOnAZeroDivisor) {
    EXPECT_EQ(CheckedDivide(1, 3), 1.0L / 3.0L);
    EXPECT_EQ(CheckedDivide(1, 0x1p-1074L), 0x1p1074L);  // beyond double range, no fault
    EXPECT_THROW(CheckedDivide(2, 0.0L), EZeroDivide);
    EXPECT_THROW(CheckedDivide(-2, -0.0L), EZeroDivide);
    // Zero divided by zero has no defined result and is an invalid operation, not a division by
    // zero, whatever the signs.
    EXPECT_THROW(CheckedDivide(0.0L, 0.0L), EInvalidOp);
    EXPECT_THROW(CheckedDivide(-0.0L, 0.0L), EInvalidOp);
}

TEST_F(CheckedArithmeticTest, FaultMessagesAreTheFixedTexts) {
    try {
        RoundToDouble(1e400L);
        FAIL();
    } catch (const EMathError& error) {
        // The three faults are caught through different base classes, so this test also depends on
        // how the error types derive from each other.
        EXPECT_EQ(error.Message(), "Floating point overflow");
    }
    try {
        CheckedDivide(1, 0);
        FAIL();
    } catch (const EExternal& error) {
        EXPECT_EQ(error.Message(), "Floating point division by zero");
    }
    try {
        CheckedDivide(0, 0);
        FAIL();
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Invalid floating point operation");
    }
}

TEST_F(CheckedArithmeticTest, AFaultLeavesTheStartingState) {
    // Dirty the unit first: another control word and pending flags.
    x87::LoadControlWord(0x0F7F);
    // Volatile makes the multiplication happen at run time. The product, 2^-32800, is far below
    // the Extended range, so it underflows and leaves flags set.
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
