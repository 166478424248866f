// The player's view of the game, read from the controls, timers and working
// fields the handlers keep.

#include "../window/vorlane.h"
#include "rules.h"

namespace {

int illustrationIndex(const vorlane& w, const Picture* picture)
{
    if (picture)
        for (int j = 0; j < vorlane::candidateCount; ++j)
            if (w.mas2[j]->picture() == picture)
                return j;
    return PlayerView::none;
}

}  // namespace

PlayerView vorlane::view() const
{
    using Phase = PlayerView::Phase;
    PlayerView v;
    QString written;
    for (int i = 0; i < cellCount; ++i) {
        v.covered[i] = !mask[i]->isHidden();
        v.picture[i] = illustrationIndex(*this, mas[i]->picture());
        v.character[i] = mask[i]->caption();
        written += v.character[i];
    }
    for (int i = 0; i < showcaseCount; ++i)
        v.showcase[i] = mas3[i]->isHidden() ? PlayerView::none : illustrationIndex(*this, mas3[i]->picture());

    const bool finale = endT2->isRunning() || endT3->isRunning();
    if (finale && written.size() == cellCount)
        v.coverText = written;

    if (endT3->isRunning()) {
        v.phase = Phase::Slogan;
    } else if (endT2->isRunning()) {
        v.phase = Phase::Message;
    } else if (maskT->isRunning()) {
        v.phase = Phase::Memorize;
    } else if (maskT2->isRunning()) {
        v.phase = Phase::Question;
        v.blinking = Text3.number();
    } else if (!ate->isHidden() && !mas2[0]->isEnabled()) {
        v.verdict = ate->caption();
        v.phase = v.verdict == rules::verdicts[Text2.number()].right ? Phase::Right : Phase::Wrong;
    }
    return v;
}
