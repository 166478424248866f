/*
 * Paints a border and, inside it, a picture the box only points to, so the picture must outlive
 * its use here. Both parts take the border's width from the same scaled value.
 */
#include "picture_box.h"
#include "frame.h"
#include "picture.h"

#include <QPainter>

const QColor PictureBox::borderColour(0x00, 0x00, 0x00);

PictureBox::PictureBox(QWidget* parent, const QRect& geometry, bool border)
    : Clickable(parent, geometry), border_(border)
{
}

void PictureBox::setPicture(const Picture* picture)
{
    if (picture == picture_)
        return;
    picture_ = picture;
    update();
}

int PictureBox::borderWidth() const
{
    return border_ ? look().scale.length(1) : 0;
}

QRect PictureBox::pictureRect() const
{
    const int b = borderWidth();
    return rect().adjusted(b, b, -b, -b);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // Only the picture and the border: where there is no picture, whatever
    // lies beneath shows through.
    QPainter painter(this);
    const QRect inside = pictureRect();
    const QColor border = look().outline(borderColour);
    // One-pixel rings, each a pixel further in: a width of 2 draws them at insets 0 and 1, and the
    // picture starts at 2.
    for (int i = 0; i < borderWidth(); ++i)
        drawFrame(painter, rect().adjusted(i, i, -i, -i), border);
    if (picture_) {
        painter.setClipRect(inside);
        painter.setRenderHint(QPainter::Antialiasing);
        picture_->paint(painter, QRectF(inside));
    }
}
