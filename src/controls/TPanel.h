#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include "ControlColors.h"
#include "FontSize.h"

// A flat area with a one-pixel raised bevel and one centred line of text. The
// caption is clipped to a strip one text line high in the middle, so a caption
// wider than the panel loses both ends, and only its first line shows.
class TPanel : public QWidget, public TControlColors, public TFontSizePoints<TPanel> {
    Q_OBJECT

  public:
    explicit TPanel(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    void SetFont(const QFont& font);

    // The line the caption is centred in: the middle of the inside of the bevel.
    QRect CaptionStrip() const;

  signals:
    // Sent each time a caption is set, also when it is the same again (the
    // command that set it was asked for), with the text as it reads on the
    // screen.
    void CaptionWritten(const QString& shown);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void ColorsChanged() override { update(); }

  private:
    QString caption_;
};
