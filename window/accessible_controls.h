#pragma once
// What assistive technology (a screen reader, switch access) reads of the
// window, through Qt's accessibility and AT-SPI on Linux:
// - the window "vorlane", its controls in reading order;
// - the links お読みください, ホームページ and リトライ, the level labels and the
//   21 candidates as links and buttons with a press action, which emits the
//   same clicked() signal as a click; a hidden or disabled one is disabled;
// - a candidate, and any cell or showcase picture holding its illustration,
//   named by what the illustration shows (subjects.h);
// - each of the 12 cells as one picture named by its row and column and
//   whether it is covered, with the illustration once uncovered, and the
//   blinking target saying that it blinks; in the finale, a cell is named
//   by the character on its cover;
// - the title and the prompt as labels named by their captions.

#include <QAccessible>
#include <vector>

class vorlane;
class QWidget;

// Lets Qt build the interfaces above for every vorlane window; once per
// program, before the first window is made.
void installAccessibleControls();

// The window's accessible children, in reading order.
std::vector<QWidget*> accessibleChildren(const vorlane& window);

// Reports to assistive technology what a handler changed that the toolkit
// does not report by itself: names (a cell uncovered or blinking, a new
// verdict in the prompt, a finale character) and states. Compares with what
// was reported before and sends only the differences.
class AccessibleChanges {
public:
    explicit AccessibleChanges(const vorlane& window) : w_(window) {}
    // Before a handler: notes what assistive technology was last told, when
    // nothing has been noted since it was switched on.
    void remember();
    // After a handler: reports the differences.
    void announce();

private:
    void record(bool report);

    struct Reported {
        QString name;
        QAccessible::State state;
    };
    const vorlane& w_;
    std::vector<Reported> reported_;
};
