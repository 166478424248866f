#include "what_changed.h"
#include "../finale/texts.h"

#include <algorithm>

namespace {

using Kind = ControlId::Kind;
using What = ControlChange::What;

class Changes {
public:
    void add(Kind kind, int index, What what)
    {
        const ControlChange change{{kind, index}, what};
        if (std::find(list.begin(), list.end(), change) == list.end())
            list.push_back(change);
    }
    void allCandidates(What what)
    {
        for (int j = 0; j < board::candidates; ++j)
            add(Kind::Candidate, j, what);
    }
    // A cell whose cover went or came back: its name and description.
    void uncoveredOrCovered(int cell)
    {
        add(Kind::Cell, cell, What::Name);
        add(Kind::Cell, cell, What::Description);
    }

    std::vector<ControlChange> list;
};

void levelStarted(Changes& c, const happened::LevelStarted& h)
{
    for (int i = 0; i < board::cells; ++i) {
        if (h.before.uncovered[i] != h.deal.uncovered[i])
            c.uncoveredOrCovered(i);
        else if (h.deal.uncovered[i] && readings::picture(h.before.pictures[i]) != readings::picture(h.deal.pictures[i]))
            c.add(Kind::Cell, i, What::Name);  // uncovered still, another picture
    }
    c.add(Kind::Level, h.level, What::Left);
    // A board with its answer uncovered is a verdict's: its prompt and the
    // candidates go.
    if (std::find(h.before.uncovered.begin(), h.before.uncovered.end(), true) != h.before.uncovered.end()) {
        c.add(Kind::Prompt, 0, What::Left);
        c.allCandidates(What::Left);
    }
}

void questionOpened(Changes& c, const happened::QuestionOpened& h)
{
    for (int i = 0; i < board::cells; ++i)
        if (h.covered[i])
            c.uncoveredOrCovered(i);
    // Covered, it is said to blink.
    c.uncoveredOrCovered(h.target);
    c.add(Kind::Cell, h.target, What::Animated);
    c.add(Kind::Prompt, 0, What::Came);
    c.allCandidates(What::Came);
}

void answered(Changes& c, const happened::Answered& h)
{
    // The target uncovered, its blinking over; the verdict in the prompt.
    c.uncoveredOrCovered(h.target);
    c.add(Kind::Cell, h.target, What::Animated);
    c.add(Kind::Prompt, 0, What::Name);
    // Its label no longer says it cannot be played.
    if (h.unlocked != GameModel::none)
        c.add(Kind::Level, h.unlocked, What::Name);
}

void finaleStarted(Changes& c, const happened::FinaleStarted& h)
{
    if (h.covered != GameModel::none)
        c.uncoveredOrCovered(h.covered);
    c.allCandidates(What::Left);
}

void sloganShown(Changes& c)
{
    // Each cover's character of the message gives way to the slogan's.
    for (int i = 0; i < board::cells; ++i)
        if (finale::message[i].reading() != finale::slogan[i].reading())
            c.add(Kind::Cell, i, What::Name);
    c.add(Kind::Prompt, 0, What::Left);
    for (int i = 0; i < board::showcases; ++i)
        c.add(Kind::Showcase, i, What::Came);
}

void showcaseChanged(Changes& c, const happened::ShowcaseChanged& h)
{
    if (readings::picture(h.before) != readings::picture(h.illustration))
        c.add(Kind::Showcase, h.index, What::Name);
    if (readings::pictureDescription(h.before) != readings::pictureDescription(h.illustration))
        c.add(Kind::Showcase, h.index, What::Description);
}

}  // namespace

std::vector<ControlChange> whatChanged(const std::vector<Happening>& told)
{
    Changes c;
    for (const Happening& what : told) {
        if (const auto* h = std::get_if<happened::LevelStarted>(&what))
            levelStarted(c, *h);
        else if (const auto* h = std::get_if<happened::QuestionOpened>(&what))
            questionOpened(c, *h);
        else if (const auto* h = std::get_if<happened::Answered>(&what))
            answered(c, *h);
        else if (const auto* h = std::get_if<happened::FinaleStarted>(&what))
            finaleStarted(c, *h);
        else if (const auto* h = std::get_if<happened::CoverWritten>(&what))
            c.add(Kind::Cell, h->cell, What::Name);  // its character written; still covered
        else if (std::holds_alternative<happened::SloganShown>(what))
            sloganShown(c);
        else if (const auto* h = std::get_if<happened::ShowcaseChanged>(&what))
            showcaseChanged(c, *h);
        // A blink, and the finale's colour: nothing a reader is told of
        // changes (the target is said to blink throughout the question).
    }
    return c.list;
}
