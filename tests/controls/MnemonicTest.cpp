/*
 * Checks how "&" markers in captions are read: which letter becomes the mnemonic, and what text
 * remains once the markers are gone. Both answers are checked on the same row, so they cannot
 * drift apart. A separate test covers cutting a text at its first line break.
 */
#include <gtest/gtest.h>

#include <string>

#include "controls/Mnemonic.h"

namespace {

struct Caption {
    const char* name;
    const char16_t* text;
    char16_t mnemonic;  // 0: none
    const char16_t* reads;
};

void PrintTo(const Caption& c, std::ostream* os) {
    *os << QString::fromUtf16(c.text).toStdString();
}

class MnemonicTest : public ::testing::TestWithParam<Caption> {};

TEST_P(MnemonicTest, FindsTheMarkedLetterAndDropsTheMarkers) {
    const Caption c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    // No mnemonic is reported as a null QChar, which the 0 in a row stands for.
    EXPECT_EQ(MnemonicOf(text), c.mnemonic ? QChar(c.mnemonic) : QChar());
    EXPECT_EQ(WithoutMnemonicMarkers(text), QString::fromUtf16(c.reads));
}

// Pairs are taken from the left: in "a&&&b" the first two give a literal "&" and the third marks
// b. A final "&" has no letter to mark and stays in the text.
INSTANTIATE_TEST_SUITE_P(
    Captions, MnemonicTest,
    ::testing::Values(Caption{"QuitButton", u"&Programm beenden", u'P', u"Programm beenden"},
                      Caption{"PqButton", u"&Mit PQ-Formel lösen", u'M', u"Mit PQ-Formel lösen"},
                      Caption{"ResetButton", u"&Werte zurücksetzen", u'W', u"Werte zurücksetzen"},
                      Caption{"NoMarker", u"a =", 0, u"a ="}, Caption{"Empty", u"", 0, u""},
                      Caption{"DoubledAmpersand", u"Tom && Jerry", 0, u"Tom & Jerry"},
                      Caption{"DoubledThenMarker", u"a&&&b", u'b', u"a&b"},
                      Caption{"AmpersandAtTheEnd", u"ends with &", 0, u"ends with &"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstLine, StopsAtTheFirstLineBreak) {
    EXPECT_EQ(FirstLine(QStringLiteral("eins\nzwei")), QStringLiteral("eins"));
    // The carriage return must go as well, not just the line feed.
    EXPECT_EQ(FirstLine(QStringLiteral("eins\r\nzwei")), QStringLiteral("eins"));
    EXPECT_EQ(FirstLine(QStringLiteral("eins")), QStringLiteral("eins"));
}

}  // namespace
