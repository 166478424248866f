/*
 * Keeps a two-coloured ring around the focused control while the keyboard is in use. Key use and
 * events on the controls in the tab order both lead to followFocus, which either hides the mark or
 * has ring place it and store the measures that paintEvent draws with.
 */
#include "focus_mark.h"
#include "../window/frame.h"
#include "../window/stage.h"
#include "../window/vorlane.h"
#include "controls.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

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

FocusMark::Measures FocusMark::measures(double factor)
{
    // The floors keep the mark visible at small scales: factor 1.5 gives 3 and 2, while at 0.5 the
    // first rounds to 1 and is held at 2.
    return {std::max(2, int(std::lround(2 * factor))), std::max(1, int(std::lround(factor)))};
}

void FocusMark::setKeyboardUsed(bool used)
{
    keyboardUsed_ = used;
    followFocus();
}

void FocusMark::followFocus()
{
    // The window remembers its focus widget while inactive, so the ring stays when another window
    // is activated.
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
    measures_ = measures(Stage::of(w_).look().scale.factor);
    const int out = measures_.gap + measures_.width();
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
    // The control still gets the event; the mark only watches.
    return false;
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Light between dark keeps the ring distinct on both dark and light backgrounds. With a line
    // of 2, insets 0 and 1 are dark, 2 to 5 light, 6 and 7 dark.
    const QColor lines[] = {dark, light, light, dark};
    int in = 0;
    for (const QColor& colour : lines)
        for (int i = 0; i < measures_.line; ++i, ++in)
            drawFrame(painter, rect().adjusted(in, in, -in, -in), colour);
}
