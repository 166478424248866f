/*
 * Filters key presses meant for the window and its pressable controls. Each press first turns the
 * focus mark on, then F1 is served, then a waiting focus is moved and the key replayed where it
 * went; otherwise onKey presses the control or moves among the candidates. A key not used here,
 * such as Tab, goes on to Qt.
 */
#include "focus_chain.h"
#include "../window/vorlane.h"
#include "focus_mark.h"
#include "focus_mover.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <memory>

FocusChain::FocusChain(vorlane& window, const Controls& controls, FocusMover& mover, FocusMark& mark)
    : QObject(&window), w_(window), controls_(controls), mover_(mover), mark_(mark)
{
    const std::vector<QWidget*>& order = controls.tabOrder();
    for (QWidget* control : order) {
        control->installEventFilter(this);
        control->setFocusPolicy(Qt::TabFocus);
    }
    // Each call ties a control to the one before it, so the pairs run front to back: a-b, then
    // b-c.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    w_.installEventFilter(this);
}

bool FocusChain::moveInCandidates(const Control& candidate, int key)
{
    const std::optional<int> next = candidateAfter(candidate.index, key);
    if (!next)
        return false;
    QWidget* control = controls_.find({Control::Kind::Candidate, *next})->widget();
    if (w_.canAct(control))
        control->setFocus(Qt::TabFocusReason);
    // The arrow is used up even when that candidate cannot act: the focus stays, and Qt does not
    // move it elsewhere.
    return true;
}

// A key on a control of the chain: true when it was used here.
bool FocusChain::onKey(QWidget* control, QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (!key->isAutoRepeat())
            mover_.press(control);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const Control* candidate = controls_.find(control);
        return candidate && candidate->kind == Control::Kind::Candidate && moveInCandidates(*candidate, key->key());
    }
    default:
        return false;
    }
}

bool FocusChain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!mark_.keyboardUsed())
        mark_.setKeyboardUsed(true);
    if (key->key() == Qt::Key_F1 && !(key->modifiers() & ~Qt::KeypadModifier)) {
        // Help: the read-me, pressed as its link is.
        if (!key->isAutoRepeat())
            mover_.press(controls_.find({Control::Kind::Link, Control::ReadMe})->widget());
        return true;
    }
    if (mover_.waiting()) {
        // The focus was waiting: it moves now, and the key acts from
        // where it has gone, as it would have a moment later.
        mover_.moveNow();
        QWidget* focused = w_.focusWidget();
        if (focused && focused != watched) {
            // The sender still owns the first event, and sendEvent takes no ownership of the copy,
            // so the pointer frees it here.
            const std::unique_ptr<QEvent> again(key->clone());
            QCoreApplication::sendEvent(focused, again.get());
            return true;
        }
    }
    // A key that a control ignores travels up to its parent, so the window can see it again; onKey
    // is only for controls.
    return watched != &w_ && onKey(static_cast<QWidget*>(watched), key);
}
