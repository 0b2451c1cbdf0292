// The checked operations with either backend: their results, every fault
// with its kind and text, and the floating-point state a fault leaves (the
// program's setting, whatever the caller had set). Values are given by their
// fields, so the same table runs on the x87, on the portable backend and on
// the portable copy an x87 build carries for the differential checks.

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "numbers/ErrorKinds.h"
#include "numbers/FloatingPointSetting.h"
#include "solver/CheckedArithmetic.h"

#if defined(__x86_64__)
#include <xmmintrin.h>

#include "numbers/X87.h"
#endif

namespace {

constexpr int kBias = 16383;

// 2^exponent.
Extended PowerOfTwo(int exponent, bool negative = false) {
    return ExtendedFromFields(negative, static_cast<std::uint16_t>(kBias + exponent),
                              std::uint64_t{1} << 63);
}

// The bound where rounding to nearest leaves the double range: 2^1024 - 2^970
// is (2^64 - 2^10) x 2^960, so 64 ones but the last ten at 2^1023.
const Extended kBound = ExtendedFromFields(false, kBias + 1023, 0xFFFFFFFFFFFFFC00);
const Extended kJustBelowBound = ExtendedFromFields(false, kBias + 1023, 0xFFFFFFFFFFFFFBFF);

std::string Pattern(Extended x) {
    const ExtendedFields f = FieldsOf(x);
    char text[24];
    std::snprintf(text, sizeof text, "%04X:%016llX", (f.negative ? 0x8000u : 0u) | f.biasedExponent,
                  static_cast<unsigned long long>(f.significand));
    return text;
}

class CheckedArithmeticTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetFloatingPointState(); }
    void TearDown() override { ResetFloatingPointState(); }
};

TEST_F(CheckedArithmeticTest, RoundsToDoubleInsideTheRange) {
    struct Case {
        Extended value;
        double expected;
    };
    const Case cases[] = {
        {Extended(1.0), 1.0},
        {Extended(-2.5), -2.5},
        // One 80-bit step below the bound rounds down, to the largest double.
        {kJustBelowBound, DBL_MAX},
        {ExtendedFromFields(true, kBias + 1023, 0xFFFFFFFFFFFFFBFF), -DBL_MAX},
        {PowerOfTwo(-1074), 0x1p-1074},  // smallest subnormal double
        {ExtendedFromFields(false, kBias - 1075, 0xC000000000000000), 0x1p-1074},
        {PowerOfTwo(-1075), 0.0},  // the tie goes to even: zero
        {PowerOfTwo(-1075, true), -0.0},
        {PowerOfTwo(-1328), 0.0},  // about 1e-400
        // The 80-bit value nearest 0.1 lies 0.2 of its last place above 0.1
        // and nowhere near a midpoint of doubles: rounded once, to nearest.
        {ExtendedFromFields(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD), 0.1},
    };
    for (const Case& c : cases) {
        const double rounded = RoundToDouble(c.value);
        EXPECT_EQ(rounded, c.expected) << Pattern(c.value);
        EXPECT_EQ(std::signbit(rounded), std::signbit(c.expected)) << Pattern(c.value);
    }
}

TEST_F(CheckedArithmeticTest, DividesWithOneRoundingAndNoFaultBeyondTheDoubleRange) {
    // 1/3 = 0.0101...b: the 64 bits from the leading one are 1010...10
    // (0xAAAAAAAAAAAAAAAA) at 2^-2, and the rest, 0.1010...b = 2/3 of the last
    // place, rounds them up. 2^-2 has the biased exponent 16383 - 2 = 0x3FFD.
    EXPECT_EQ(Pattern(CheckedDivide(Extended(1.0), Extended(3.0))), "3FFD:AAAAAAAAAAAAAAAB");
    EXPECT_EQ(Pattern(CheckedDivide(Extended(-1.0), Extended(3.0))), "BFFD:AAAAAAAAAAAAAAAB");
    EXPECT_EQ(Pattern(CheckedDivide(Extended(1.0), PowerOfTwo(-1074))), Pattern(PowerOfTwo(1074)));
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
    {"Rounding2To1329", [] { RoundToDouble(PowerOfTwo(1329)); }, "EOverflow", kOverflow},
    {"RoundingMinus2To13288", [] { RoundToDouble(PowerOfTwo(13288, true)); }, "EOverflow",
     kOverflow},
    {"Rounding2To1024", [] { RoundToDouble(PowerOfTwo(1024)); }, "EOverflow", kOverflow},
    {"OneByZero", [] { CheckedDivide(Extended(1.0), Extended(0.0)); }, "EZeroDivide", kZeroDivide},
    {"MinusTwoByMinusZero", [] { CheckedDivide(Extended(-2.0), Extended(-0.0)); }, "EZeroDivide",
     kZeroDivide},
    {"ZeroByZero", [] { CheckedDivide(Extended(0.0), Extended(0.0)); }, "EInvalidOp", kInvalidOp},
    {"MinusZeroByZero", [] { CheckedDivide(Extended(-0.0), Extended(0.0)); }, "EInvalidOp",
     kInvalidOp},
};

