#include "controls.h"
#include "../window/vorlane.h"

#include <QWidget>

Controls::Controls(const vorlane& w, const std::array<QObject*, design::board::cells>& cells, QWidget* announcer)
{
    using Kind = Control::Kind;
    const auto add = [this](Kind kind, int index, QObject* object, const QWidget* area = nullptr) {
        if (object)
            list_.push_back({kind, index, object, area});
    };
    add(Kind::Link, Control::ReadMe, w.oyo);
    add(Kind::Title, 0, w.Label1);
    add(Kind::Link, Control::HomePage, w.hp);
    add(Kind::Link, Control::Retry, w.retr);
    for (int i = 0; i < vorlane::cellCount; ++i)
        add(Kind::Cell, i, cells[i], w.mas[i]);
    for (int k = vorlane::levelCount - 1; k >= 0; --k)
        add(Kind::Level, k, w.lev[k]);
    add(Kind::Prompt, 0, w.ate);
    for (int j = 0; j < vorlane::candidateCount; ++j)
        add(Kind::Candidate, j, w.mas2[j]);
    for (int i = 0; i < vorlane::showcaseCount; ++i)
        add(Kind::Showcase, i, w.mas3[i]);
    add(Kind::Announcer, 0, announcer);
}

const Control* Controls::find(const QObject* object) const
{
    for (const Control& control : list_)
        if (control.object == object)
            return &control;
    return nullptr;
}

const Control* Controls::find(Control::Kind kind, int index) const
{
    for (const Control& control : list_)
        if (control.kind == kind && control.index == index)
            return &control;
    return nullptr;
}

const Control* Controls::controller(const Control& control, const PlayerView& view) const
{
    using Kind = Control::Kind;
    if (control.kind == Kind::Candidate && view.level != PlayerView::none)
        return find(Kind::Level, view.level);
    const bool afterVerdict = (control.kind == Kind::Level && control.index > 0)
                              || (control.kind == Kind::Link && control.index == Control::Retry);
    if (afterVerdict && view.picked != PlayerView::none)
        return find(Kind::Candidate, view.picked);
    return nullptr;
}

QWidget* Control::widget() const
{
    return qobject_cast<QWidget*>(object);
}

bool Control::present() const
{
    const QWidget* w = widget();
    return !w || !w->isHidden();
}
