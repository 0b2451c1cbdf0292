#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

#include "ControlColors.h"
#include "FontSize.h"

// A one-line text that takes the size of its text: its left and top edges stay,
// its width and height follow the text whenever the text or the font changes.
// It keeps its text in QLabel so screen readers read what is shown.
class TLabel : public QLabel, public TControlColors, public TFontSizePoints<TLabel> {
    Q_OBJECT

  public:
    explicit TLabel(QWidget* parent);
    // Created with its font and text, it is measured once, in that font.
    TLabel(QWidget* parent, const QFont& font, const QString& caption);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    void SetFont(const QFont& font);

    // The size the text needs: an empty text, and a lone "&", measure as one blank.
    QSize TextExtent() const;

  signals:
    // Sent each time a caption is set, also when it is the same again (the
    // command that set it was asked for), with the text as it reads on the
    // screen.
    void CaptionWritten(const QString& shown);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void ColorsChanged() override { update(); }

  private:
    void Prepare();
    void AutoSize();
};
