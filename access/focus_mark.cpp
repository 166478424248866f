/*
 * Keeps a ring around whichever listed control has the focus. Events filtered from those controls,
 * and setKeyboardUsed, lead to followFocus, which decides afresh from the window's current state
 * whether to place the ring or hide it. Painting then fills the geometry that ring set.
 */
#include "focus_mark.h"
#include "../window/frame.h"
#include "../window/vorlane.h"
#include "controls.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

const QColor FocusMark::dark(0x00, 0x00, 0x00);
const QColor FocusMark::light(0xFF, 0xFF, 0xFF);

FocusMark::FocusMark(vorlane& window, const Controls& controls)
    : QFocusFrame(&window), w_(window), controls_(controls)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    for (QWidget* control : controls.tabOrder())
        control->installEventFilter(this);
}

void FocusMark::setKeyboardUsed(bool used)
{
    keyboardUsed_ = used;
    followFocus();
}

void FocusMark::followFocus()
{
    QWidget* focused = w_.focusWidget();
    const auto& order = controls_.tabOrder();
    const bool ours = focused && std::find(order.begin(), order.end(), focused) != order.end();
    if (keyboardUsed_ && ours && w_.canAct(focused))
        ring(focused);
    else
        hide();
}

void FocusMark::ring(const QWidget* control)
{
    ringed_ = control;
    // The margin is 6, so a control of 100 by 30 at (20, 20) gets a mark of 112 by 42 at (14, 14).
    // ringed_ keeps its value when the mark later hides.
    const int out = gap + width;
    setGeometry(control->geometry().adjusted(-out, -out, out, out));
    raise();
    show();
    update();
}

bool FocusMark::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::EnabledChange: followFocus(); break;
    default: break;
    }
    // False lets the control still receive the event; true would swallow its own focus and resize
    // handling.
    return false;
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
