#pragma once
// What the game's signals tell has happened (play/game_model.h), each with
// what it carried: what the rules of what is said and of what changed
// take in. On the game and Qt Core alone.

#include "../play/game_model.h"
#include "readings.h"

#include <array>
#include <variant>
#include <vector>

namespace happened {

using H = readings::Happened;

struct LevelStarted {
    static constexpr H kind = H::LevelStarted;
    int level;
    GameModel::Deal deal;
    GameModel::Deal before;  // the board the deal replaced
};
struct QuestionOpened {
    static constexpr H kind = H::QuestionOpened;
    int level;
    int target;
    std::array<bool, board::cells> covered;  // the cells covered again
};
struct Blinked {
    static constexpr H kind = H::Blinked;
    int cell;
    bool lit;
};
struct Answered {
    static constexpr H kind = H::Answered;
    int level;
    int pick;
    bool right;
    int unlocked;  // the level it opened, or none
    int target;
};
struct FinaleStarted {
    static constexpr H kind = H::FinaleStarted;
    int covered;  // the last answer's cell, covered again, or none
};
struct CoverWritten {
    static constexpr H kind = H::CoverWritten;
    int cell;
};
struct SloganShown {
    static constexpr H kind = H::SloganShown;
};
struct ShowcaseChanged {
    static constexpr H kind = H::ShowcaseChanged;
    int index;
    int illustration;
    int before;  // the illustration it replaced, or none
};
struct Coloured {
    static constexpr H kind = H::Coloured;
    bool green;
};

}  // namespace happened

using Happening = std::variant<happened::LevelStarted, happened::QuestionOpened, happened::Blinked,
                               happened::Answered, happened::FinaleStarted, happened::CoverWritten,
                               happened::SloganShown, happened::ShowcaseChanged, happened::Coloured>;

// What kind of happening it is.
inline readings::Happened kindOf(const Happening& what)
{
    return std::visit([](const auto& h) { return h.kind; }, what);
}

// What a handler told has happened, as its announcement takes it: the last
// of what it told (a handler tells one kind, the showcase's tick one a
// picture), or nothing.
inline readings::Happened kindOf(const std::vector<Happening>& told)
{
    return told.empty() ? readings::Happened::Nothing : kindOf(told.back());
}
