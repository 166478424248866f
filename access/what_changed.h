#pragma once
// What assistive technology is told has changed when the game has told
// what happened (happening.h), from what its signals carried alone: for each
// control whose name, description or state the happening changed, that;
// for a control that it showed or hid, only that it came into the window's
// tree or left it. Nothing for what the toolkit tells by itself (the focus,
// a widget enabled or disabled), nothing for a control that did not
// change; the announcer, whose new name the toolkit tells, is not among
// them. On the game and Qt Core alone.

#include "happening.h"
#include "next_step.h"

#include <vector>

struct ControlChange {
    enum class What {
        Name,
        Description,
        Animated,  // the state that says a cell blinks
        Came,      // into the window's tree, shown
        Left,      // out of it, hidden
    };
    ControlId control;
    What what;

    bool operator==(const ControlChange&) const = default;
};

// Each change once, in the order the happenings told them.
std::vector<ControlChange> whatChanged(const std::vector<Happening>& told);
