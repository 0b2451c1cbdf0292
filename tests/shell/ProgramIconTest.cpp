#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QPixmap>
#include <algorithm>

#include "shell/ProgramIcon.h"

namespace {

QImage Rendered(int size) {
    return QImage(QStringLiteral(":/icons/%1x%1/org.example.Wurzelix.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The title bar asks for 32 x 32; a screen at twice the density asks for the
// same logical size and must get the 64-pixel rendering, not a scaled-up 32.
TEST(ProgramIcon, GivesTheRenderedDrawingAtTitleBarSizeAndTwiceIt) {
    const QIcon icon = ProgramIcon();
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = icon.pixmap(QSize(32, 32), ratio);
        ASSERT_FALSE(pixmap.isNull()) << ratio;
        const int pixels = static_cast<int>(32 * ratio);
        EXPECT_EQ(pixmap.size(), QSize(pixels, pixels)) << ratio;
        const QImage expected = Rendered(pixels);
        ASSERT_FALSE(expected.isNull()) << pixels;
        EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected)
            << ratio;
    }
}

// The 32-pixel icon is the drawing itself: an opaque rounded square with a
// transparent margin, not an empty or placeholder picture.
TEST(ProgramIcon, IsTheDrawingWithTransparentCorners) {
    const QImage image = ProgramIcon().pixmap(QSize(32, 32), 1.0).toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255);
}

// The window manager gets every rendered size a title bar or taskbar uses, up
// to twice the 32 pixels; the larger ones stay with the menu's icon theme.
TEST(ProgramIcon, OffersTheWindowSizes) {
    QList<QSize> expected;
    for (const int size : {16, 22, 24, 32, 48, 64}) expected.append(QSize(size, size));
    QList<QSize> offered = ProgramIcon().availableSizes();
    std::sort(offered.begin(), offered.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    EXPECT_EQ(offered, expected);
}

}  // namespace
