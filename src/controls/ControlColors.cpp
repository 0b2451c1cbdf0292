/*
 * Stores a changed colour before calling ColorsChanged, so the hook already reads the new value.
 */
#include "ControlColors.h"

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
