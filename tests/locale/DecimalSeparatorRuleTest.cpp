/*
 * Runs DecimalSeparatorFor over a table of UTF-16 symbols and compares the char it returns with
 * the one in the row. The rows stand on both sides of the range: "!" (0x21) and "~" (0x7E) are
 * taken, a blank (0x20) and 0x7F are not. U+012C ends in the byte 0x2C, a comma, so cutting a
 * symbol down to a char before testing its range would fail that row.
 */
#include <gtest/gtest.h>

#include <string>

#include "locale/NumberFormatSettings.h"

namespace {

struct SymbolCase {
    const char16_t* symbol;
    char separator;
    // Ends the GoogleTest name of the case, so it must be unique and alphanumeric.
    const char* name;
};

class DecimalSeparatorRule : public ::testing::TestWithParam<SymbolCase> {};

// The rule on every system: a symbol of one printable ASCII character is
// the separator, anything else gives ".".
TEST_P(DecimalSeparatorRule, TakesOnePrintableAsciiCharacter) {
    EXPECT_EQ(DecimalSeparatorFor(GetParam().symbol), GetParam().separator);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Symbols, DecimalSeparatorRule,
    ::testing::Values(SymbolCase{u",",      ',',  "Comma"},
                      SymbolCase{u".",      '.',  "FullStop"},
                      SymbolCase{u"'",      '\'', "Apostrophe"},
                      SymbolCase{u"!",      '!',  "LowestPrintable"},
                      SymbolCase{u"~",      '~',  "HighestPrintable"},
                      SymbolCase{u"",       '.',  "None"},
                      SymbolCase{u" ",      '.',  "Blank"},
                      SymbolCase{u"\x7F",   '.',  "Delete"},
                      SymbolCase{u"\t",     '.',  "Tab"},
                      SymbolCase{u",,",     '.',  "TwoCommas"},
                      SymbolCase{u"\u066B", '.',  "ArabicDecimalSeparator"},
                      SymbolCase{u"\u00B7", '.',  "MiddleDot"},
                      SymbolCase{u"\u012C", '.',  "LowByteIsAComma"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
