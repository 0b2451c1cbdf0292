#include "Colors.h"

#include <array>

namespace {

// How a colour is found: a palette role, a blend of two roles, or fixed RGB.
struct ColorSource {
    TColor color;
    QPalette::ColorRole role;
    QPalette::ColorRole blendWith;  // NoRole: the role alone
    QRgb fixed;                     // used when role is NoRole
};

// The desktop palette has no role for an inactive title's text. The fields that
// a solver fills must still read as grey against the white input fields, so it
// is half way between the field background and the mid tone.
constexpr std::array<ColorSource, 10> kColorSources{{
    {TColor::clBtnFace, QPalette::Button, QPalette::NoRole, 0},
    {TColor::clBtnHighlight, QPalette::Light, QPalette::NoRole, 0},
    {TColor::clBtnShadow, QPalette::Dark, QPalette::NoRole, 0},
    {TColor::clWindowFrame, QPalette::Shadow, QPalette::NoRole, 0},
    {TColor::clWindow, QPalette::Base, QPalette::NoRole, 0},
    {TColor::clWindowText, QPalette::Text, QPalette::NoRole, 0},
    {TColor::clInactiveCaptionText, QPalette::Base, QPalette::Mid, 0},
    {TColor::clHighlightText, QPalette::HighlightedText, QPalette::NoRole, 0},
    {TColor::clNavy, QPalette::NoRole, QPalette::NoRole, qRgb(0, 0, 128)},
    {TColor::clRed, QPalette::NoRole, QPalette::NoRole, qRgb(255, 0, 0)},
}};

QColor Blend(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

}  // namespace

QColor ResolveColor(TColor color, const QPalette& palette) {
    for (const ColorSource& source : kColorSources) {
        if (source.color != color) continue;
        if (source.role == QPalette::NoRole) return QColor::fromRgb(source.fixed);
        const QColor base = palette.color(QPalette::Active, source.role);
        if (source.blendWith == QPalette::NoRole) return base;
        return Blend(base, palette.color(QPalette::Active, source.blendWith));
    }
    return palette.color(QPalette::Active, QPalette::Window);
}
