#include "window_access.h"
#include "../window/actions.h"
#include "../window/vorlane.h"
#include "commands_said.h"
#include "focus_chain.h"
#include "focus_mark.h"
#include "focus_mover.h"
#include "happenings.h"

#include <QAccessible>

namespace {

std::array<QObject*, board::cells> newCells(QObject* window)
{
    // Each cell is one object for its picture box and cover, there also
    // while the target's picture is hidden under its blinking cover.
    std::array<QObject*, board::cells> cells;
    for (QObject*& cell : cells)
        cell = new QObject(window);
    return cells;
}

// Interfaces Qt made for the window's controls before they had their
// attachment (Qt makes one for each control that changes while the window
// is built) are the toolkit's plain ones: they are dropped, to be made anew
// from it.
void dropEarlyInterfaces(vorlane& window, const Controls& controls)
{
    std::vector<QObject*> objects{&window};
    for (const Control& control : controls.list())
        objects.push_back(control.object);
    for (QObject* object : objects)
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace

WindowAccess& WindowAccess::attach(vorlane& window)
{
    auto* access = new WindowAccess(window);
    connect(&window, &vorlane::handled, access, &WindowAccess::afterHandler);
    connect(&window, &vorlane::replaced, access, [access](vorlane* fresh) {
        WindowAccess& next = attach(*fresh);
        next.mark_->setKeyboardUsed(access->mark_->keyboardUsed());
    });
    return *access;
}

WindowAccess* WindowAccess::of(const QObject* window)
{
    return window ? window->findChild<WindowAccess*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

WindowAccess::WindowAccess(vorlane& window)
    : QObject(&window), w_(window), cells_(newCells(&window)), announcer_(window),
      controls_(window, cells_, announcer_.widget()), view_(playerView(window.model())),
      focus_(new FocusMover(window, controls_, view_)), mark_(new FocusMark(window, controls_)),
      keys_(new FocusChain(window, controls_, *focus_, *mark_)), happenings_(new Happenings(window.model(), this)),
      changes_(controls_)
{
    dropEarlyInterfaces(window, controls_);
    // What the player switched by the window's actions is told.
    const Actions& actions = Actions::of(window);
    connect(&actions, &Actions::soundSwitched, this, [this](bool on) { say({commands_said::sound(on), true}); });
    connect(&actions, &Actions::contrastSwitched, this,
            [this](bool high) { say({commands_said::contrast(high), true}); });
    connect(&actions, &Actions::steadySwitched, this,
            [this](bool steady) { say({commands_said::steadyTarget(steady), true}); });
    focus_->followOnceActive(QAccessible::isActive() ? announcementLead : std::chrono::milliseconds{});
}

void WindowAccess::afterHandler()
{
    view_ = playerView(w_.model());
    const std::vector<Happening> happened = happenings_->take();
    const bool heard = announcer_.say(readings::announcement(kindOf(happened), view_));
    focus_->follow(heard ? announcementLead : std::chrono::milliseconds{});
    changes_.tell(whatChanged(happened));
}
