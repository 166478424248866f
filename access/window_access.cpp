#include "window_access.h"
#include "../window/vorlane.h"
#include "accessible_controls.h"
#include "focus_chain.h"

#include <QAccessible>

WindowAccess& WindowAccess::attach(vorlane& window)
{
    installAccessibleControls();
    auto* access = new WindowAccess(window);
    connect(&window, &vorlane::handled, access, &WindowAccess::afterHandler);
    connect(&window, &vorlane::replaced, access, [access](vorlane* fresh) {
        WindowAccess& next = attach(*fresh);
        next.focus_->setKeyboardUsed(access->focus_->keyboardUsed());
    });
    return *access;
}

WindowAccess* WindowAccess::of(const QObject* window)
{
    return window ? window->findChild<WindowAccess*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

WindowAccess::WindowAccess(vorlane& window)
    : QObject(&window), w_(window), announcer_(window), changes_(controls_)
{
    // Each cell is one object for its picture box and cover, there also
    // while the target's picture is hidden under its blinking cover.
    for (QObject*& cell : cells_)
        cell = new QObject(&window);
    controls_ = ::controls(window, cells_, announcer_.widget());
    focus_ = new FocusChain(window, controls_);
    connect(focus_, &FocusChain::controlFocused, this, [this] { windowFocusTold_ = false; });
    before_ = playerView(window);
    focus_->followPlayer();
    changes_.report();
}

void WindowAccess::afterHandler()
{
    const PlayerView now = playerView(w_);
    const Announcement said = announcement(before_, now);
    before_ = now;
    const bool heard = announcer_.say(said);
    focus_->followPlayer(heard ? announcementLead : std::chrono::milliseconds{});
    tellWindowFocus();
    changes_.report();
}

// With nothing in it focused, the window itself has the focus for
// assistive technology: a screen reader then takes the next control the
// focus goes to as a move within the window, and goes on with what it is
// saying rather than cut it short.
void WindowAccess::tellWindowFocus()
{
    if (w_.focusWidget() || windowFocusTold_ || !QAccessible::isActive() || !w_.isActiveWindow())
        return;
    QAccessibleEvent focus(&w_, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    windowFocusTold_ = true;
}
