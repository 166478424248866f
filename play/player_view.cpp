// The player's view of the game, a snapshot of the game's state.

#include "player_view.h"

PlayerView playerView(const GameModel& game)
{
    using Phase = PlayerView::Phase;
    PlayerView v;
    for (int i = 0; i < board::cells; ++i) {
        v.covered[i] = game.covered(i);
        v.picture[i] = game.dealt(i);
        v.character[i] = game.cover(i);
    }
    for (int i = 0; i < board::showcases; ++i)
        v.showcase[i] = game.showcaseShown() ? game.showcase(i) : PlayerView::none;
    for (int k = 0; k < board::levels; ++k)
        v.open[k] = game.levelOpen(k);

    v.phase = game.phase();
    // level, blinking and picked stay none unless the phase sets them, which keeps values left
    // over from an earlier phase out of the view.
    switch (v.phase) {
    // The target is already drawn by now, but blinking stays none: filling it here would give the
    // answer away.
    case Phase::Memorize: v.level = game.Text2(); break;
    case Phase::Question:
        v.level = game.Text2();
        v.blinking = game.Text3();
        break;
    case Phase::Right:
    case Phase::Wrong:
        v.level = game.Text2();
        v.picked = game.Text4();
        break;
    case Phase::Message:
        // Until the count reaches board::cells, coverText stays Plain and v.character alone tells
        // what the covers carry.
        if (game.endCnt() == board::cells)
            v.coverText = PlayerView::Cover::Message;
        break;
    case Phase::Slogan: v.coverText = PlayerView::Cover::Slogan; break;
    case Phase::Idle: break;
    }
    return v;
}
