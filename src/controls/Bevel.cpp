#include "Bevel.h"

#include <QPolygon>

// One-pixel rectangles rather than lines: the same pixels, without the raster
// engine's line stroking, which cost more than the rest of a button's paint.
void DrawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft,
              const QColor& bottomRight) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& color) {
    QPolygon dots;
    dots.reserve(rect.width() + rect.height() + 4);
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        dots << QPoint(x, rect.top()) << QPoint(x, rect.bottom());
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        dots << QPoint(rect.left(), y) << QPoint(rect.right(), y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(color);
    painter.drawPoints(dots);
    painter.restore();
}
