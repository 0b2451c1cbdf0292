#pragma once

#include <QLineEdit>
#include <QString>

#include "ControlColors.h"

// A one-line input field with a sunken border, no length limit of its own, and
// a height fixed by its font (line spacing plus 8 pixels). Focus from the
// keyboard selects the whole text; a mouse click only places the caret.
class TEdit : public QLineEdit, public TControlColors {
    Q_OBJECT

  public:
    explicit TEdit(QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& text);

    void SetFont(const QFont& font);

  protected:
    void changeEvent(QEvent* event) override;
    // Setting the palette costs more than the rest of a solve command; an
    // unchanged colour never gets here.
    void ColorsChanged() override;

  private:
    void ApplyColors();
    void FitHeightToFont();

    bool applyingColors_ = false;
};
