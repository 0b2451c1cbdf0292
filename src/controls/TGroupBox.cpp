/*
 * Paints a caption set into an etched frame. SetCaption stores the text with its mnemonic markers
 * and asks for a repaint. paintEvent then builds the picture back to front, so later steps cover
 * earlier ones.
 */
#include "TGroupBox.h"

#include <QFontMetrics>
#include <QPainter>

#include "Bevel.h"
#include "Mnemonic.h"

namespace {

constexpr int kCaptionIndent = 8;

}  // namespace

TGroupBox::TGroupBox(QWidget* parent) : QWidget(parent), TControlColors(clBtnFace) {
    setFocusPolicy(Qt::NoFocus);
    // Qt does not erase the background under this attribute, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroupBox::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(WithoutMnemonicMarkers(caption));
    update();
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colors = palette();
    const QColor face = ResolveColor(Color(), colors);
    painter.fillRect(rect(), face);

    const QFontMetrics metrics(font());
    const int frameTop = metrics.height() / 2;
    // drawRect covers one pixel more than the size, so this ends one pixel short
    // of the edge, leaving room for the light line beside it.
    const QRect frame(0, frameTop, width() - 2, height() - frameTop - 2);
    const QColor dark = ResolveColor(clBtnShadow, colors);
    const QColor light = ResolveColor(clBtnHighlight, colors);
    painter.setPen(light);
    // Light goes first so that dark wins where the outlines cross. At width 100 the dark one spans
    // x 0 to 98, this one 1 to 99.
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(dark);
    painter.drawRect(frame);

    if (caption_.isEmpty()) return;
    const QRect text =
        metrics.boundingRect(QRect(kCaptionIndent, 0, width(), metrics.height()),
                             Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop, caption_);
    // Filling the text's rectangle is what interrupts the frame lines already drawn.
    painter.fillRect(text, face);
    painter.setFont(font());
    painter.setPen(ResolveColor(FontColor(), colors));
    painter.drawText(text, Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop, caption_);
}
