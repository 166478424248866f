#include "accessible_controls.h"
#include "../play/player_view.h"
#include "subjects.h"
#include "../window/vorlane.h"
#include "focus_chain.h"
#include "readings.h"
#include "window_access.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFocusFrame>

namespace {

using Kind = Control::Kind;

QString cellName(const PlayerView& v, int cell)
{
    if (v.covered[cell]) {
        if (!v.character[cell].isEmpty())
            return readings::of(v.character[cell]);
        return readings::position(cell) + u' ' + readings::covered
               + (v.blinking == cell ? u' ' + readings::blinks : QString());
    }
    return readings::position(cell) + u' ' + readings::picture(v.picture[cell]);
}

QString cellDescription(const PlayerView& v, int cell)
{
    return readings::position(cell) + u'、' + (v.covered[cell] ? readings::covered : readings::uncovered)
           + (v.blinking == cell ? u'、' + readings::blinks : QString());
}

vorlane* windowOf(const QObject* object)
{
    return object ? qobject_cast<vorlane*>(object->parent()) : nullptr;
}

// The control the object is; looked up on every question, so that an
// interface made before the window had its attachment answers right.
std::optional<Control> controlOf(const QObject* object)
{
    const WindowAccess* access = WindowAccess::of(windowOf(object));
    const Control* found = access ? access->find(object) : nullptr;
    return found ? std::optional<Control>(*found) : std::nullopt;
}

bool canAct(const QWidget* control)
{
    const vorlane* w = windowOf(control);
    return w && w->canAct(control);
}

std::vector<Control> presentControls(const vorlane& w)
{
    const WindowAccess* access = WindowAccess::of(&w);
    if (!access)
        return {};
    std::vector<Control> list = access->controls();
    std::erase_if(list, [](const Control& control) { return !control.present(); });
    return list;
}

QString caption(const QObject* object)
{
    const auto* label = qobject_cast<const Label*>(object);
    return label ? label->caption() : QString();
}

// A cell: one object for its picture box and cover, which is always there,
// also while the target's picture is hidden under its blinking cover.
class CellAccessible : public QAccessibleObject {
public:
    CellAccessible(QObject* object, int cell) : QAccessibleObject(object), cell_(cell) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QString text(QAccessible::Text t) const override
    {
        const vorlane* w = windowOf(object());
        if (!w)
            return {};
        if (t == QAccessible::Name)
            return cellName(playerView(*w), cell_);
        if (t == QAccessible::Description)
            return cellDescription(playerView(*w), cell_);
        return {};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const vorlane* w = windowOf(object());
        s.invisible = !w || !w->isVisible();
        s.animated = w && playerView(*w).blinking == cell_;
        return s;
    }
    QRect rect() const override
    {
        const vorlane* w = windowOf(object());
        if (!w)
            return {};
        const QWidget* box = w->mas[cell_];
        return QRect(box->mapToGlobal(QPoint(0, 0)), box->size());
    }

private:
    int cell_;
};

class ControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ControlAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        const auto c = controlOf(widget());
        if (!c)
            return QAccessibleWidget::role();
        switch (c->kind) {
        case Kind::Link: return QAccessible::Link;
        case Kind::Level:
        case Kind::Candidate: return QAccessible::Button;
        case Kind::Showcase: return QAccessible::Graphic;
        case Kind::Title:
        case Kind::Prompt: return QAccessible::StaticText;
        case Kind::Announcer: return QAccessible::Notification;
        case Kind::Cell: break;
        }
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        const auto c = controlOf(widget());
        if (t == QAccessible::Description && c && (c->kind == Kind::Candidate || c->kind == Kind::Showcase)) {
            // What the picture shows, at more length than its name.
            const int shown = c->kind == Kind::Candidate ? c->index
                                                         : playerView(*windowOf(widget())).showcase[c->index];
            return shown == PlayerView::none ? QString() : subjects::description[shown];
        }
        if (t != QAccessible::Name || !c)
            return QAccessibleWidget::text(t);
        switch (c->kind) {
        case Kind::Level: {
            // A review of the window reads names, not states: a level that
            // cannot be played yet says so.
            const QString level = readings::of(caption(widget()));
            return canAct(widget()) ? level : level + u' ' + readings::unavailable;
        }
        case Kind::Link:
        case Kind::Title:
        case Kind::Prompt: return readings::of(caption(widget()));
        case Kind::Candidate: return subjects::name[c->index];
        case Kind::Showcase: return readings::picture(playerView(*windowOf(widget())).showcase[c->index]);
        case Kind::Announcer:
        case Kind::Cell: break;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const auto c = controlOf(widget());
        if (!c) {
            // A cell's picture box or cover: its cell speaks for it.
            s.invisible = true;
        } else if (c->pressable()) {
            // Enabled means a click would act now: never when hidden.
            const bool acts = canAct(widget());
            s.disabled = !acts;
            s.focusable = acts;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        const auto c = controlOf(widget());
        if (c && c->pressable())
            return {pressAction(), setFocusAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        const auto c = controlOf(widget());
        if (!c || !c->pressable())
            return QAccessibleWidget::doAction(action);
        if (action == pressAction()) {
            if (WindowAccess* access = WindowAccess::of(windowOf(widget())))
                access->focusChain().press(widget());
        } else if (action == setFocusAction() && canAct(widget())) {
            widget()->setFocus(Qt::OtherFocusReason);
        }
    }

    // Pressing is the control's one action; no key binding is read after it.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        const auto c = controlOf(widget());
        if (type == QAccessible::TextInterface && c && (c->kind == Kind::Prompt || c->kind == Kind::Title))
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The caption's reading as read-only text, without caret or selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return spoken().mid(start, end - start); }
    int characterCount() const override { return int(spoken().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QString spoken() const { return readings::of(caption(widget())); }
};

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(vorlane* w) : QAccessibleWidget(w, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
    // With nothing in it focused, the active window has the focus itself.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->isActiveWindow() && !widget()->focusWidget())
            s.focused = true;
        return s;
    }
    int childCount() const override { return int(list().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto all = list();
        if (index < 0 || index >= int(all.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(all[index].object);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const auto all = list();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].object == child->object())
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Topmost first: the showcase lies over the candidates.
        const auto all = list();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(it->object);
            if (iface && !iface->state().invisible && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }

private:
    // The controls there are now: a hidden one is left out, so that a
    // screen reader reviewing the window never reads it while hidden (its
    // cache would keep it invisible once shown: Qt tells it when a control
    // starts or stops showing, never that it became visible).
    std::vector<Control> list() const { return presentControls(*static_cast<vorlane*>(widget())); }
};

QAccessibleInterface* accessibleControl(const QString&, QObject* object)
{
    if (auto* w = qobject_cast<vorlane*>(object))
        return new WindowAccessible(w);
    if (!windowOf(object) || qobject_cast<QFocusFrame*>(object))
        return nullptr;
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->isWindow() ? nullptr : new ControlAccessible(widget);
    const auto c = controlOf(object);
    if (c && c->kind == Kind::Cell)
        return new CellAccessible(object, c->index);
    return nullptr;
}

}  // namespace

void installAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}
