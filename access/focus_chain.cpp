#include "focus_chain.h"
#include "../play/player_view.h"
#include "../window/vorlane.h"
#include "focus_mark.h"

#include <QKeyEvent>
#include <QTimer>
#include <utility>

FocusChain::FocusChain(vorlane& window, const std::vector<Control>& controls)
    : QObject(&window), w_(window), mark_(new FocusMark(&window)), pending_(new QTimer(this))
{
    for (const Control& control : controls)
        if (control.pressable())
            order_.push_back(static_cast<QWidget*>(control.object));

    for (QWidget* control : order_) {
        control->setFocusPolicy(Qt::TabFocus);
        control->installEventFilter(this);
    }
    for (size_t i = 1; i < order_.size(); ++i)
        QWidget::setTabOrder(order_[i - 1], order_[i]);
    w_.installEventFilter(this);
    pending_->setSingleShot(true);
    connect(pending_, &QTimer::timeout, this, &FocusChain::moveNow);
}

QWidget* FocusChain::nextStop() const
{
    switch (playerView(w_).phase) {
    case PlayerView::Phase::Question: return w_.mas2[0];
    case PlayerView::Phase::Memorize: return nullptr;
    default: break;
    }
    for (Label* level : w_.lev)
        if (w_.canAct(level))
            return level;
    return w_.retr;
}

void FocusChain::followPlayer(std::chrono::milliseconds delay)
{
    if (delay.count() > 0)
        pending_->start(delay);
    else
        moveNow();
}

void FocusChain::moveNow()
{
    pending_->stop();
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

bool FocusChain::press(QWidget* control)
{
    if (!w_.canAct(control))
        return false;
    letGo();
    return w_.press(control);
}

bool FocusChain::moveInCandidates(QWidget* control, int key)
{
    const auto at = std::find(w_.mas2.begin(), w_.mas2.end(), control);
    if (at == w_.mas2.end())
        return false;
    constexpr int columns = 7, rows = vorlane::candidateCount / columns;
    const int index = int(at - w_.mas2.begin());
    int row = index / columns, column = index % columns;
    switch (key) {
    case Qt::Key_Left: column = std::max(0, column - 1); break;
    case Qt::Key_Right: column = std::min(columns - 1, column + 1); break;
    case Qt::Key_Up: row = std::max(0, row - 1); break;
    case Qt::Key_Down: row = std::min(rows - 1, row + 1); break;
    default: return false;
    }
    PictureBox* next = w_.mas2[row * columns + column];
    if (w_.canAct(next))
        next->setFocus(Qt::TabFocusReason);
    return true;
}

bool FocusChain::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A key while the focus waits to move: it moves first, and the key
        // acts from there (a Tab that found nothing focused is spent on it).
        const bool waiting = pending_->isActive();
        if (waiting)
            moveNow();
        auto* key = static_cast<QKeyEvent*>(event);
        if (!keyboardUsed_)
            setKeyboardUsed(true);
        if (watched == &w_)
            return waiting && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab);
        auto* control = static_cast<QWidget*>(watched);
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
        case Qt::Key_Down:
            return moveInCandidates(control, key->key());
        default:
            return false;
        }
    }
    case QEvent::FocusIn:
        if (watched != &w_)
            emit controlFocused();
        [[fallthrough]];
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
