#pragma once
// What the player faces now, in the game's own terms: the phase, what each
// cell shows, which cell blinks, which level labels a press would start, the
// verdict and the finale's texts, a snapshot of the game. What the keyboard
// and assistive technology say and where they send the focus are worked out
// from this view; the window's controls are what they press and name.

#include "board.h"
#include "game_model.h"

#include <array>

struct PlayerView {
    using Phase = GameModel::Phase;
    using Cover = GameModel::Cover;
    static constexpr int none = GameModel::none;

    Phase phase = Phase::Idle;
    // Per cell: covered or not; the illustration it holds (a candidate
    // index, or none); what is written on its cover in the finale.
    std::array<bool, board::cells> covered{};
    std::array<int, board::cells> picture{};
    std::array<Cover, board::cells> character{};
    // The target while it blinks, else none.
    int blinking = none;
    // Per level: a press on its label would start it (shown and enabled).
    std::array<bool, board::levels> open{};
    // The level being played (a level index), from its start to its
    // verdict; the candidate picked, while its verdict is shown; else none.
    // The verdict is the level's, right or wrong as the phase says.
    int level = none;
    int picked = none;
    // The finale's text once every cover carries its character, else Plain.
    Cover coverText = Cover::Plain;
    // The illustrations of the showcase (candidate indices, or none).
    std::array<int, board::showcases> showcase{};

    bool operator==(const PlayerView&) const = default;
};

// The view of the game as it stands.
PlayerView playerView(const GameModel& game);
