#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ControlColors.h"
#include "FontSize.h"

class TAnnouncer;

// A flat area with a one-pixel raised bevel and one centred line of text. The
// caption is clipped to a strip one text line high in the middle, so a caption
// wider than the panel loses both ends, and only its first line shows.
class TPanel : public QWidget, public TControlColors, public TFontSizePoints<TPanel> {
    Q_OBJECT

  public:
    explicit TPanel(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // From now on every caption set is also read out by the announcer, for as
    // long as it exists.
    void SetAnnouncer(TAnnouncer* announcer);

    void SetFont(const QFont& font);

    // Where the caption may draw: the centred strip inside the bevel.
    QRect CaptionStrip() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void ColorsChanged() override { update(); }

  private:
    QString caption_;
    QPointer<TAnnouncer> announcer_;
};
