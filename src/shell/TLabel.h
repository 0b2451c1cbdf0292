#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

#include "Colors.h"
#include "Fonts.h"

class TAnnouncer;

// A one-line text that takes the size of its text: its left and top edges stay,
// its width and height follow the text whenever the text or the font changes.
// It keeps its text in QLabel so screen readers read what is shown.
class TLabel : public QLabel {
    Q_OBJECT

  public:
    explicit TLabel(QWidget* parent);
    // Created with its font and text, it is measured once, in that font.
    TLabel(QWidget* parent, const QFont& font, const QString& caption);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // From now on every caption set is also read out by the announcer.
    void SetAnnouncer(TAnnouncer* announcer) { announcer_ = announcer; }

    int FontSizePoints() const;
    void SetFontSizePoints(int points);
    void SetFont(const QFont& font);
    void SetFontPixelHeight(int pixels);
    void SetFontColor(TColor color);
    void SetColor(TColor color);

    // The size the text needs: an empty text, and a lone "&", measure as one blank.
    QSize TextExtent() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Prepare();
    void AutoSize();

    TAnnouncer* announcer_ = nullptr;
    TColor fontColor_ = clWindowText;
    TColor color_ = clBtnFace;
};
