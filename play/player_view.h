#pragma once
// What the player faces now, in the game's own terms: the phase, what each
// cell shows, which cell blinks, which level labels a press would start, the
// verdict and the finale's texts. What the keyboard and assistive technology
// say and where they send the focus are worked out from this view; the
// window's controls are what they press and name.

#include "../window/design.h"

#include <QString>
#include <array>

class vorlane;

struct PlayerView {
    enum class Phase {
        Idle,      // a fresh window: "Lebel 1" waits
        Memorize,  // the dealt cells are uncovered for five seconds
        Question,  // the target blinks, the candidates wait for a pick
        Right,     // a right verdict; the next level (or the finale) follows
        Wrong,     // a miss; Retry starts over
        Message,   // the finale spells its message on the covers
        Slogan,    // the slogan blinks over the showcase, to music
    };
    static constexpr int none = -1;

    Phase phase = Phase::Idle;
    // Per cell: covered or not; the illustration it holds (a candidate
    // index, or none); the character written on its cover in the finale.
    std::array<bool, design::board::cells> covered{};
    std::array<int, design::board::cells> picture{};
    std::array<QString, design::board::cells> character;
    // The target while it blinks, else none.
    int blinking = none;
    // The verdict on the answer just given, while it is shown.
    QString verdict;
    // Per level: a press on its label would start it (shown and enabled).
    std::array<bool, design::board::levels> open{};
    // The level being played (a level index), from its start to its
    // verdict; the candidate picked, while its verdict is shown; else none.
    int level = none;
    int picked = none;
    // The finale's text once every cover carries its character, else empty.
    QString coverText;
    // The illustrations of the showcase (candidate indices, or none).
    std::array<int, design::board::showcases> showcase{};

    bool operator==(const PlayerView&) const = default;
};

// The view of the game in the window, made from the controls, timers and
// working fields the handlers keep.
PlayerView playerView(const vorlane& window);
