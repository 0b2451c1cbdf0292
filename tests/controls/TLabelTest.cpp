/*
 * Checks that a label sizes itself to its text and font as soon as either changes, without being
 * shown. Expected sizes are computed from the metrics of the label's own font, so they don't
 * depend on the pixel widths of a particular face. The last test compares a label built in one
 * step with one set up in stages.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <utility>

#include "controls/Fonts.h"
#include "controls/TLabel.h"

namespace {

class TLabelTest : public ::testing::Test {
  protected:
    TLabelTest() : label(nullptr) {
        // A position away from the origin lets the tests notice if a resize moves the top left
        // corner.
        label.move(32, 96);
        label.SetFont(MakeFont({kMsSansSerif, 16, false}));
    }
    // Built afresh on each call, so it follows a font change made during a test.
    QFontMetrics Metrics() const { return QFontMetrics(label.font()); }
    TLabel label;
};

TEST_F(TLabelTest, EmptyTextMeasuresAsOneBlank) {
    const QSize blank(Metrics().horizontalAdvance(u' '), Metrics().lineSpacing());
    EXPECT_EQ(label.size(), blank);
    label.SetCaption(QStringLiteral(" "));
    EXPECT_EQ(label.size(), blank);
    // A lone marker counts as one blank here, just like an empty caption.
    label.SetCaption(QStringLiteral("&"));
    EXPECT_EQ(label.size(), blank);
    label.SetCaption(QString());
    EXPECT_EQ(label.size(), blank);
    EXPECT_GT(blank.width(), 0);
}

TEST_F(TLabelTest, GrowsAndShrinksToTheRightWithItsText) {
    const QString longer = QStringLiteral("Es gibt zwei Lösungen. x1 ist 1 x2 ist -3");
    label.SetCaption(longer);
    EXPECT_EQ(label.pos(), QPoint(32, 96));
    EXPECT_EQ(label.width(), Metrics().horizontalAdvance(longer));
    const int wide = label.width();
    label.SetCaption(QStringLiteral("kurz"));
    EXPECT_EQ(label.pos(), QPoint(32, 96));
    EXPECT_LT(label.width(), wide);
    EXPECT_EQ(label.height(), Metrics().lineSpacing());
}

TEST_F(TLabelTest, KeepsTrailingBlanksAndDrawsNoMnemonicMarker) {
    label.SetCaption(QStringLiteral("ab"));
    const int plain = label.width();
    label.SetCaption(QStringLiteral("ab "));
    // The blank at the end counts towards the width; a measurement of the inked area alone would
    // miss it.
    EXPECT_EQ(label.width(), plain + Metrics().horizontalAdvance(u' '));
    label.SetCaption(QStringLiteral("&ab"));
    // The marker adds no width, so "&ab" is as wide as "ab".
    EXPECT_EQ(label.width(), plain);
}

TEST_F(TLabelTest, ALineBreakAddsALineAndNothingWraps) {
    label.SetCaption(QStringLiteral("eins\nzwei"));
    EXPECT_EQ(label.height(), 2 * Metrics().lineSpacing());
    // One long line without a break must widen the label and leave it a single line high.
    label.SetCaption(QString(300, u'x'));
    EXPECT_EQ(label.height(), Metrics().lineSpacing());
    EXPECT_EQ(label.width(), Metrics().horizontalAdvance(QString(300, u'x')));
}

TEST_F(TLabelTest, ASmallerFontMakesItLessTallWithTheTopEdgeKept) {
    label.SetCaption(QStringLiteral("Programminfo"));
    const QSize at12 = label.size();
    // The fixture's 16 pixels are 12 pt at 96 dpi; 10 pt gives 13 pixels, so both dimensions must
    // shrink.
    label.SetFontSizePoints(10);
    EXPECT_EQ(label.pos(), QPoint(32, 96));
    EXPECT_LT(label.height(), at12.height());
    EXPECT_LT(label.width(), at12.width());
}

TEST_F(TLabelTest, ScreenReadersReadTheCurrentText) {
    label.SetCaption(QStringLiteral("Es gibt keine Lösung"));
    // Qt's accessibility cache owns the interface, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Es gibt keine Lösung"));
    // The name read out comes from the caption while the widget's own accessibleName property
    // stays empty, so there is no second copy to keep in step with the text.
    EXPECT_TRUE(label.accessibleName().isEmpty());
}

}  // namespace

// Created with its font and text, a label has the size it would reach by
// getting them one after the other.
TEST(TLabelCreatedWithText, HasTheSizeOfOneGivenFontAndTextAfterwards) {
    const QFont title = MakeFont({kArialBlack, 37, false});
    const QFont regular = MakeFont({kMsSansSerif, 13, false});
    // Besides a plain title, the rows take captions whose width is not simply the sum of their
    // letters: a tab, a line break, a lone marker and no text.
    for (const auto& [font, caption] :
         {std::pair{title, QStringLiteral("Wurzelix 2.0")},
          std::pair{regular, QStringLiteral("wobei\tp = b/a")},
          std::pair{regular, QStringLiteral("eins\nzwei")}, std::pair{regular, QStringLiteral("&")},
          std::pair{regular, QString()}}) {
        // The reference label gets its font before its caption, so its final size is measured with
        // both in place.
        TLabel stepwise(nullptr);
        stepwise.SetFont(font);
        stepwise.SetCaption(caption);
        const TLabel atOnce(nullptr, font, caption);
        EXPECT_EQ(atOnce.size(), stepwise.size()) << caption.toStdString();
        // Caption() returns the text as it was given, marker included, even where the size is that
        // of a blank.
        EXPECT_EQ(atOnce.Caption(), caption);
        EXPECT_EQ(atOnce.font(), font);
    }
}
