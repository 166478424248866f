/*
 * Builds the window's popup menu on first use and opens it by two routes: an event filter on the
 * window takes context menu events, and a shortcut action takes the keys. Both end in open(),
 * which maps a point of the window to the screen. The menu shows the actions that Actions owns, so
 * Actions must exist on the window before menu() is first called.
 */
#include "context_menu.h"
#include "actions.h"
#include "stage.h"
#include "vorlane.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

ContextMenu::ContextMenu(vorlane& window)
    : QObject(&window), w_(window)
{
    auto* opener = new QAction(this);
    opener->setShortcuts(keys());
    opener->setShortcutContext(Qt::WindowShortcut);
    connect(opener, &QAction::triggered, this, &ContextMenu::openByKey);
    w_.addAction(opener);
    w_.installEventFilter(this);
}

ContextMenu::~ContextMenu() = default;

QMenu& ContextMenu::menu()
{
    if (menu_)
        return *menu_;
    menu_ = new QMenu(&w_);
    using Command = Actions::Command;
    const Actions& actions = Actions::of(w_);
    const auto add = [&](std::initializer_list<Command> commands) {
        for (Command command : commands)
            menu_->addAction(actions.action(command));
    };
    add({Command::FullScreen, Command::ZoomIn, Command::ZoomOut, Command::DesignSize});
    menu_->addSeparator();
    add({Command::Sound, Command::Contrast, Command::SteadyTarget});
    menu_->addSeparator();
    add({Command::ReadMe});
    return *menu_;
}

ContextMenu& ContextMenu::of(const vorlane& window)
{
    // The result is dereferenced at once, so the window must already have made its ContextMenu.
    return *window.findChild<ContextMenu*>(QString(), Qt::FindDirectChildrenOnly);
}

QList<QKeySequence> ContextMenu::keys()
{
    return {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::ShiftModifier | Qt::Key_F10)};
}

void ContextMenu::open(QPoint windowPos)
{
    menu().popup(w_.mapToGlobal(windowPos));
}

void ContextMenu::openByKey()
{
    const QWidget* focused = w_.focusWidget();
    if (focused && focused != &w_ && focused->isVisible())
        open(focused->geometry().bottomLeft());
    else
        open(Stage::of(w_).look().scale.area().center());
    // The first item is the keyboard's at once.
    menu_->setActiveAction(menu_->actions().constFirst());
}

bool ContextMenu::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    auto* asked = static_cast<QContextMenuEvent*>(event);
    // Returning false lets the event go on to the window as usual. The test covers the mouse
    // alone: an event with a keyboard reason opens the menu even over a pressable control.
    if (asked->reason() == QContextMenuEvent::Mouse && w_.pressable(w_.childAt(asked->pos())))
        return false;
    open(asked->pos());
    return true;
}
