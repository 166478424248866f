#pragma once
// A whole game on a fake desktop: virtual time, recorded sound and opener,
// a seeded generator driven by the virtual clock. Follows the window across
// Retry, and clicks the way a player does: at a point of the window, which
// reaches whatever control is drawn on top there. Keys and assistive
// technology are attached to the window, as in the program, and so are the
// keys that change how it is seen and heard (the player's preferences, the
// sound switch in front of the recorded sound), as in the program.

#include "access/window_access.h"
#include "fakes.h"
#include "manual_clock.h"
#include "desktop/clock_random.h"
#include "play/player_view.h"
#include "sound/sound_switch.h"
#include "settings/preferences.h"
#include "window/vorlane.h"

#include <QPointer>
#include <QSet>

class Game {
public:
    explicit Game(std::uint64_t seed = 1);
    ~Game();

    vorlane& w() { return *window_; }
    vorlane* window() const { return window_; }
    // The window's controls, by their design names.
    const VorlaneControls& controls() const { return window_->controls(); }
    // The game the window draws.
    const GameModel& model() const { return window_->model(); }
    // The window's keyboard play and assistive technology, as the game has
    // them (attached to every window, as the program does).
    WindowAccess& access() { return *WindowAccess::of(window_); }

    // A click at the centre of the control, delivered through the window.
    void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton);
    void clickAt(QPoint windowPos, Qt::MouseButton button = Qt::LeftButton);
    // A left press at the centre of the control, released just off it.
    void pressAndLeave(QWidget* control);
    // Lets Qt finish deferred work (Retry's disposal of the old window).
    static void settle();

    // Playing helpers.
    void startLevel(int level);       // click "lev(level)"
    void toQuestion();                // advance to the end of the memorize phase
    int target() const;               // the target cell
    int answer() const;               // candidate that holds the target's illustration
    int answerFor(int cell) const;    // candidate that holds the cell's illustration
    int wrongAnswer() const;          // a candidate that is not the answer
    // Plays a level to a right verdict, picking after the target's cover
    // has blinked so many times (once: it is lit).
    void winLevel(int level, int blinks = 0);
    void winAllLevels();              // five right answers in a row
    QSet<int> uncoveredCells() const;

    // The phases of a game as the player faces them, reached with the mouse
    // from a fresh window; fails the test when the window is in another.
    using Phase = PlayerView::Phase;
    void playTo(Phase phase);

    ManualClock clock;
    ClockRandom base;
    ScriptedRandom random{base};
    RecordingSound sound;
    RecordingShell shell;
    Preferences preferences;
    SoundSwitch soundSwitch{sound};

private:
    void adopt(vorlane* window);
    QPointer<vorlane> window_;
};

// Every way the window differs from a fresh one, in words; empty when none.
QStringList differencesFromFresh(const vorlane& w);
