#pragma once
// Every text a screen reader is given in a whole game, in the language
// spoken: each level missed once, then every level won and the finale to
// its slogan's pictures, in virtual time. After every handler of the game
// the names and descriptions of the controls present, and what is
// announced; each distinct text once, in the order it is first given.

#include "play/player_view.h"

#include <QList>
#include <QString>

struct Heard {
    QString what;  // "name", "description" or "announcement"
    QString text;
    // For an announcement: the phase and the level it was made in.
    PlayerView::Phase phase = PlayerView::Phase::Idle;
    int level = PlayerView::none;
};

QList<Heard> everythingHeard();
