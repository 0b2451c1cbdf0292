#pragma once

#include "Colors.h"

// The text and background colours of a control that paints itself, shared by
// every control class. Setting the colour a control has already changes
// nothing; a change calls ColorsChanged, where the control repaints.
class TControlColors {
  public:
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

  protected:
    explicit TControlColors(TColor color) : color_(color) {}
    ~TControlColors() = default;
    TControlColors(const TControlColors&) = delete;
    TControlColors& operator=(const TControlColors&) = delete;

    virtual void ColorsChanged() = 0;
    friend void RecolorAllControls();

  private:
    TColor color_;
    TColor fontColor_ = clWindowText;
};

// Gives every control of the application its colours again and repaints
// every widget: for a change of how colours resolve (SetThemeColorsOnly)
// that no palette change brings.
void RecolorAllControls();
