#pragma once

#include <QFont>
#include <QString>

// The font size rule: points <-> pixel height at the screen's logical
// resolution, rounded to the nearest integer with halves away from zero.
int PointsToPixels(int points, int pixelsPerInch);
int PixelsToPoints(int pixels, int pixelsPerInch);

// The screen's vertical logical resolution, read once (on first use, which the
// program makes at start-up) and kept for the life of the program.
int ScreenPixelsPerInch();

// A font as the layout names it; the face is the layout's own name and is
// mapped to an installed stand-in.
struct TStoredFont {
    const char* face;
    int pixelHeight;
    bool bold;
};

inline constexpr const char* kMsSansSerif = "MS Sans Serif";
inline constexpr const char* kArialBlack = "Arial Black";

QFont MakeFont(const TStoredFont& stored);
