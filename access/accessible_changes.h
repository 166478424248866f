#pragma once
// Reports to assistive technology what a handler changed that the toolkit
// does not report by itself: names (a cell uncovered or blinking, a new
// verdict in the prompt, a finale character), descriptions, states, and
// controls that come into or leave the window's tree as they are shown or
// hidden. Compares with what was reported before and sends only the
// differences; a control that comes or goes is told only that; what the
// toolkit tells itself (a widget enabled or disabled, the focus) is not told
// again.

#include "controls.h"

#include <QAccessible>
#include <QString>
#include <vector>

class AccessibleChanges {
public:
    explicit AccessibleChanges(const Controls& controls) : controls_(controls.list()) {}
    // After a handler; the first time, and whenever assistive technology
    // has just been switched on, it only notes what there is.
    void report();

private:
    struct Reported {
        QString name;
        QString description;
        QAccessible::State state;
        bool enabled = true;  // the widget's own flag, which Qt reports itself
        bool present = true;  // among the window's children (not hidden)
    };
    const std::vector<Control>& controls_;
    std::vector<Reported> reported_;
};
