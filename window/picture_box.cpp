#include "picture_box.h"
#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

const QColor PictureBox::background(0xF0, 0xF0, 0xF0);
const QColor PictureBox::borderColour(0x00, 0x00, 0x00);

PictureBox::PictureBox(QWidget* parent, const QRect& geometry, bool border)
    : QWidget(parent), border_(border)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const Picture* picture)
{
    if (picture == picture_)
        return;
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect inside = rect();
    if (border_) {
        painter.fillRect(rect(), borderColour);
        inside.adjust(1, 1, -1, -1);
    }
    painter.fillRect(inside, background);
    if (picture_) {
        painter.setClipRect(inside);
        painter.setRenderHint(QPainter::Antialiasing);
        picture_->paint(painter, QRectF(inside));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && isVisible() && isEnabled())
        emit clicked();
}
