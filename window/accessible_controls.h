#pragma once
// What assistive technology (a screen reader, switch access) reads of the
// window, through Qt's accessibility and AT-SPI on Linux:
// - the window "vorlane", its controls in reading order (controls.h);
// - the links およみください, ホームページ and リトライ, the level labels and the
//   21 candidates as links and buttons with a press action, which emits the
//   same clicked() signal as a click; a disabled one is disabled, and a
//   level that cannot be played yet says so in its name ("Lebel 2
//   つかえません"); a hidden control is left out of the window's children;
// - a candidate, and any cell or showcase picture holding its illustration,
//   named by what the illustration shows (subjects.h);
// - each of the 12 cells as one picture, always there, named by its row and
//   column and whether it is covered, with the illustration once uncovered,
//   and the blinking target saying that it blinks; in the finale, by the
//   character on its cover;
// - the title and the prompt as labels named by their captions;
// - the announcer, a notification that speaks what just happened: the
//   uncovered cells when a level starts, the blinking cell when the question
//   opens, the verdict, and the finale's message and slogan once complete.
// Every name is written as it is read aloud (readings.h).

#include "player_view.h"

#include <QAccessible>
#include <vector>

class vorlane;

// Lets Qt build the interfaces above for every vorlane window; once per
// program, before the first window is made.
void installAccessibleControls();

// What the announcer says when the player's view changes from before to
// now; empty when nothing is worth saying.
QString announcement(const PlayerView& before, const PlayerView& now);

// Reports to assistive technology what a handler changed that the toolkit
// does not report by itself: the announcement, names (a cell uncovered or
// blinking, a new verdict in the prompt, a finale character) and states.
// Compares with what was reported before and sends only the differences.
class AccessibleChanges {
public:
    explicit AccessibleChanges(vorlane& window) : w_(window) {}
    // Before a handler: notes the player's view, and what assistive
    // technology was last told when nothing has been noted since it was
    // switched on.
    void remember();
    // After a handler: announces what happened and reports the differences.
    void announce();

private:
    void record(bool report);

    struct Reported {
        QString name;
        QAccessible::State state;
        bool enabled = true;  // the widget's own flag, which Qt reports itself
        bool present = true;  // among the window's children (not hidden)
    };
    vorlane& w_;
    PlayerView before_;
    std::vector<Reported> reported_;
};
