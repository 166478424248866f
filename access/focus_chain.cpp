#include "focus_chain.h"
#include "../window/vorlane.h"
#include "focus_mark.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <memory>
#include <utility>

FocusChain::FocusChain(vorlane& window, const Controls& controls, const PlayerView& view)
    : QObject(&window), w_(window), controls_(controls), view_(view), mark_(new FocusMark(&window)),
      pending_(new QTimer(this))
{
    for (const Control& control : controls.list())
        if (control.pressable())
            order_.push_back(control.widget());

    for (QWidget* control : order_)
        control->installEventFilter(this);
    setFocusable(true);
    for (size_t i = 1; i < order_.size(); ++i)
        QWidget::setTabOrder(order_[i - 1], order_[i]);
    w_.installEventFilter(this);
    pending_->setSingleShot(true);
    connect(pending_, &QTimer::timeout, this, &FocusChain::moveNow);
}

QWidget* FocusChain::nextStop() const
{
    using Kind = Control::Kind;
    switch (view_.phase) {
    case PlayerView::Phase::Question: return controls_.find(Kind::Candidate, 0)->widget();
    case PlayerView::Phase::Memorize: return nullptr;
    default: break;
    }
    for (int k = 0; k < design::board::levels; ++k) {
        QWidget* level = controls_.find(Kind::Level, k)->widget();
        if (w_.canAct(level))
            return level;
    }
    return controls_.find(Kind::Link, Control::Retry)->widget();
}

void FocusChain::followPlayer(std::chrono::milliseconds delay)
{
    onceActive_ = std::chrono::milliseconds{-1};
    if (delay.count() > 0)
        pending_->start(delay);
    else
        moveNow();
}

void FocusChain::followPlayerOnceActive(std::chrono::milliseconds delay)
{
    if (delay.count() <= 0)
        return moveNow();
    // Meanwhile no control can take the focus, which Qt would otherwise
    // give the first in the chain as the window activates.
    setFocusable(false);
    onceActive_ = delay;
}

void FocusChain::setFocusable(bool focusable)
{
    for (QWidget* control : order_)
        control->setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
}

void FocusChain::moveNow()
{
    pending_->stop();
    if (!followed_)
        setFocusable(true);  // the first move: the controls may have waited
    onceActive_ = std::chrono::milliseconds{-1};
    QWidget* stop = nextStop();
    QPointer<QWidget> held = std::exchange(held_, nullptr);
    if (followed_ && stop == lastStop_) {
        if (held && !w_.focusWidget() && w_.canAct(held))
            held->setFocus(Qt::OtherFocusReason);
        return;
    }
    followed_ = true;
    lastStop_ = stop;
    if (stop && w_.canAct(stop)) {
        stop->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focused = w_.focusWidget()) {
        focused->clearFocus();
    }
}

void FocusChain::setKeyboardUsed(bool used)
{
    keyboardUsed_ = used;
    updateMark();
}

void FocusChain::updateMark()
{
    QWidget* focused = w_.focusWidget();
    const bool ours = focused && std::find(order_.begin(), order_.end(), focused) != order_.end();
    if (keyboardUsed_ && ours && w_.canAct(focused))
        mark_->ring(focused);
    else
        mark_->hide();
}

void FocusChain::letGo()
{
    if (QWidget* focused = w_.focusWidget()) {
        held_ = focused;
        focused->clearFocus();
    }
}

// A press that did not act: the focus goes back where it was.
void FocusChain::giveBack()
{
    if (QWidget* held = std::exchange(held_, nullptr); held && !w_.focusWidget())
        held->setFocus(Qt::OtherFocusReason);
}

bool FocusChain::press(QWidget* control)
{
    letGo();
    if (w_.press(control))
        return true;
    giveBack();
    return false;
}

bool FocusChain::moveInCandidates(const Control& candidate, int key)
{
    using namespace design;
    const int rows = board::candidateRows, columns = board::candidateColumns;
    int row = candidate.index / columns, column = candidate.index % columns;
    switch (key) {
    case Qt::Key_Left: column = std::max(0, column - 1); break;
    case Qt::Key_Right: column = std::min(columns - 1, column + 1); break;
    case Qt::Key_Up: row = std::max(0, row - 1); break;
    case Qt::Key_Down: row = std::min(rows - 1, row + 1); break;
    default: return false;
    }
    QWidget* next = controls_.find(Control::Kind::Candidate, row * columns + column)->widget();
    if (w_.canAct(next))
        next->setFocus(Qt::TabFocusReason);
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
            press(control);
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
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!keyboardUsed_)
            setKeyboardUsed(true);
        if (key->key() == Qt::Key_F1 && !(key->modifiers() & ~Qt::KeypadModifier)) {
            // Help: the read-me, pressed as its link is.
            if (!key->isAutoRepeat())
                press(controls_.find(Control::Kind::Link, Control::ReadMe)->widget());
            return true;
        }
        if (pending_->isActive()) {
            // The focus was waiting: it moves now, and the key acts from
            // where it has gone, as it would have a moment later.
            moveNow();
            QWidget* focused = w_.focusWidget();
            if (focused && focused != watched) {
                const std::unique_ptr<QEvent> again(key->clone());
                QCoreApplication::sendEvent(focused, again.get());
                return true;
            }
        }
        return watched != &w_ && onKey(static_cast<QWidget*>(watched), key);
    }
    case QEvent::WindowActivate:
        if (watched == &w_ && onceActive_.count() >= 0)
            followPlayer(onceActive_);
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        if (watched != &w_)
            updateMark();
        return false;
    default:
        return false;
    }
}
