#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>

#include "controls/Colors.h"
#include "support/DarkPalette.h"

namespace {

// The roles the system colours are read from, each with a colour of its own.
struct RoleColor {
    QPalette::ColorRole role;
    QColor color;
};
const RoleColor kReadRoles[] = {
    {QPalette::Button, QColor(10, 20, 30)},
    {QPalette::Light, QColor(240, 230, 220)},
    {QPalette::Dark, QColor(90, 80, 70)},
    {QPalette::Shadow, QColor(5, 6, 7)},
    {QPalette::Base, QColor(250, 250, 250)},
    {QPalette::Text, QColor(1, 2, 3)},
    {QPalette::HighlightedText, QColor(200, 210, 220)},
    {QPalette::Mid, QColor(150, 150, 150)},
};

QColor ActiveColorOf(QPalette::ColorRole role) {
    for (const RoleColor& r : kReadRoles) {
        if (r.role == role) return r.color;
    }
    return {};
}

// A palette whose roles all differ, in every colour group, so each mapping
// can be told apart: a wrong role or a group other than the active one gives
// another colour. Roles outside kReadRoles get colours of a range none of
// those uses (blue 111 to 113).
QPalette Distinct() {
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) continue;
            palette.setColor(static_cast<QPalette::ColorGroup>(group),
                             static_cast<QPalette::ColorRole>(role),
                             QColor(7 * role, 100 + 50 * group, 111 + group));
        }
    }
    for (const RoleColor& r : kReadRoles) {
        palette.setColor(QPalette::Active, r.role, r.color);
    }
    return palette;
}

TEST(ResolveColor, TheTestPaletteHasADistinctColourForEveryRoleAndGroup) {
    const QPalette palette = Distinct();
    QSet<QRgb> seen;
    int colours = 0;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) continue;
            seen.insert(palette
                            .color(static_cast<QPalette::ColorGroup>(group),
                                   static_cast<QPalette::ColorRole>(role))
                            .rgb());
            ++colours;
        }
    }
    EXPECT_EQ(seen.size(), colours);
}

// Which role each system colour names, as Qt's Windows palette fills the
// roles from the system colours: the button face is Button, its lit edge
// Light, its shaded edge Dark, the dark frame Shadow, a field Base, its text
// Text.
TEST(ResolveColor, MapsEverySystemColourToItsPaletteRole) {
    struct Mapping {
        TColor color;
        const char* name;
        QPalette::ColorRole role;
    };
    const Mapping mappings[] = {
        {clBtnFace, "clBtnFace", QPalette::Button},
        {clBtnHighlight, "clBtnHighlight", QPalette::Light},
        {clBtnShadow, "clBtnShadow", QPalette::Dark},
        {clWindowFrame, "clWindowFrame", QPalette::Shadow},
        {clWindow, "clWindow", QPalette::Base},
        {clWindowText, "clWindowText", QPalette::Text},
        {clHighlightText, "clHighlightText", QPalette::HighlightedText},
    };
    const QPalette palette = Distinct();
    for (const Mapping& m : mappings) {
        EXPECT_EQ(ResolveColor(m.color, palette), ActiveColorOf(m.role)) << m.name;
    }
}

TEST(ResolveColor, MapsSystemColoursToPaletteRoles) {
    const QPalette palette = Distinct();
    EXPECT_EQ(ResolveColor(clBtnFace, palette), QColor(10, 20, 30));
    EXPECT_EQ(ResolveColor(clWindow, palette), QColor(250, 250, 250));
    EXPECT_EQ(ResolveColor(clWindowText, palette), QColor(1, 2, 3));
    EXPECT_EQ(ResolveColor(clHighlightText, palette), QColor(200, 210, 220));
    // Three quarters Base (250, 250, 250), one quarter Text (1, 2, 3), rounded
    // down: 751 / 4, 752 / 4, 753 / 4.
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
