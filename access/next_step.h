#pragma once
// Where the focus goes next, by the player's view, and the control whose
// press that follows from: the one rule that the focus chain follows (it
// moves the focus there) and that the accessible interfaces tell (the stop
// names that control as its controller, so that a screen reader takes the
// move as following from the press and says the announcement on).

#include "../play/player_view.h"

#include <Qt>
#include <optional>

// A control of the window by its kind and its index within the kind.
struct ControlId {
    enum class Kind { Link, Title, Cell, Level, Prompt, Candidate, Showcase, Announcer };
    // The links, by their index.
    enum Link { ReadMe = 0, HomePage = 1, Retry = 2 };

    Kind kind;
    int index = 0;  // link, cell, level, candidate or showcase index

    bool operator==(const ControlId&) const = default;
};

struct NextStep {
    // The first candidate in the question; nowhere while the cells are
    // being memorized; else the open level label when there is one,
    // otherwise Retry.
    std::optional<ControlId> stop;
    // In the question, the level label being played; after a verdict, the
    // candidate picked; else none.
    std::optional<ControlId> from;
};

NextStep nextStep(const PlayerView& view);

// The control this one names as its controller: the stop's "from", which
// every candidate names while the question is open (the player may have
// moved among them before the focus came).
std::optional<ControlId> controller(ControlId control, const PlayerView& view);

// The candidate an arrow key moves the focus to from this one, along its
// row or column of the grid, held at the grid's edges; none for any other
// key.
std::optional<int> candidateAfter(int candidate, int key);
