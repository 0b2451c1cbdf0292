#include "ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon ProgramIcon() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(0, 0, 128));
    painter.setBrush(QColor(255, 255, 0));
    painter.drawRect(1, 1, 29, 29);

    QPainterPath root;
    root.moveTo(4, 18);
    root.lineTo(8, 16);
    root.lineTo(13, 27);
    root.lineTo(19, 6);
    root.lineTo(28, 6);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 128), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(root);

    painter.setPen(QPen(QColor(255, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(19, 12), QPointF(26, 22));
    painter.drawLine(QPointF(26, 12), QPointF(19, 22));
    painter.end();
    return QIcon(picture);
}
