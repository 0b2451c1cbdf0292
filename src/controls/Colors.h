#pragma once

#include <QColor>
#include <QPalette>

// A colour as the window's layout names it: either one of the desktop's system
// colours, looked up in the current palette whenever something is painted, or a
// fixed RGB value.
enum class TColor {
    clBtnFace,
    clBtnHighlight,
    clBtnShadow,
    clWindowFrame,
    clWindow,
    clWindowText,
    clInactiveCaptionText,
    clHighlightText,
    clNavy,
    clRed,
};

inline constexpr TColor clBtnFace = TColor::clBtnFace;
inline constexpr TColor clBtnHighlight = TColor::clBtnHighlight;
inline constexpr TColor clBtnShadow = TColor::clBtnShadow;
inline constexpr TColor clWindowFrame = TColor::clWindowFrame;
inline constexpr TColor clWindow = TColor::clWindow;
inline constexpr TColor clWindowText = TColor::clWindowText;
inline constexpr TColor clInactiveCaptionText = TColor::clInactiveCaptionText;
inline constexpr TColor clHighlightText = TColor::clHighlightText;
inline constexpr TColor clNavy = TColor::clNavy;
inline constexpr TColor clRed = TColor::clRed;

QColor ResolveColor(TColor color, const QPalette& palette);

// A high-contrast theme (Windows has them, HighContrast.h) wants every
// program in the theme's own colours, which come as the palette. While
// ThemeColorsOnly is on, the fixed colours give way to the system colours
// the theme pairs for legibility: the navy title and the red warning take
// the text colour (clWindowText) and the grey of a filled field takes the
// field colour (clWindow). Off, which it is unless set, every colour is
// exactly as stored.
void SetThemeColorsOnly(bool on);
bool ThemeColorsOnly();
