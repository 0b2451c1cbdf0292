#include "Colors.h"

#include <array>

namespace {

// How a colour is found: a palette role, a blend of two roles, or fixed RGB.
struct ColorSource {
    TColor color;
    QPalette::ColorRole role;
    QPalette::ColorRole blendWith;  // NoRole: the role alone, else a quarter of this one
    QRgb fixed;                     // used when role is NoRole
};

// The desktop palette has no role for an inactive title's text. The fields that
// a solver fills must still read as grey against the input fields, on a light
// scheme and a dark one alike, so it is the field background moved a quarter
// of the way towards the text colour: light grey on white, dark grey on black.
// (The mid tone of a dark scheme is too close to its field background.)
constexpr std::array<ColorSource, 10> kColorSources{{
    {TColor::clBtnFace, QPalette::Button, QPalette::NoRole, 0},
    {TColor::clBtnHighlight, QPalette::Light, QPalette::NoRole, 0},
    {TColor::clBtnShadow, QPalette::Dark, QPalette::NoRole, 0},
    {TColor::clWindowFrame, QPalette::Shadow, QPalette::NoRole, 0},
    {TColor::clWindow, QPalette::Base, QPalette::NoRole, 0},
    {TColor::clWindowText, QPalette::Text, QPalette::NoRole, 0},
    {TColor::clInactiveCaptionText, QPalette::Base, QPalette::Text, 0},
    {TColor::clHighlightText, QPalette::HighlightedText, QPalette::NoRole, 0},
    {TColor::clNavy, QPalette::NoRole, QPalette::NoRole, qRgb(0, 0, 128)},
    {TColor::clRed, QPalette::NoRole, QPalette::NoRole, qRgb(255, 0, 0)},
}};

// What a fixed colour becomes while only the theme's colours are used.
struct ThemeStandIn {
    TColor color;
    TColor standIn;
};
constexpr std::array<ThemeStandIn, 3> kThemeStandIns{{
    {TColor::clNavy, TColor::clWindowText},
    {TColor::clRed, TColor::clWindowText},
    {TColor::clInactiveCaptionText, TColor::clWindow},
}};

bool themeColorsOnly = false;

// Three parts of a to one of b.
QColor Blend(const QColor& a, const QColor& b) {
    return QColor((3 * a.red() + b.red()) / 4, (3 * a.green() + b.green()) / 4,
                  (3 * a.blue() + b.blue()) / 4);
}

}  // namespace

void SetThemeColorsOnly(bool on) {
    themeColorsOnly = on;
}

bool ThemeColorsOnly() {
    return themeColorsOnly;
}

QColor ResolveColor(TColor color, const QPalette& palette) {
    if (themeColorsOnly) {
        for (const ThemeStandIn& standIn : kThemeStandIns) {
            if (standIn.color != color) continue;
            color = standIn.standIn;
            break;
        }
    }
    for (const ColorSource& source : kColorSources) {
        if (source.color != color) continue;
        if (source.role == QPalette::NoRole) return QColor::fromRgb(source.fixed);
        const QColor base = palette.color(QPalette::Active, source.role);
        if (source.blendWith == QPalette::NoRole) return base;
        return Blend(base, palette.color(QPalette::Active, source.blendWith));
    }
    return palette.color(QPalette::Active, QPalette::Window);
}
