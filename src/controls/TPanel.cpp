/*
 * Paints a filled area with a bevelled edge and the first line of its caption in the middle. The
 * setters store the new value and ask for a repaint; the caption's place is worked out afresh from
 * size and font at each paint.
 */
#include "TPanel.h"

#include <QFontMetrics>
#include <QPainter>

#include "Bevel.h"
#include "Mnemonic.h"

TPanel::TPanel(QWidget* parent) : QWidget(parent), TControlColors(clBtnFace) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::SetCaption(const QString& caption) {
    emit CaptionWritten(WithoutMnemonicMarkers(caption));
    if (caption == caption_) return;
    caption_ = caption;
    // Screen readers get the whole caption, not just the line that is painted.
    setAccessibleName(WithoutMnemonicMarkers(caption));
    update();
}

void TPanel::SetFont(const QFont& font) {
    setFont(font);
    update();
}

QRect TPanel::CaptionStrip() const {
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const int lineHeight = QFontMetrics(font()).height();
    // At a height of 41 the inside is 39 high, so a line of 15 starts at 1 + (39 - 15) / 2 = 13.
    return {inside.left(), inside.top() + (inside.height() - lineHeight) / 2, inside.width(),
            lineHeight};
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colors = palette();
    painter.fillRect(rect(), ResolveColor(Color(), colors));
    DrawEdge(painter, rect(), ResolveColor(clBtnHighlight, colors),
             ResolveColor(clBtnShadow, colors));

    const QRect strip = CaptionStrip();
    // Only the bevel bounds the caption: at a fractional scale the glyphs
    // drawn reach below a strip one line high, rounded to whole pixels.
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    painter.setFont(font());
    painter.setPen(ResolveColor(FontColor(), colors));
    painter.drawText(strip, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip,
                     FirstLine(caption_));
}
