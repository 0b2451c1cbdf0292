#pragma once

#include <QLineEdit>
#include <QString>

#include "Colors.h"

// A one-line input field with a sunken border, no length limit of its own, and
// a height fixed by its font (line spacing plus 8 pixels). Focus from the
// keyboard selects the whole text; a mouse click only places the caret.
class TEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TEdit(QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& text);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

    void SetFontPixelHeight(int pixels);
    void SetFont(const QFont& font);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ApplyColors();
    void FitHeightToFont();

    TColor color_ = clWindow;
    TColor fontColor_ = clWindowText;
    bool applyingColors_ = false;
};
