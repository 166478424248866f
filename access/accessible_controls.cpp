#include "accessible_controls.h"
#include "../play/captions.h"
#include "../play/player_view.h"
#include "../window/vorlane.h"
#include "focus_mover.h"
#include "next_step.h"
#include "readings.h"
#include "window_access.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QPointer>

namespace {

using Kind = Control::Kind;

// A link's caption as read aloud, by the link's index.
QString linkName(int link)
{
    switch (link) {
    case Control::ReadMe: return captions::readMe.spoken();
    case Control::HomePage: return captions::homePage.spoken();
    case Control::Retry: return captions::retry.spoken();
    }
    return {};
}

// What every control's interface answers from: the window's attachment,
// the player's view as it built it after the last handler, and the game's
// answer to whether a press acts.
class Attached {
public:
    Attached(WindowAccess& access, int index) : access_(&access), index_(index) {}

protected:
    PlayerView view() const { return access_ ? access_->view() : PlayerView{}; }
    bool canAct(const QWidget* control) const { return access_ && access_->window().canAct(control); }

    QPointer<WindowAccess> access_;
    int index_;  // within the control's kind
};

// A link, a level label or a candidate: pressing it runs the same handler
// as a click. Enabled means a click would act now (never while hidden);
// focusable always, as a control the focus chain stops at whenever it
// acts: it does not change with each press (a candidate disabled after the
// pick is told so once, by Qt), nor while a window's first focus waits.
class PressableAccessible : public QAccessibleWidget, protected Attached {
public:
    PressableAccessible(QWidget* widget, WindowAccess& access, int index, QAccessible::Role role)
        : QAccessibleWidget(widget, role), Attached(access, index)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.disabled = !canAct(widget());
        s.focusable = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override
    {
        if (!access_)
            return;
        if (action == pressAction())
            access_->focus().press(widget());
        else if (action == setFocusAction() && canAct(widget()))
            widget()->setFocus(Qt::OtherFocusReason);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Controller) || !access_)
            return found;
        const Control* control = access_->controls().find(widget());
        const std::optional<ControlId> pressed = control ? controller(*control, view()) : std::nullopt;
        const Control* by = pressed ? access_->controls().find(*pressed) : nullptr;
        if (QAccessibleInterface* iface = by ? QAccessible::queryAccessibleInterface(by->object) : nullptr)
            found.append({iface, QAccessible::Controller});
        return found;
    }
};

class LinkAccessible : public PressableAccessible {
public:
    using PressableAccessible::PressableAccessible;
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? linkName(index_) : QAccessibleWidget::text(t);
    }
};

// A review of the window reads names, not states: a level that cannot be
// played yet says so in its name.
class LevelAccessible : public PressableAccessible {
public:
    using PressableAccessible::PressableAccessible;
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? readings::levelName(view(), index_)
                                      : QAccessibleWidget::text(t);
    }
};

// Named by the short name of its illustration, described at more length.
class CandidateAccessible : public PressableAccessible {
public:
    using PressableAccessible::PressableAccessible;
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return readings::picture(index_);
        if (t == QAccessible::Description)
            return readings::pictureDescription(index_);
        return QAccessibleWidget::text(t);
    }
};

// The title: a label named by its caption as read aloud.
class TitleAccessible : public QAccessibleWidget {
public:
    explicit TitleAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? captions::title.spoken() : QAccessibleWidget::text(t);
    }
};

// The line under the board: named by what the game has it hold, the prompt
// or a verdict, as read aloud.
class PromptAccessible : public QAccessibleWidget {
public:
    PromptAccessible(QWidget* widget, WindowAccess& access)
        : QAccessibleWidget(widget, QAccessible::StaticText), access_(&access)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return access_ ? readings::caption(access_->window().model()) : QString();
    }

private:
    QPointer<WindowAccess> access_;
};

// One of the finale's three pictures, named as a candidate holding the same
// illustration is.
class ShowcaseAccessible : public QAccessibleWidget, protected Attached {
public:
    ShowcaseAccessible(QWidget* widget, WindowAccess& access, int index)
        : QAccessibleWidget(widget, QAccessible::Graphic), Attached(access, index)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const int shown = view().showcase[index_];
        if (t == QAccessible::Name)
            return readings::picture(shown);
        if (t == QAccessible::Description)
            return readings::pictureDescription(shown);
        return QAccessibleWidget::text(t);
    }
};

// A cell: one object for its picture box and cover, which is always there,
// also while the target's picture is hidden under its blinking cover.
class CellAccessible : public QAccessibleObject, protected Attached {
public:
    CellAccessible(QObject* object, const QWidget* area, WindowAccess& access, int index)
        : QAccessibleObject(object), Attached(access, index), area_(area)
    {
    }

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
        if (t == QAccessible::Name)
            return readings::cellName(view(), index_);
        if (t == QAccessible::Description)
            return readings::cellDescription(view(), index_);
        return {};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !access_ || !access_->window().isVisible();
        s.animated = view().blinking == index_;
        return s;
    }
    QRect rect() const override
    {
        return area_ ? QRect(area_->mapToGlobal(QPoint(0, 0)), area_->size()) : QRect();
    }

private:
    QPointer<const QWidget> area_;
};

// A cell's picture box or cover: its cell speaks for it.
class CellPartAccessible : public QAccessibleWidget {
public:
    explicit CellPartAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(vorlane* w, WindowAccess& access) : QAccessibleWidget(w, QAccessible::Window), access_(&access)
    {
    }

    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto all = shown();
        if (index < 0 || index >= int(all.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(all[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const auto all = shown();
        const auto at = std::find(all.begin(), all.end(), child->object());
        return at == all.end() ? -1 : int(at - all.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Topmost first: the showcase lies over the candidates.
        const auto all = shown();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(*it);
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
    std::vector<QObject*> shown() const
    {
        std::vector<QObject*> list;
        if (access_)
            for (const Control& control : access_->controls().list())
                if (control.present())
                    list.push_back(control.object);
        return list;
    }

    QPointer<WindowAccess> access_;
};

QAccessibleInterface* accessibleControl(const QString&, QObject* object)
{
    if (auto* w = qobject_cast<vorlane*>(object)) {
        WindowAccess* access = WindowAccess::of(w);
        return access ? new WindowAccessible(w, *access) : nullptr;
    }
    WindowAccess* access = object ? WindowAccess::of(object->parent()) : nullptr;
    if (!access || qobject_cast<QFocusFrame*>(object))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    const Control* c = access->controls().find(object);
    if (!c)
        return widget && !widget->isWindow() ? new CellPartAccessible(widget) : nullptr;
    switch (c->kind) {
    case Kind::Link: return new LinkAccessible(widget, *access, c->index, QAccessible::Link);
    case Kind::Level: return new LevelAccessible(widget, *access, c->index, QAccessible::Button);
    case Kind::Candidate: return new CandidateAccessible(widget, *access, c->index, QAccessible::Button);
    case Kind::Title: return new TitleAccessible(widget);
    case Kind::Prompt: return new PromptAccessible(widget, *access);
    case Kind::Showcase: return new ShowcaseAccessible(widget, *access, c->index);
    case Kind::Cell: return new CellAccessible(object, c->area, *access, c->index);
    case Kind::Announcer: return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

void installAccessibleControls()
{
    QAccessible::installFactory(accessibleControl);  // a factory installed already is not added again
}
