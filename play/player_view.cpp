// The player's view of the game, read from the controls, timers and working
// fields the handlers keep.

#include "player_view.h"
#include "../window/vorlane.h"
#include "rules.h"

namespace {

int illustrationIndex(const vorlane& w, const Picture* picture)
{
    if (picture)
        for (int j = 0; j < design::board::candidates; ++j)
            if (w.mas2[j]->picture() == picture)
                return j;
    return PlayerView::none;
}

}  // namespace

PlayerView playerView(const vorlane& w)
{
    using Phase = PlayerView::Phase;
    PlayerView v;
    QString written;
    for (int i = 0; i < design::board::cells; ++i) {
        v.covered[i] = !w.mask[i]->isHidden();
        v.picture[i] = illustrationIndex(w, w.mas[i]->picture());
        v.character[i] = w.mask[i]->caption();
        written += v.character[i];
    }
    for (int i = 0; i < design::board::showcases; ++i)
        v.showcase[i] = w.mas3[i]->isHidden() ? PlayerView::none : illustrationIndex(w, w.mas3[i]->picture());
    for (int k = 0; k < design::board::levels; ++k)
        v.open[k] = w.canAct(w.lev[k]);

    const bool finale = w.endT2->isRunning() || w.endT3->isRunning();
    if (finale && written.size() == design::board::cells)
        v.coverText = written;

    if (w.endT3->isRunning()) {
        v.phase = Phase::Slogan;
    } else if (w.endT2->isRunning()) {
        v.phase = Phase::Message;
    } else if (w.maskT->isRunning()) {
        v.phase = Phase::Memorize;
        v.level = w.Text2.number();
    } else if (w.maskT2->isRunning()) {
        v.phase = Phase::Question;
        v.level = w.Text2.number();
        v.blinking = w.Text3.number();
    } else if (!w.ate->isHidden() && !w.mas2[0]->isEnabled()) {
        v.level = w.Text2.number();
        v.picked = w.Text4.number();
        v.verdict = w.ate->caption();
        v.phase = v.verdict == rules::verdicts[v.level].right.shown() ? Phase::Right : Phase::Wrong;
    }
    return v;
}
