/*
 * Draws a push button from cached pictures and runs its command inside the dispatch guard. A paint
 * picks a look by the pressed, armed and focused state, and PaintLook renders it only when the
 * cache has none for the present pixel ratio. Whatever alters the drawing, such as a new caption,
 * kind, colour, font or size, must empty the cache before the next paint. Qt's clicked signal
 * leads to Click, which runs the handler and then sends CommandOver if the button still exists.
 */
#include "TBitBtn.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

#include "Bevel.h"
#include "Mnemonic.h"
#include "errors/DispatchGuard.h"

namespace {

constexpr int kGlyphGap = 4;
constexpr int kFocusInset = 4;
// Measuring and drawing share these flags, so an "&" marker takes no width in either.
constexpr int kCaptionFlags = Qt::TextShowMnemonic | Qt::TextSingleLine;

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent), TControlColors(clBtnFace) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void TBitBtn::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(WithoutMnemonicMarkers(caption));
    ForgetLooks();
    update();
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    ForgetLooks();
    update();
}

void TBitBtn::ColorsChanged() {
    ForgetLooks();
    update();
}

void TBitBtn::Click() {
    // A screen reader presses a button by its accessible action, which reaches
    // the button past the input block of an open modal box: the command waits
    // for the box like every other input.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->window() != window()) return;
    // Here, and not later in the event loop, the command is known to be over,
    // so what listens hears of it before the error box of a failing command.
    // The command may have taken the button away.
    const QPointer<TBitBtn> self(this);
    RunGuarded([this, &self] {
        try {
            if (onClick_) onClick_();
        } catch (...) {
            if (self) emit self->CommandOver();
            throw;
        }
        if (self) emit self->CommandOver();
    });
}

bool TBitBtn::IsArmed() const {
    if (hasFocus()) return true;
    // The window remembers its focus widget even while it is inactive. A button remembered there
    // has no focus itself, yet it still keeps the default buttons from being armed.
    if (dynamic_cast<const TBitBtn*>(window()->focusWidget())) return false;
    return InfoOf(kind_).isDefault;
}

void TBitBtn::paintEvent(QPaintEvent*) {
    const bool pressed = isDown();
    const bool armed = IsArmed();
    const bool focused = hasFocus();
    // A focused button is also armed, so holding it down uses slot 1 + 2 + 4 = 7, and slots 4 and
    // 5 stay empty.
    QPixmap& look = looks_[(pressed ? 1 : 0) | (armed ? 2 : 0) | (focused ? 4 : 0)];
    const qreal ratio = devicePixelRatioF();
    if (look.isNull() || look.devicePixelRatio() != ratio) {
        // The pixmap is sized in device pixels: an 80 by 24 button at ratio 2 gets 160 by 48. The
        // ratio must be set before the painter opens, so that PaintLook can work in the widget's
        // own coordinates.
        look = QPixmap(size() * ratio);
        look.setDevicePixelRatio(ratio);
        QPainter onLook(&look);
        PaintLook(onLook, pressed, armed, focused);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, look);
}

void TBitBtn::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::StyleChange:
            ForgetLooks();
            break;
        default:
            break;
    }
    QPushButton::changeEvent(event);
}

void TBitBtn::resizeEvent(QResizeEvent* event) {
    ForgetLooks();
    QPushButton::resizeEvent(event);
}

void TBitBtn::ForgetLooks() {
    looks_.fill(QPixmap());
}

void TBitBtn::PaintLook(QPainter& painter, bool pressed, bool armed, bool focused) const {
    const QPalette& colors = palette();
    const QColor face = ResolveColor(Color(), colors);
    const QColor highlight = ResolveColor(clBtnHighlight, colors);
    const QColor shadow = ResolveColor(clBtnShadow, colors);
    const QColor frame = ResolveColor(clWindowFrame, colors);
    painter.fillRect(rect(), face);

    QRect edge = rect();
    if (armed) {
        DrawEdge(painter, edge, frame, frame);
        // The dark frame takes the outermost pixel, so the bevel moves in by one and the face
        // keeps its size.
        edge.adjust(1, 1, -1, -1);
    }
    if (pressed) {
        DrawEdge(painter, edge, shadow, shadow);
    } else {
        DrawEdge(painter, edge, highlight, frame);
        DrawEdge(painter, edge.adjusted(1, 1, -1, -1), face, shadow);
    }

    const QFontMetrics metrics(font());
    const int textWidth = metrics.boundingRect(QRect(), kCaptionFlags, caption_).width();
    // Without a caption the gap is dropped too, which centres the picture alone.
    const int groupWidth = kGlyphSize + (caption_.isEmpty() ? 0 : kGlyphGap + textWidth);
    // A pressed button moves picture and caption together, one pixel right and down.
    const int shift = pressed ? 1 : 0;
    const int left = (width() - groupWidth) / 2 + shift;
    PaintGlyph(painter, kind_, QPointF(left, (height() - kGlyphSize) / 2 + shift));

    painter.setFont(font());
    painter.setPen(ResolveColor(FontColor(), colors));
    painter.drawText(QRect(left + kGlyphSize + kGlyphGap, shift, textWidth + 1, height()),
                     kCaptionFlags | Qt::AlignLeft | Qt::AlignVCenter, caption_);

    if (focused) {
        DrawFocusMark(painter,
                      rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                      ResolveColor(clWindowText, colors));
    }
}
