#include "picture_box.h"
#include "frame.h"
#include "picture.h"

#include <QPainter>

const QColor PictureBox::borderColour(0x00, 0x00, 0x00);

PictureBox::PictureBox(QWidget* parent, const QRect& geometry, bool border)
    : Clickable(parent), border_(border)
{
    setGeometry(geometry);
}

void PictureBox::setPicture(const Picture* picture)
{
    if (picture == picture_)
        return;
    picture_ = picture;
    update();
}

QRect PictureBox::pictureRect() const
{
    return border_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // Only the picture and the border: where there is no picture, whatever
    // lies beneath shows through.
    QPainter painter(this);
    const QRect inside = pictureRect();
    if (border_)
        drawFrame(painter, rect(), borderColour);
    if (picture_) {
        painter.setClipRect(inside);
        painter.setRenderHint(QPainter::Antialiasing);
        picture_->paint(painter, QRectF(inside));
    }
}
