// The conversions leave the caller's x87 state alone: reading works with all
// faults masked whatever the caller has set, gives the caller's control word
// and flags back (also when it rejects the text), and its result does not
// depend on the caller's rounding or precision. Writing raises no fault flag.

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "NumberTextFixture.h"
#include "numbers/X87.h"

namespace {

constexpr std::uint16_t kFaultFlags =
    x87::kInvalid | x87::kDenormal | x87::kZeroDivide | x87::kOverflow | x87::kStackFault;

struct CallerSetting {
    const char* what;
    std::uint16_t controlWord;
};

const CallerSetting kCallerSettings[] = {
    {"the program's setting", 0x133F}, {"the hardware default", 0x037F},
    {"faults unmasked", 0x1332},       {"rounding toward zero", 0x1F3F},
    {"rounding up", 0x1B3F},           {"24-bit precision", 0x103F},
};

const char* const kTexts[] = {
    "1",      "0,1",     "-2,5e3",  "12345678901234567890123",
    "1E4932", "1E-4940", "1E-4999", "1E4933",
    "abc",    "",        "1E5000",  "1,2,3",
};

const std::string kAccumulatorOverflow = "1" + std::string(5000, '0');

// Bits of the result, or "invalid".
std::string Read(const std::string& text) {
    try {
        return BitString(ParseNumberText(text));
    } catch (const EConvertError&) {
        return "invalid";
    }
}

// Compared as read back: the processor sets reserved bit 6 on reading.
void ExpectStateKept(const std::string& text, const CallerSetting& setting,
                     std::uint16_t flagsBefore) {
    EXPECT_EQ(x87::ControlWord(), setting.controlWord | 0x40)
        << setting.what << ", \"" << text << "\"";
    EXPECT_EQ(x87::ExceptionFlags(), flagsBefore) << setting.what << ", \"" << text << "\"";
}

TEST_F(NumberTextTest, ReadingKeepsTheCallersStateAndItsOwnResult) {
    std::string texts[std::size(kTexts) + 1];
    std::copy(std::begin(kTexts), std::end(kTexts), texts);
    texts[std::size(kTexts)] = kAccumulatorOverflow;
    for (const std::string& text : texts) {
        const std::string expected = Read(text);
        for (const CallerSetting& setting : kCallerSettings) {
            x87::ClearExceptionFlags();
            x87::LoadControlWord(setting.controlWord);
            const std::string result = Read(text);
            ExpectStateKept(text, setting, 0);
            ResetFloatingPointState();
            EXPECT_EQ(result, expected) << setting.what << ", \"" << text << "\"";
        }
    }
}

// Flags the caller already had stay set, and flags of its own may be cleared
// wholesale only when the caller had none: after each text exactly the
// caller's flags are set.
struct PendingFlags {
    const char* name;
    void (*raise)();
    std::uint16_t flags;
    std::vector<const char*> texts;
};

void PrintTo(const PendingFlags& pending, std::ostream* os) {
    *os << pending.name;
}

const PendingFlags kPendingFlags[] = {
    {"InexactAndUnderflow",
     [] {
         volatile Extended third = 1.0L;
         third = third / 3.0L;
         volatile Extended tiny = std::numeric_limits<Extended>::min();
         tiny = tiny / 3.0L;
     },
     x87::kPrecision | x87::kUnderflow,
     {"1", "1E4933", "abc", "1E-4999"}},
    {"ZeroDivide",
     [] {
         volatile Extended zero = 0.0L;
         zero = 1.0L / zero;
     },
     x87::kZeroDivide,
     {"0,1", "1E-60", "12345678901234567890123E40", "1E4933", "1E-4940"}},
    // The lowest flag alone: a section that took it for "no flag" would clear it.
    {"Invalid",
     [] {
         volatile Extended zero = 0.0L;
         zero = zero / zero;
     },
     x87::kInvalid,
     {"0,1", "1E-60", "1E4933", "1E-4940"}},
};

class PendingFlagsTest : public NumberTextTest,
                         public ::testing::WithParamInterface<PendingFlags> {};

TEST_P(PendingFlagsTest, ReadingLeavesExactlyTheCallersFlags) {
    const PendingFlags& pending = GetParam();
    pending.raise();
    ASSERT_EQ(x87::ExceptionFlags(), pending.flags);
    for (const char* text : pending.texts) {
        Read(text);
        ExpectStateKept(text, kCallerSettings[0], pending.flags);
    }
}

INSTANTIATE_TEST_SUITE_P(Caller, PendingFlagsTest, ::testing::ValuesIn(kPendingFlags),
                         [](const auto& info) { return std::string(info.param.name); });

const Extended kValues[] = {
    1.0L,
    -0.1L,
    1e-4000L,
    std::numeric_limits<Extended>::max(),
    -std::numeric_limits<Extended>::min(),
    std::numeric_limits<Extended>::denorm_min(),
    std::numeric_limits<Extended>::infinity(),
    std::numeric_limits<Extended>::quiet_NaN(),
    999999999999999.5L,
    Bits(0x3FFF, 0x4000000000000000),  // unnormal
};

TEST_F(NumberTextTest, WritingRaisesNoFaultFlag) {
    for (const CallerSetting& setting : kCallerSettings) {
        for (const Extended value : kValues) {
            x87::ClearExceptionFlags();
            x87::LoadControlWord(setting.controlWord);
            const std::string text = FormatNumberText(value);
            const std::uint16_t flags = x87::ExceptionFlags();
            const std::uint16_t controlWord = x87::ControlWord();
            ResetFloatingPointState();
            EXPECT_EQ(flags & kFaultFlags, 0) << setting.what << ", " << text;
            EXPECT_EQ(controlWord, setting.controlWord | 0x40) << setting.what << ", " << text;
            EXPECT_LE(text.size(), 23u);
        }
    }
}

}  // namespace
