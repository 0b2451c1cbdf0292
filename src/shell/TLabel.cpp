/*
 * Keeps a label exactly as large as its text. A new caption or font size measures the text again
 * and resizes the widget, leaving its position alone; a colour change only repaints. TextExtent
 * and paintEvent must agree on line splitting, text flags and line height, or the drawn text would
 * no longer fit the measured size.
 */
#include "TLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kTextFlags =
    Qt::TextExpandTabs | Qt::TextShowMnemonic | Qt::TextIncludeTrailingSpaces;

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background before painting, so paintEvent has to fill the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    AutoSize();
}

void TLabel::SetCaption(const QString& caption) {
    if (caption == text()) return;
    setText(caption);
    AutoSize();
    update();
}

int TLabel::FontSizePoints() const {
    return PixelsToPoints(font().pixelSize(), ScreenPixelsPerInch());
}

void TLabel::SetFontSizePoints(int points) {
    SetFontPixelHeight(PointsToPixels(points, ScreenPixelsPerInch()));
}

void TLabel::SetFontPixelHeight(int pixels) {
    QFont changed = font();
    changed.setPixelSize(pixels);
    setFont(changed);
    AutoSize();
    update();
}

void TLabel::SetFontColor(TColor color) {
    fontColor_ = color;
    update();
}

void TLabel::SetColor(TColor color) {
    color_ = color;
    update();
}

QSize TLabel::TextExtent() const {
    const QString caption = text();
    // The blank keeps an empty label one line high instead of letting it shrink to nothing.
    const QString measured =
        (caption.isEmpty() || caption == QStringLiteral("&")) ? QStringLiteral(" ") : caption;
    const QFontMetrics metrics(font());
    const QStringList lines = measured.split(u'\n');
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.boundingRect(QRect(), kTextFlags, line).width());
    }
    // The widest line sets the width. Three lines at a font height of 16 give 48; a trailing line
    // break counts as one more, empty line.
    return {width, metrics.height() * static_cast<int>(lines.size())};
}

void TLabel::AutoSize() {
    resize(TextExtent());
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ResolveColor(color_, palette()));
    painter.setFont(font());
    painter.setPen(ResolveColor(fontColor_, palette()));
    const QFontMetrics metrics(font());
    int top = 0;
    for (const QString& line : text().split(u'\n')) {
        painter.drawText(QRect(0, top, width(), metrics.height()),
                         kTextFlags | Qt::AlignLeft | Qt::AlignTop, line);
        top += metrics.height();
    }
}
