/*
 * Passes colour changes on to ColorsChanged, for one control or for all.
 */
#include "ControlColors.h"

#include <QApplication>
#include <QWidget>

void TControlColors::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    ColorsChanged();
}

void TControlColors::SetFontColor(TColor color) {
    if (color == fontColor_) return;
    fontColor_ = color;
    ColorsChanged();
}

void RecolorAllControls() {
    for (QWidget* widget : QApplication::allWidgets()) {
        // Null for a widget without TControlColors as a base, which is only repainted.
        if (auto* control = dynamic_cast<TControlColors*>(widget)) control->ColorsChanged();
        widget->update();
    }
}
