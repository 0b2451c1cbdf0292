#include "Fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <array>
#include <cmath>
#include <cstring>

namespace {

int RoundHalfAwayFromZero(long numerator, long denominator) {
    return static_cast<int>(std::lround(static_cast<double>(numerator) / denominator));
}

// The layout's faces are Windows fonts; these are the installed faces that
// stand in for them (see debian-packages.txt).
struct FaceStandIn {
    const char* face;
    const char* family;
    QFont::Weight weight;
};

constexpr std::array<FaceStandIn, 2> kStandIns{{
    {kMsSansSerif, "Liberation Sans", QFont::Normal},
    {kArialBlack, "Lato", QFont::Black},
}};

}  // namespace

int PointsToPixels(int points, int pixelsPerInch) {
    return RoundHalfAwayFromZero(static_cast<long>(points) * pixelsPerInch, 72);
}

int PixelsToPoints(int pixels, int pixelsPerInch) {
    return RoundHalfAwayFromZero(static_cast<long>(pixels) * 72, pixelsPerInch);
}

int ScreenPixelsPerInch() {
    static const int pixelsPerInch = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 0;
        return dpi > 0 ? dpi : 96;
    }();
    return pixelsPerInch;
}

QFont MakeFont(const TStoredFont& stored) {
    QFont font;
    font.setFamily(QString::fromUtf8(stored.face));
    font.setWeight(QFont::Normal);
    for (const FaceStandIn& standIn : kStandIns) {
        if (std::strcmp(standIn.face, stored.face) == 0) {
            font.setFamily(QString::fromUtf8(standIn.family));
            font.setWeight(standIn.weight);
        }
    }
    if (stored.bold && font.weight() < QFont::Bold) font.setWeight(QFont::Bold);
    font.setPixelSize(stored.pixelHeight);
    return font;
}
