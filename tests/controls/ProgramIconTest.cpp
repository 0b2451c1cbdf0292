#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QPixmap>
#include <algorithm>
#include <vector>

#include "controls/ProgramIcon.h"

namespace {

// Points of the drawing, worked out from its 256-unit square: the face is
// inset by 8 units with corners of radius 48, so the picture's corners are
// clear; two red dots (#ff5a4f, radius 11) sit at (157.4, 140) and
// (210.6, 140); the white stroke of the root sign runs level from x 136 to
// 230 between y 40 and 60. At 32 pixels a pixel spans 8 units, at 64 four.
struct Point {
    int x, y;
    QColor color;
};

const QColor kClear(0, 0, 0, 0);
const QColor kDot(0xff, 0x5a, 0x4f);
const QColor kStroke(0xff, 0xff, 0xff);

struct Rendering {
    qreal ratio;
    std::vector<Point> points;
};

// The title bar asks for 32 x 32; a screen at twice the density asks for the
// same logical size and must get the 64-pixel rendering, not a scaled-up 32:
// there the stroke fills rows 10 to 14 exactly, where a blown-up 32 would
// blend its half-covered row 7 into rows 14 and 15.
const Rendering kRenderings[] = {
    {1.0,
     {{0, 0, kClear},
      {31, 31, kClear},
      {19, 17, kDot},
      {26, 17, kDot},
      {25, 5, kStroke},
      {25, 6, kStroke}}},
    {2.0,
     {{0, 0, kClear},
      {63, 63, kClear},
      {39, 35, kDot},
      {52, 35, kDot},
      {50, 10, kStroke},
      {50, 14, kStroke}}},
};

TEST(ProgramIcon, GivesTheDrawingAtTitleBarSizeAndTwiceIt) {
    const QIcon icon = ProgramIcon();
    for (const Rendering& rendering : kRenderings) {
        const QPixmap pixmap = icon.pixmap(QSize(32, 32), rendering.ratio);
        ASSERT_FALSE(pixmap.isNull()) << rendering.ratio;
        const int pixels = static_cast<int>(32 * rendering.ratio);
        EXPECT_EQ(pixmap.size(), QSize(pixels, pixels)) << rendering.ratio;
        const QImage image = pixmap.toImage();
        for (const Point& point : rendering.points) {
            const QColor shown = image.pixelColor(point.x, point.y);
            EXPECT_EQ(shown.alpha(), point.color.alpha())
                << rendering.ratio << " at " << point.x << ", " << point.y;
            if (point.color.alpha() == 0) continue;
            EXPECT_EQ(shown.rgb(), point.color.rgb())
                << rendering.ratio << " at " << point.x << ", " << point.y;
        }
        // Nothing but the margin is see-through: the face fills the middle.
        EXPECT_EQ(image.pixelColor(pixels / 2, pixels / 2).alpha(), 255) << rendering.ratio;
    }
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
