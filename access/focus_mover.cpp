#include "focus_mover.h"
#include "../window/vorlane.h"
#include "controls.h"

#include <QEvent>
#include <QTimer>
#include <utility>

FocusMover::FocusMover(vorlane& window, const Controls& controls, const PlayerView& view)
    : QObject(&window), w_(window), controls_(controls), view_(view), pending_(new QTimer(this))
{
    pending_->setSingleShot(true);
    connect(pending_, &QTimer::timeout, this, &FocusMover::moveNow);
    w_.installEventFilter(this);
}

QWidget* FocusMover::widget(std::optional<ControlId> stop) const
{
    const Control* control = stop ? controls_.find(*stop) : nullptr;
    return control ? control->widget() : nullptr;
}

void FocusMover::follow(std::chrono::milliseconds delay)
{
    firstFocusDelay_.reset();
    if (delay.count() > 0)
        pending_->start(delay);
    else
        moveNow();
}

void FocusMover::followOnceActive(std::chrono::milliseconds delay)
{
    if (delay.count() <= 0)
        return moveNow();
    setFocusable(false);
    firstFocusDelay_ = delay;
}

bool FocusMover::waiting() const
{
    return pending_->isActive();
}

void FocusMover::setFocusable(bool focusable)
{
    for (QWidget* control : controls_.tabOrder())
        control->setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
}

void FocusMover::moveNow()
{
    pending_->stop();
    firstFocusDelay_.reset();
    const NextStep step = nextStep(view_);
    QPointer<QWidget> held = std::exchange(held_, nullptr);
    if (moved_ && moved_->stop == step.stop) {
        if (held && !w_.focusWidget() && w_.canAct(held))
            held->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!moved_)
        setFocusable(true);  // the first move: the controls may have waited
    moved_ = step;
    if (QWidget* stop = widget(step.stop); stop && w_.canAct(stop))
        stop->setFocus(Qt::OtherFocusReason);
    else if (QWidget* focused = w_.focusWidget())
        focused->clearFocus();
}

bool FocusMover::press(QWidget* control)
{
    // Retry replaces the window, and the focus goes with it. Letting it go
    // would tell assistive technology once more that the control had it
    // (QWidget::clearFocus reports a focus event for the widget it clears);
    // taking that in after the fresh window had appeared, Orca 48 named the
    // window a second time.
    const Control* pressed = controls_.find(control);
    const bool replacesWindow = pressed && *pressed == ControlId{ControlId::Kind::Link, ControlId::Retry};
    if (QWidget* focused = replacesWindow ? nullptr : w_.focusWidget()) {
        held_ = focused;
        focused->clearFocus();
    }
    if (w_.press(control))
        return true;
    // It did not act: the focus goes back where it was.
    if (QWidget* held = std::exchange(held_, nullptr); held && !w_.focusWidget())
        held->setFocus(Qt::OtherFocusReason);
    return false;
}

bool FocusMover::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched == &w_ && firstFocusDelay_)
        follow(*firstFocusDelay_);
    return false;
}
