/*
 * Checks the conversion between font sizes in points and pixel heights, first as plain functions
 * in both directions, then through the controls that apply it. Both parameterized suites draw on
 * one row type, so each states its expected values as literals rather than computing them. The
 * last test covers which installed faces the layout's fonts end up with.
 */
#include <gtest/gtest.h>

#include <string>

#include "controls/Fonts.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"
#include "support/ExpectedFaces.h"

namespace {

struct Conversion {
    int points;
    int pixelsPerInch;
    int pixels;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Conversion; without it a failure prints the row as raw bytes.
void PrintTo(const Conversion& c, std::ostream* os) {
    *os << c.points << " pt at " << c.pixelsPerInch << " dpi";
}

// Test names may hold only letters, digits and underscores and must be unique within a suite. The
// pixel value is not part of the name, so two rows with equal points and resolution would collide.
std::string NameOf(const ::testing::TestParamInfo<Conversion>& info) {
    return std::to_string(info.param.points) + "pt_At_" + std::to_string(info.param.pixelsPerInch) +
           "dpi";
}

class PointsToPixelsTest : public ::testing::TestWithParam<Conversion> {};

// A point is 1/72 inch, so 10 pt at 120 dpi is 10 * 120 / 72 = 16.67, giving 17. The row 1 pt at
// 36 dpi is exactly 0.5 and must give 1, where rounding halves to even would give 0.
TEST_P(PointsToPixelsTest, RoundsHalvesAwayFromZero) {
    const Conversion c = GetParam();
    EXPECT_EQ(PointsToPixels(c.points, c.pixelsPerInch), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PointsToPixelsTest,
                         ::testing::Values(Conversion{12, 96, 16}, Conversion{10, 96, 13},
                                           Conversion{9, 96, 12}, Conversion{8, 96, 11},
                                           Conversion{28, 96, 37}, Conversion{12, 120, 20},
                                           Conversion{10, 120, 17},  // 16.67
                                           Conversion{1, 36, 1},     // 0.5 exactly
                                           Conversion{3, 36, 2}),    // 1.5 exactly
                         NameOf);

class PixelsToPointsTest : public ::testing::TestWithParam<Conversion> {};

// Here pixels are the input and points the expected result: 11 pixels at 96 dpi are 11 * 72 / 96 =
// 8.25, read back as 8.
TEST_P(PixelsToPointsTest, ReadsBackWithTheSameRounding) {
    const Conversion c = GetParam();
    EXPECT_EQ(PixelsToPoints(c.pixels, c.pixelsPerInch), c.points);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PixelsToPointsTest,
                         ::testing::Values(Conversion{8, 96, 11}, Conversion{10, 96, 13},
                                           Conversion{12, 96, 16}, Conversion{28, 96, 37},
                                           Conversion{1, 144, 1}),  // 0.5 exactly
                         NameOf);

// The pixel heights expected from the controls in the next test hold only at this resolution.
TEST(ScreenPixelsPerInch, IsTheStandardResolutionOnTheTestScreen) {
    EXPECT_EQ(ScreenPixelsPerInch(), 96);
}

// The commands set sizes in points on labels and on the result panel.
TEST(SetFontSizePoints, GivesThePixelHeightsOfTheRule) {
    TLabel label(nullptr);
    TPanel panel(nullptr);
    for (const auto& [points, pixels] : {std::pair{12, 16}, {10, 13}, {9, 12}}) {
        label.SetFontSizePoints(points);
        panel.SetFontSizePoints(points);
        EXPECT_EQ(label.font().pixelSize(), pixels) << points << " pt";
        EXPECT_EQ(panel.font().pixelSize(), pixels) << points << " pt";
        EXPECT_EQ(label.FontSizePoints(), points);
        EXPECT_EQ(panel.FontSizePoints(), points);
    }
}

// QFontInfo describes the font actually matched, while QFont would merely repeat the request. The
// black face must come out with weight Black although its bold flag is false.
TEST(MakeFont, MapsTheLayoutFacesToInstalledStandIns) {
    const QFontInfo sans(MakeFont({kMsSansSerif, 16, false}));
    EXPECT_EQ(sans.family(), ExpectedFamily("Liberation Sans"));
    EXPECT_EQ(sans.pixelSize(), 16);
    EXPECT_FALSE(sans.bold());

    const QFontInfo black(MakeFont({kArialBlack, 37, false}));
    EXPECT_EQ(black.family(), ExpectedFamily("Lato"));
    EXPECT_EQ(black.weight(), QFont::Black);

    EXPECT_TRUE(QFontInfo(MakeFont({kMsSansSerif, 16, true})).bold());
}

}  // namespace
