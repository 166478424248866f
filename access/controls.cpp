/*
 * Builds the list of controls once, in the constructor, and derives the tab order from it, so both
 * share one order. The find methods scan that list and return pointers into it, or null; nothing
 * is added after construction, so they hold as long as the Controls object does.
 */
#include "controls.h"
#include "../window/vorlane.h"

#include <QWidget>

Controls::Controls(const vorlane& window, const std::array<QObject*, board::cells>& cells, QWidget* announcer)
{
    const VorlaneControls& w = window.controls();
    using Kind = Control::Kind;
    // A null object is skipped: without an announcer the list has no such entry and find gives
    // null for it.
    const auto add = [this](Kind kind, int index, QObject* object, const QWidget* area = nullptr) {
        if (object)
            list_.push_back({{kind, index}, object, area});
    };
    add(Kind::Link, Control::ReadMe, w.oyo);
    add(Kind::Title, 0, w.Label1);
    add(Kind::Link, Control::HomePage, w.hp);
    add(Kind::Link, Control::Retry, w.retr);
    using namespace design;
    for (int i = 0; i < board::cells; ++i)
        add(Kind::Cell, i, cells[i], w.mas[i]);
    // Counts down so the highest level is read first; each entry keeps its own k as index.
    for (int k = board::levels - 1; k >= 0; --k)
        add(Kind::Level, k, w.lev[k]);
    add(Kind::Prompt, 0, w.ate);
    for (int j = 0; j < board::candidates; ++j)
        add(Kind::Candidate, j, w.mas2[j]);
    for (int i = 0; i < board::showcases; ++i)
        add(Kind::Showcase, i, w.mas3[i]);
    add(Kind::Announcer, 0, announcer);
    for (const Control& control : list_)
        if (control.pressable())
            tabOrder_.push_back(control.widget());
}

const Control* Controls::find(const QObject* object) const
{
    for (const Control& control : list_)
        if (control.object == object)
            return &control;
    return nullptr;
}

const Control* Controls::find(ControlId id) const
{
    for (const Control& control : list_)
        if (control.kind == id.kind && control.index == id.index)
            return &control;
    return nullptr;
}

QWidget* Control::widget() const
{
    return qobject_cast<QWidget*>(object);
}

bool Control::present() const
{
    const QWidget* w = widget();
    // An object that is no widget is always present. Hiding the window does not make its children
    // isHidden, as it would make isVisible false.
    return !w || !w->isHidden();
}
