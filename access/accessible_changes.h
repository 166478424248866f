#pragma once
// Sends assistive technology what a handler changed that the toolkit does
// not report by itself, as the rule of what changed gives it
// (what_changed.h): a name, a description or a state changed (a cell
// uncovered or blinking, a new verdict in the prompt, a finale character),
// a control that came into the window's tree or left it as it was shown or
// hidden, told only that. It keeps nothing of what it told.

#include "controls.h"
#include "what_changed.h"

#include <vector>

class AccessibleChanges {
public:
    explicit AccessibleChanges(const Controls& controls) : controls_(controls) {}
    // Where assistive technology listens: each change, in the controls'
    // reading order, a control's states in one event.
    void tell(const std::vector<ControlChange>& changes) const;

private:
    const Controls& controls_;
};