// What a caller may have set before a checked operation: other rounding and
// precision, flags already raised, and (only for conditions that the checks
// before a fault cannot raise, and never with their flag pending, which the
// next x87 instruction would trap) exceptions unmasked.
struct CallerState {
    const char* what;
#if defined(__x86_64__)
    std::uint16_t controlWord;  // x87
    std::uint16_t flags;        // x87 status word flags
    unsigned mxcsr;             // SSE
#else
    int rounding;
#endif
};

#if defined(__x86_64__)
const CallerState kCallerStates[] = {
    // Toward zero, 64-bit precision, all masked and all six flags; SSE: every
    // flag, toward zero, flush to zero and denormals are zero.
    {"every flag, toward zero", 0x0F3F, 0x3F, 0xFFFF},
    // Up, 24-bit precision, invalid, zero divide and overflow unmasked with
    // the other three flags; SSE likewise (masks 0x1900, up 0x4000).
    {"faults unmasked, up, 24 bits", 0x0832, 0x32, 0x5932},
};
#else
const CallerState kCallerStates[] = {
    {"every flag, toward zero", FE_TOWARDZERO},
    {"every flag, up", FE_UPWARD},
};
#endif

void Dirty(const CallerState& state) {
#if defined(__x86_64__)
    x87::LoadControlWord(0x037F);
    x87::KeepOnlyExceptionFlags(state.flags);
    x87::LoadControlWord(state.controlWord);
    _mm_setcsr(state.mxcsr);
#else
    std::feraiseexcept(FE_ALL_EXCEPT);
    std::fesetround(state.rounding);
#endif
}

// The state read at once after the fault, before anything else computes.
struct StateAfter {
    int flags;
    int rounding;
#if defined(__x86_64__)
    unsigned mxcsr;
    std::uint16_t controlWord;
    std::uint16_t x87Flags;
#endif
};

StateAfter ReadState() {
    StateAfter s{};
#if defined(__x86_64__)
    // First: fetestexcept and fegetround compute nothing, but read them after
    // the raw words all the same.
    s.controlWord = x87::ControlWord();
    s.x87Flags = x87::ExceptionFlags();
    s.mxcsr = _mm_getcsr();
#endif
    s.flags = std::fetestexcept(FE_ALL_EXCEPT);
    s.rounding = std::fegetround();
    return s;
}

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

// CheckedArithmetic.h: a fault resets the floating-point state, which
// FloatingPointSetting.h defines: no flag set and the setting loaded, that is
// round to nearest with every exception masked (the SSE unit's 0x1F80, which
// is also the default environment of the portable backend's doubles); with
// the x87's reset also the x87 control word 0x133F (bit 6 reads back as 1).
TEST_P(ArithmeticFaultTest, LeavesTheProgramsSettingWhateverTheCallerHad) {
    const Fault& fault = GetParam();
    for (const CallerState& state : kCallerStates) {
        StateAfter after{};
        bool faulted = false;
        Dirty(state);
        try {
            fault.run();
        } catch (const EMathError&) {
            after = ReadState();
            faulted = true;
        }
        if (!faulted) after = ReadState();
        ResetFloatingPointState();
        EXPECT_TRUE(faulted) << state.what;
        EXPECT_EQ(after.flags, 0) << state.what;
        EXPECT_EQ(after.rounding, FE_TONEAREST) << state.what;
#if defined(__x86_64__)
        EXPECT_EQ(after.mxcsr, 0x1F80u) << state.what;
#endif
#if WURZELIX_TEST_X87_RESET
        EXPECT_EQ(after.controlWord, x87::kAllMaskedControl | 0x40) << state.what;
        EXPECT_EQ(after.x87Flags, 0) << state.what;
#endif
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ArithmeticFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
