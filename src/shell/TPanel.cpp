/*
 * Paints a panel with a bevelled edge and the first line of its caption centred inside. SetCaption
 * serves the announcer, the accessible name and the screen, while the other setters only change
 * the look and repaint. CaptionStrip works out where the line goes, and paintEvent both draws and
 * clips by it.
 */
#include "TPanel.h"

#include <QFontMetrics>
#include <QPainter>

#include "Announcer.h"
#include "Bevel.h"
#include "Fonts.h"
#include "Mnemonic.h"

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::SetCaption(const QString& caption) {
    // Read out even when unchanged: the command that wrote it was asked for.
    if (announcer_) announcer_->Say(WithoutMnemonicMarkers(caption));
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(WithoutMnemonicMarkers(caption));
    update();
}

int TPanel::FontSizePoints() const {
    return PixelsToPoints(font().pixelSize(), ScreenPixelsPerInch());
}

void TPanel::SetFontSizePoints(int points) {
    SetFontPixelHeight(PointsToPixels(points, ScreenPixelsPerInch()));
}

void TPanel::SetFontPixelHeight(int pixels) {
    if (font().pixelSize() == pixels) return;
    QFont changed = font();
    changed.setPixelSize(pixels);
    setFont(changed);
    update();
}

void TPanel::SetFontColor(TColor color) {
    fontColor_ = color;
    update();
}

void TPanel::SetColor(TColor color) {
    color_ = color;
    update();
}

QRect TPanel::CaptionStrip() const {
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const int lineHeight = QFontMetrics(font()).height();
    // A panel 41 high leaves 39 inside the edge; a line of 16 then starts at 1 + 23 / 2 = 12. If
    // the line is taller than the inside, the offset turns negative and the strip reaches over the
    // edge.
    return {inside.left(), inside.top() + (inside.height() - lineHeight) / 2, inside.width(),
            lineHeight};
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colors = palette();
    painter.fillRect(rect(), ResolveColor(color_, colors));
    DrawEdge(painter, rect(), ResolveColor(clBtnHighlight, colors),
             ResolveColor(clBtnShadow, colors));

    const QRect strip = CaptionStrip();
    // Cutting the strip to the inside keeps tall text from painting over the edge drawn just
    // before. TextDontClip below leaves all clipping to this rectangle.
    painter.setClipRect(strip.intersected(rect().adjusted(1, 1, -1, -1)));
    painter.setFont(font());
    painter.setPen(ResolveColor(fontColor_, colors));
    painter.drawText(strip, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip,
                     FirstLine(caption_));
}
