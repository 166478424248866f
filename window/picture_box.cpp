#include "picture_box.h"
#include "frame.h"
#include "design.h"
#include "picture.h"

#include <QPainter>

const QColor PictureBox::borderColour(0x00, 0x00, 0x00);

PictureBox::PictureBox(QWidget* parent, const QRect& geometry, bool border)
    : Clickable(parent, geometry), border_(border)
{
    // It draws every pixel of its own: nothing beneath is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    // The border, and inside it the picture laid on the window's colour,
    // or the window's colour alone where there is no picture: what lay
    // beneath would show through it, and it is drawn once with the picture.
    QPainter painter(this);
    const QRect inside = pictureRect();
    const QColor border = look().outline(borderColour);
    for (int i = 0; i < borderWidth(); ++i)
        drawFrame(painter, rect().adjusted(i, i, -i, -i), border);
    const QColor ground = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                         : look().background(design::windowColour);
    if (!picture_) {
        painter.fillRect(inside, ground);
        return;
    }
    painter.setClipRect(inside);
    painter.setRenderHint(QPainter::Antialiasing);
    picture_->paint(painter, QRectF(inside), ground);
}
