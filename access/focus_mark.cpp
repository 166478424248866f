#include "focus_mark.h"
#include "../window/frame.h"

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
    drawFrame(painter, outer, dark);
    drawFrame(painter, outer.adjusted(1, 1, -1, -1), light);
    drawFrame(painter, outer.adjusted(2, 2, -2, -2), light);
    drawFrame(painter, outer.adjusted(3, 3, -3, -3), dark);
}
