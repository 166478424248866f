#include "controls.h"
#include "../window/vorlane.h"

#include <QWidget>

std::vector<Control> controls(const vorlane& w, const std::array<QObject*, 12>& cells, QWidget* announcer)
{
    using Kind = Control::Kind;
    std::vector<Control> list;
    const auto add = [&list](Kind kind, int index, QObject* object) {
        if (object)
            list.push_back({kind, index, object});
    };
    add(Kind::Link, 0, w.oyo);
    add(Kind::Title, 0, w.Label1);
    add(Kind::Link, 1, w.hp);
    add(Kind::Link, 2, w.retr);
    for (int i = 0; i < vorlane::cellCount; ++i)
        add(Kind::Cell, i, cells[i]);
    for (int k = vorlane::levelCount - 1; k >= 0; --k)
        add(Kind::Level, k, w.lev[k]);
    add(Kind::Prompt, 0, w.ate);
    for (int j = 0; j < vorlane::candidateCount; ++j)
        add(Kind::Candidate, j, w.mas2[j]);
    for (int i = 0; i < vorlane::showcaseCount; ++i)
        add(Kind::Showcase, i, w.mas3[i]);
    add(Kind::Announcer, 0, announcer);
    return list;
}

const Control* findControl(const std::vector<Control>& list, const QObject* object)
{
    for (const Control& control : list)
        if (control.object == object)
            return &control;
    return nullptr;
}

bool Control::present() const
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return !widget || !widget->isHidden();
}
