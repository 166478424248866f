#include "focus_mark.h"

#include <QPainter>

const QColor FocusMark::dark(0x00, 0x00, 0x00);
const QColor FocusMark::light(0xFF, 0xFF, 0xFF);

FocusMark::FocusMark(QWidget* window)
    : QFocusFrame(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::ring(const QWidget* control)
{
    ringed_ = control;
    const int out = gap + width;
    setGeometry(control->geometry().adjusted(-out, -out, out, out));
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    const auto frame = [&painter](const QRect& r, const QColor& colour) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    };
    frame(outer, dark);
    frame(outer.adjusted(1, 1, -1, -1), light);
    frame(outer.adjusted(2, 2, -2, -2), light);
    frame(outer.adjusted(3, 3, -3, -3), dark);
}
