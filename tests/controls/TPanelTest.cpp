#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPainter>

#include "controls/Fonts.h"
#include "controls/TPanel.h"

namespace {

// The result panel: 625 x 105 with a 623 x 103 area inside its bevel.
class TPanelTest : public ::testing::Test {
  protected:
    TPanelTest() : panel(nullptr) {
        panel.resize(625, 105);
        panel.setFont(MakeFont({kMsSansSerif, 16, true}));
    }

    QImage Render() {
        QImage image(panel.size(), QImage::Format_RGB32);
        panel.render(&image);
        return image;
    }

    // The rectangle of every pixel inside the bevel that is not background.
    QRect Ink(const QImage& image) const {
        // The outermost rows and columns hold the bevel and are skipped, or they would count as
        // ink. With no text drawn the result stays a null rectangle; the first differing pixel
        // replaces it, since uniting with a null rectangle returns the other one.
        const QRgb face = panel.palette().color(QPalette::Button).rgb();
        QRect ink;
        for (int y = 1; y < image.height() - 1; ++y) {
            for (int x = 1; x < image.width() - 1; ++x) {
                if (image.pixel(x, y) != face) ink = ink.united(QRect(x, y, 1, 1));
            }
        }
        return ink;
    }

    TPanel panel;
};

TEST_F(TPanelTest, HasAOnePixelRaisedBevel) {
    const QImage image = Render();
    // Light top and left edges, dark bottom and right ones, the face inside:
    // the palette's roles for the button highlight, shadow and face.
    const QPalette& palette = panel.palette();
    EXPECT_EQ(image.pixel(10, 0), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(0, 50), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(10, 104), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(624, 50), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(10, 10), palette.color(QPalette::Button).rgb());
}

TEST_F(TPanelTest, CentresAShortCaption) {
    panel.SetCaption(QStringLiteral("Es gibt keine Lösung"));
    const QRect ink = Ink(Render());
    ASSERT_FALSE(ink.isEmpty());
    // The inner columns run from 1 to 623, so both margins count free columns: ink from 100 to 520
    // gives 99 and 103, one more than the tolerance allows.
    const int leftMargin = ink.left() - 1;
    const int rightMargin = 623 - ink.right();
    EXPECT_LE(std::abs(leftMargin - rightMargin), 3) << leftMargin << " / " << rightMargin;
    EXPECT_TRUE(panel.CaptionStrip().contains(ink));
}

TEST_F(TPanelTest, CutsBothEndsOfACaptionWiderThanThePanel) {
    // Even at four pixels a letter this would need 800 columns, more than the 623 available.
    panel.SetCaption(QString(200, u'W'));
    const QRect ink = Ink(Render());
    EXPECT_EQ(ink.left(), 1);
    EXPECT_EQ(ink.right(), 623);
    EXPECT_TRUE(panel.CaptionStrip().contains(ink));
}

// At 125 % (a laptop's usual display scale, and the page's in a browser)
// a strip one line high, rounded to whole pixels, is shorter than the glyphs
// drawn at that scale: the descenders of "g" must still be drawn whole, as
// Qt draws the same text with nothing clipped.
TEST_F(TPanelTest, DrawsTheDescendersWholeAtAFractionalScale) {
    const QString caption = QStringLiteral("Es gibt zwei Lösungen. x1 ist 1 x2 ist -3");
    panel.SetCaption(caption);
    const qreal scale = 1.25;
    QImage drawn(panel.size() * scale, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(scale);
    panel.render(&drawn);

    QImage whole(drawn.size(), QImage::Format_RGB32);
    whole.setDevicePixelRatio(scale);
    whole.fill(panel.palette().color(QPalette::Button));
    {
        QPainter painter(&whole);
        painter.setFont(panel.font());
        painter.drawText(panel.CaptionStrip(), Qt::AlignCenter | Qt::TextDontClip, caption);
    }
    const QRect drawnInk = Ink(drawn);
    const QRect wholeInk = Ink(whole);
    ASSERT_FALSE(wholeInk.isEmpty());
    EXPECT_EQ(drawnInk.top(), wholeInk.top());
    EXPECT_EQ(drawnInk.bottom(), wholeInk.bottom());
}

TEST_F(TPanelTest, ShowsOnlyTheFirstLine) {
    panel.SetCaption(QStringLiteral("x1 ist 2"));
    const QImage oneLine = Render();
    panel.SetCaption(QStringLiteral("x1 ist 2\nx2 ist 3"));
    EXPECT_EQ(Render(), oneLine);
}

TEST_F(TPanelTest, PaintsTheCaptionInItsFontColour) {
    panel.SetCaption(QStringLiteral("Bitte"));
    panel.SetFontColor(clRed);
    const QImage image = Render();
    bool red = false;
    for (int y = 0; y < image.height(); ++y) {
        // One pure red pixel is enough, because smoothed glyph edges are blends with the
        // background.
        for (int x = 0; x < image.width(); ++x) red = red || image.pixel(x, y) == qRgb(255, 0, 0);
    }
    EXPECT_TRUE(red);
}

TEST_F(TPanelTest, AccessibleNameFollowsTheCaption) {
    panel.SetCaption(QStringLiteral("Es gibt eine Lösung"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&panel)->text(QAccessible::Name),
              QStringLiteral("Es gibt eine Lösung"));
    // A caption of a single space must reach the accessible name untrimmed.
    panel.SetCaption(QStringLiteral(" "));
    EXPECT_EQ(panel.accessibleName(), QStringLiteral(" "));
}

}  // namespace
