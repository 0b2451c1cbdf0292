/*
 * Keeps two tables keyed by button kind, one for the keyboard roles and one for the routine that
 * draws the picture. PaintGlyph finds the routine, then moves and clips the painter to an 18 x 18
 * square in which the routine draws from the top left corner. It saves the painter before and
 * restores it after, so the routines leave their pens and brushes set. A kind without a picture,
 * such as bkNone, draws nothing.
 */
#include "ButtonKinds.h"

#include <QPainterPath>
#include <QPen>
#include <array>

namespace {

constexpr std::array<ButtonKindInfo, 6> kKinds{{
    {TBitBtnKind::bkNone, false, false},
    {TBitBtnKind::bkYes, true, false},
    {TBitBtnKind::bkNo, false, true},
    {TBitBtnKind::bkCancel, false, true},
    {TBitBtnKind::bkHelp, false, false},
    {TBitBtnKind::bkIgnore, false, false},
}};

const QColor kGreen(0, 128, 0);
const QColor kRed(224, 0, 0);
const QColor kTeal(0, 128, 128);

QPen Stroke(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Sets only the pen, so the painter must arrive without a brush, or the open path would be filled.
void Tick(QPainter& p) {
    p.setPen(Stroke(kGreen, 2.6));
    QPainterPath path;
    path.moveTo(3, 9.5);
    path.lineTo(7, 13.5);
    path.lineTo(15, 4);
    p.drawPath(path);
}

void CircleWithBar(QPainter& p) {
    p.setPen(Stroke(kRed, 2.2));
    p.drawEllipse(QRectF(2.5, 2.5, 13, 13));
    p.drawLine(QPointF(5, 5), QPointF(13, 13));
}

void Cross(QPainter& p) {
    p.setPen(Stroke(kRed, 2.8));
    p.drawLine(QPointF(4, 4), QPointF(14, 14));
    p.drawLine(QPointF(14, 4), QPointF(4, 14));
}

void QuestionMark(QPainter& p) {
    p.setPen(Stroke(kTeal, 2.4));
    QPainterPath hook;
    // Angles run counter-clockwise from three o'clock. The arc starts near the left at 170 degrees
    // and sweeps 260 clockwise over the top to -90, the lowest point (9, 9.5), from where the line
    // drops to (9, 11.5).
    hook.arcMoveTo(QRectF(5, 2, 8, 7.5), 170);
    hook.arcTo(QRectF(5, 2, 8, 7.5), 170, -260);
    hook.lineTo(9, 11.5);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawEllipse(QPointF(9, 15), 1.5, 1.5);
}

void WalkingFigure(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(10.5, 2.8), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke(kGreen, 2));
    p.drawLine(QPointF(10, 5.5), QPointF(8.5, 11));  // body
    p.drawPolyline(std::array{QPointF(5.5, 8.5), QPointF(9.5, 6.5), QPointF(13, 9)}.data(), 3);
    p.drawLine(QPointF(8.5, 11), QPointF(5, 16));  // back leg
    p.drawPolyline(std::array{QPointF(8.5, 11), QPointF(11.5, 13), QPointF(12.5, 16.5)}.data(),
                   3);  // front leg
}

}  // namespace

const ButtonKindInfo& InfoOf(TBitBtnKind kind) {
    for (const ButtonKindInfo& info : kKinds) {
        if (info.kind == kind) return info;
    }
    // An unlisted kind gets the bkNone entry, which has neither role, so the reference is valid
    // for every argument.
    return kKinds[0];
}

void PaintGlyph(QPainter& painter, TBitBtnKind kind, QPointF origin) {
    using Painter = void (*)(QPainter&);
    struct Picture {
        TBitBtnKind kind;
        Painter paint;
    };
    static constexpr std::array<Picture, 5> kPictures{{
        {TBitBtnKind::bkYes, Tick},
        {TBitBtnKind::bkNo, CircleWithBar},
        {TBitBtnKind::bkCancel, Cross},
        {TBitBtnKind::bkHelp, QuestionMark},
        {TBitBtnKind::bkIgnore, WalkingFigure},
    }};
    for (const Picture& picture : kPictures) {
        if (picture.kind != kind) continue;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(origin);
        // Set after the translation, so the clip is in the picture's own coordinates.
        painter.setClipRect(QRectF(0, 0, kGlyphSize, kGlyphSize));
        picture.paint(painter);
        painter.restore();
    }
}
