/*
 * Converts font sizes between points and pixels and builds a QFont from a stored description. The
 * conversions take the resolution as an argument, which ScreenPixelsPerInch can supply. MakeFont
 * works in pixels throughout and depends on the order of the FaceStandIns table.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstring>

#include "FontFaces.h"

namespace {

int RoundHalfAwayFromZero(long numerator, long denominator) {
    return static_cast<int>(std::lround(static_cast<double>(numerator) / denominator));
}

}  // namespace

// At 96 pixels per inch, 10 points give 960 / 72 = 13.33, so 13 pixels.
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
        // The fallback keeps the result above zero, because PixelsToPoints divides by it.
        return dpi > 0 ? dpi : 96;
    }();
    return pixelsPerInch;
}

QFont MakeFont(const TStoredFont& stored) {
    QFont font;
    font.setFamily(QString::fromUtf8(stored.face));
    font.setWeight(QFont::Normal);
    // The first installed stand-in for the face, else its last.
    for (const FaceStandIn& standIn : FaceStandIns()) {
        if (std::strcmp(standIn.face, stored.face) != 0) continue;
        font.setFamily(QString::fromUtf8(standIn.family));
        font.setWeight(standIn.weight);
        if (QFontDatabase::hasFamily(font.family())) break;
    }
    if (stored.bold && font.weight() < QFont::Bold) font.setWeight(QFont::Bold);
    font.setPixelSize(stored.pixelHeight);
    return font;
}
