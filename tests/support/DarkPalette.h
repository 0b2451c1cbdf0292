#pragma once

#include <QColor>
#include <QPalette>

// A dark desktop scheme as a desktop would hand it to Qt: dark faces and
// fields, light text, and the shades Qt derives from the face colour.
inline QPalette DarkPalette() {
    const QColor face(49, 54, 59);
    QPalette palette(face, face);
    palette.setColor(QPalette::Base, QColor(35, 38, 41));
    palette.setColor(QPalette::AlternateBase, QColor(42, 46, 50));
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(role, QColor(252, 252, 252));
    }
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    return palette;
}
