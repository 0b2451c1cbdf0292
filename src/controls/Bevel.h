#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// One pixel of a three-dimensional edge: the top and left lines in one colour,
// the bottom and right lines in the other.
void DrawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft,
              const QColor& bottomRight);

// A dotted rectangle of alternating pixels, the classic keyboard focus mark.
void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& color);
