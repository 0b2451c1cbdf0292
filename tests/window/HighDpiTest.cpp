// The window on a dense screen. This suite runs once at the normal density and
// again under QT_SCALE_FACTOR=2 and QT_FONT_DPI=144 (see CMakeLists.txt), so
// every place and size the other window tests check is checked there too.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cstdlib>

#include "Form1Fixture.h"
#include "controls/ButtonKinds.h"
#include "controls/Fonts.h"

namespace {

// What the run's environment asks Qt for: an explicit factor, or a logical
// resolution other than 96 dots per inch, which Qt turns into a factor.
qreal RequestedRatio() {
    if (const char* factor = std::getenv("QT_SCALE_FACTOR")) return std::atof(factor);
    if (const char* dpi = std::getenv("QT_FONT_DPI")) return std::atof(dpi) / 96.0;
    return 1.0;
}

// Qt's scaling carries the whole window: the layout and the font size rule
// keep working in 96-dpi pixels, and each is drawn at the screen's density.
TEST_F(Form1Test, QtScalesTheWholeWindowAndTheLayoutKeepsItsPixels) {
    EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), RequestedRatio());
    EXPECT_EQ(ScreenPixelsPerInch(), 96);
    EXPECT_EQ(form->PQButton->font().pixelSize(), 16);
    const QPixmap shot = form->grab();
    EXPECT_DOUBLE_EQ(shot.devicePixelRatio(), RequestedRatio());
    EXPECT_EQ(shot.size(), form->size() * RequestedRatio());
}

// A picture blown up from 18 x 18 would consist of whole 2 x 2 blocks at
// twice the density; drawn as vectors it has detail within them.
TEST(ButtonGlyphs, AreDrawnAtTheDensityOfTheScreen) {
    using enum TBitBtnKind;
    for (const TBitBtnKind kind : {bkYes, bkNo, bkCancel, bkHelp, bkIgnore}) {
        QImage image(2 * kGlyphSize, 2 * kGlyphSize, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2.0);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintGlyph(painter, kind, QPointF(0, 0));
        painter.end();
        int detailedBlocks = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                const QRgb corner = image.pixel(x, y);
                detailedBlocks += image.pixel(x + 1, y) != corner ||
                                  image.pixel(x, y + 1) != corner ||
                                  image.pixel(x + 1, y + 1) != corner;
            }
        }
        EXPECT_GE(detailedBlocks, 10) << static_cast<int>(kind);
    }
}

}  // namespace
