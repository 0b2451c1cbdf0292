#pragma once

#include <QFont>

#include "Fonts.h"

// The font size as the commands set it: in points, by the font size rule,
// for a control class `Control` that takes a new font through its own
// SetFont (which re-measures and repaints it). The size the font has already
// is no change of font.
template <typename Control>
class TFontSizePoints {
  public:
    int FontSizePoints() const {
        return PixelsToPoints(Self().font().pixelSize(), ScreenPixelsPerInch());
    }

    void SetFontSizePoints(int points) {
        const int pixels = PointsToPixels(points, ScreenPixelsPerInch());
        if (Self().font().pixelSize() == pixels) return;
        QFont changed = Self().font();
        changed.setPixelSize(pixels);
        static_cast<Control&>(*this).SetFont(changed);
    }

  private:
    const Control& Self() const { return static_cast<const Control&>(*this); }
};
