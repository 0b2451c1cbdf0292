/*
 * Writes each symbol into the Windows user locale, calls ReadNumberFormatSettings and checks which
 * separator DecimalSeparator then gives. SetUp has to save the user's symbol before the test body
 * overwrites it, because TearDown writes the saved one back.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "locale/NumberFormatSettings.h"
#include "numbers/NumberText.h"

namespace {

struct SymbolCase {
    const wchar_t* symbol;
    char separator;
    const char* name;
};

// Each case sets the user's decimal symbol as the regional settings do, and
// puts the one found there back afterwards.
class NumberFormatSettingsTest : public ::testing::TestWithParam<SymbolCase> {
  protected:
    void SetUp() override {
        wchar_t buffer[8] = {};
        // The size of 8 counts the terminating null, and the result is 0 on failure.
        ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 8), 0);
        saved_ = buffer;
    }
    void TearDown() override {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.c_str());
        // The separator in the process is separate from the locale's symbol and has to be reset as
        // well.
        SetDecimalSeparator(',');
    }

    std::wstring saved_;
};

TEST_P(NumberFormatSettingsTest, TakesTheSymbolWhenItIsOneCharacter) {
    const SymbolCase c = GetParam();
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.symbol));
    // No row expects '#', so a reading that left the separator untouched would fail in every case.
    SetDecimalSeparator('#');
    ReadNumberFormatSettings();
    EXPECT_EQ(DecimalSeparator(), c.separator);
}

INSTANTIATE_TEST_SUITE_P(Symbols, NumberFormatSettingsTest,
                         ::testing::Values(SymbolCase{L",", ',', "Comma"},
                                           SymbolCase{L".", '.', "FullStop"},
                                           SymbolCase{L"'", '\'', "Apostrophe"},
                                           // Longer than one character, or no ASCII.
                                           SymbolCase{L",,", '.', "TwoCommas"},
                                           SymbolCase{L"\u066B", '.', "ArabicDecimalSeparator"},
                                           SymbolCase{L"\u00B7", '.', "MiddleDot"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
