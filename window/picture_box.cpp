#include "picture_box.h"
#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

const QColor PictureBox::borderColour(0x00, 0x00, 0x00);

PictureBox::PictureBox(QWidget* parent, const QRect& geometry, bool border)
    : QWidget(parent), border_(border)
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
    if (border_) {
        const QRect r = rect();
        painter.fillRect(r.left(), r.top(), r.width(), 1, borderColour);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, borderColour);
        painter.fillRect(r.left(), r.top(), 1, r.height(), borderColour);
        painter.fillRect(r.right(), r.top(), 1, r.height(), borderColour);
    }
    if (picture_) {
        painter.setClipRect(inside);
        painter.setRenderHint(QPainter::Antialiasing);
        picture_->paint(painter, QRectF(inside));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Whether the click acts is the window's to say.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
