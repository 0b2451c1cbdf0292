#include <gtest/gtest.h>

#include <QApplication>

#include "controls/Colors.h"
#include "support/DarkPalette.h"

namespace {

// A palette whose roles all differ, so each mapping can be told apart.
QPalette Distinct() {
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Base, QColor(250, 250, 250));
    palette.setColor(QPalette::Mid, QColor(150, 150, 150));
    palette.setColor(QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::HighlightedText, QColor(200, 210, 220));
    return palette;
}

TEST(ResolveColor, MapsSystemColoursToPaletteRoles) {
    const QPalette palette = Distinct();
    EXPECT_EQ(ResolveColor(clBtnFace, palette), QColor(10, 20, 30));
    EXPECT_EQ(ResolveColor(clWindow, palette), QColor(250, 250, 250));
    EXPECT_EQ(ResolveColor(clWindowText, palette), QColor(1, 2, 3));
    EXPECT_EQ(ResolveColor(clHighlightText, palette), QColor(200, 210, 220));
    EXPECT_EQ(ResolveColor(clInactiveCaptionText, palette), QColor(187, 188, 188));
}

TEST(ResolveColor, FixedColoursIgnoreThePalette) {
    for (const QPalette& palette : {Distinct(), QApplication::palette(), DarkPalette()}) {
        EXPECT_EQ(ResolveColor(clNavy, palette), QColor(0, 0, 128));
        EXPECT_EQ(ResolveColor(clRed, palette), QColor(255, 0, 0));
    }
}

// The help text calls the converted fields grey, so they must look it on the
// desktop's own scheme: no hue, and darker than an input field.
TEST(ResolveColor, InactiveCaptionTextIsAGreyDistinctFromTheFieldBackground) {
    const QPalette palette = QApplication::palette();
    const QColor grey = ResolveColor(clInactiveCaptionText, palette);
    const QColor field = ResolveColor(clWindow, palette);
    EXPECT_LT(grey.hsvSaturation(), 30);
    EXPECT_LT(grey.lightness() + 10, field.lightness());
}

// On a dark scheme the fields are dark with light text, and the filled fields
// are still a grey that stands apart from them.
TEST(ResolveColor, DarkSchemeGivesDarkFieldsLightTextAndAGreyThatStandsApart) {
    const QPalette palette = DarkPalette();
    const QColor field = ResolveColor(clWindow, palette);
    const QColor text = ResolveColor(clWindowText, palette);
    const QColor grey = ResolveColor(clInactiveCaptionText, palette);
    EXPECT_LT(field.lightness(), 64);
    EXPECT_GT(text.lightness(), 192);
    EXPECT_LT(grey.hsvSaturation(), 30);
    EXPECT_GT(grey.lightness(), field.lightness() + 30);
    EXPECT_LT(grey.lightness() + 60, text.lightness());
}

// A high-contrast theme: each fixed colour takes the system colour the theme
// pairs with its background; the system colours stay as they were.
class ThemeColorsOnlyTest : public ::testing::Test {
  protected:
    void SetUp() override { SetThemeColorsOnly(true); }
    void TearDown() override { SetThemeColorsOnly(false); }
};

TEST_F(ThemeColorsOnlyTest, FixedColoursFollowTheTheme) {
    for (const QPalette& palette : {Distinct(), DarkPalette()}) {
        const QColor text = palette.color(QPalette::Active, QPalette::Text);
        const QColor field = palette.color(QPalette::Active, QPalette::Base);
        EXPECT_EQ(ResolveColor(clNavy, palette), text);
        EXPECT_EQ(ResolveColor(clRed, palette), text);
        EXPECT_EQ(ResolveColor(clInactiveCaptionText, palette), field);
    }
    const QPalette palette = Distinct();
    EXPECT_EQ(ResolveColor(clBtnFace, palette), QColor(10, 20, 30));
    EXPECT_EQ(ResolveColor(clWindow, palette), QColor(250, 250, 250));
    EXPECT_EQ(ResolveColor(clWindowText, palette), QColor(1, 2, 3));
    EXPECT_EQ(ResolveColor(clHighlightText, palette), QColor(200, 210, 220));
}

TEST_F(ThemeColorsOnlyTest, TurnedOffTheStoredColoursComeBackExactly) {
    SetThemeColorsOnly(false);
    const QPalette palette = Distinct();
    EXPECT_EQ(ResolveColor(clNavy, palette), QColor(0, 0, 128));
    EXPECT_EQ(ResolveColor(clRed, palette), QColor(255, 0, 0));
    EXPECT_EQ(ResolveColor(clInactiveCaptionText, palette), QColor(187, 188, 188));
}

}  // namespace
