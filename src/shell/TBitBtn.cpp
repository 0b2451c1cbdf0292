/*
 * Paints a push button by hand while QPushButton keeps the press state, the focus and the clicked
 * signal. The setters store a value and ask for a repaint; paintEvent reads the stored values back
 * and resolves the colours against the current palette. A click travels from the clicked signal to
 * Click, which runs the stored handler, if there is one, inside RunGuarded.
 */
#include "TBitBtn.h"

#include <QFontMetrics>
#include <QPainter>

#include "Bevel.h"
#include "DispatchGuard.h"
#include "Mnemonic.h"

namespace {

constexpr int kGlyphGap = 4;
constexpr int kFocusInset = 4;
constexpr int kCaptionFlags = Qt::TextShowMnemonic | Qt::TextSingleLine;

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt's own default-button handling is off; IsArmed alone decides which button gets the extra
    // frame.
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void TBitBtn::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(WithoutMnemonicMarkers(caption));
    update();
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    update();
}

void TBitBtn::SetFontColor(TColor color) {
    fontColor_ = color;
    update();
}

void TBitBtn::SetColor(TColor color) {
    color_ = color;
    update();
}

void TBitBtn::Click() {
    RunGuarded([this] {
        if (onClick_) onClick_();
    });
}

// The focused button is armed. With the focus in an edit field, a button of a default kind is;
// once another TBitBtn takes the focus, it loses the frame to that one.
bool TBitBtn::IsArmed() const {
    if (hasFocus()) return true;
    if (dynamic_cast<const TBitBtn*>(window()->focusWidget())) return false;
    return InfoOf(kind_).isDefault;
}

void TBitBtn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colors = palette();
    const QColor face = ResolveColor(color_, colors);
    const QColor highlight = ResolveColor(clBtnHighlight, colors);
    const QColor shadow = ResolveColor(clBtnShadow, colors);
    const QColor frame = ResolveColor(clWindowFrame, colors);
    painter.fillRect(rect(), face);

    QRect edge = rect();
    if (IsArmed()) {
        DrawEdge(painter, edge, frame, frame);
        // The armed frame uses up the outermost pixel, so the bevel moves inwards by one.
        edge.adjust(1, 1, -1, -1);
    }
    const bool pressed = isDown();
    if (pressed) {
        DrawEdge(painter, edge, shadow, shadow);
    } else {
        DrawEdge(painter, edge, highlight, frame);
        DrawEdge(painter, edge.adjusted(1, 1, -1, -1), face, shadow);
    }

    const QFontMetrics metrics(font());
    const int textWidth = metrics.boundingRect(QRect(), kCaptionFlags, caption_).width();
    // Glyph and caption are centred as one group. An empty caption drops the gap too, which leaves
    // the glyph alone in the middle; a text 40 pixels wide adds 44.
    const int groupWidth = kGlyphSize + (caption_.isEmpty() ? 0 : kGlyphGap + textWidth);
    const int shift = pressed ? 1 : 0;
    const int left = (width() - groupWidth) / 2 + shift;
    PaintGlyph(painter, kind_, QPointF(left, (height() - kGlyphSize) / 2 + shift));

    painter.setFont(font());
    painter.setPen(ResolveColor(fontColor_, colors));
    painter.drawText(QRect(left + kGlyphSize + kGlyphGap, shift, textWidth + 1, height()),
                     kCaptionFlags | Qt::AlignLeft | Qt::AlignVCenter, caption_);

    if (hasFocus()) {
        DrawFocusMark(painter,
                      rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                      ResolveColor(clWindowText, colors));
    }
}
