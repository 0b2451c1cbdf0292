#pragma once

#include <QLabel>
#include <QPointer>
#include <QSize>
#include <QString>

#include "ControlColors.h"
#include "FontSize.h"

class TAnnouncer;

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
    // From now on every caption set is also read out by the announcer, for as
    // long as it exists.
    void SetAnnouncer(TAnnouncer* announcer);

    void SetFont(const QFont& font);

    // The size the text needs: an empty text, and a lone "&", measure as one blank.
    QSize TextExtent() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void ColorsChanged() override { update(); }

  private:
    void Prepare();
    void AutoSize();

    QPointer<TAnnouncer> announcer_;
};
