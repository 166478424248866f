#pragma once
// A one-pixel frame along the inside of a rectangle, drawn without
// antialiasing: the cells' border, and each line of the keyboard's focus ring.

#include <QColor>
#include <QPainter>
#include <QRect>

inline void drawFrame(QPainter& painter, const QRect& r, const QColor& colour)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}
