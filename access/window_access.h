#pragma once
// Keyboard play and assistive technology for one window: the keys, the
// focus's moves and its mark, the twelve cells as objects of their own, the
// announcer, and the report of what changed. It follows the game's signals;
// after every handler, in this order: the player's view is read once, what
// the signals told happened announced with it, the focus sent to where the
// player goes next, then what those signals changed that the toolkit does
// not report itself (what_changed.h). The accessible interfaces (accessible_controls.h) reach
// the window, its controls, the focus and that view through this
// attachment.

#include "../play/player_view.h"
#include "accessible_changes.h"
#include "announcer.h"
#include "controls.h"

#include <QObject>
#include <array>
#include <chrono>

class vorlane;
class FocusChain;
class FocusMark;
class FocusMover;
class Happenings;

class WindowAccess : public QObject {
    Q_OBJECT
public:
    // Attaches to the window, and through Retry to every window that takes
    // its place. Once per window, before it is shown.
    static WindowAccess& attach(vorlane& window);
    // The window's attachment, if it has one.
    static WindowAccess* of(const QObject* window);

    vorlane& window() const { return w_; }
    // The player's view, built once after every handler (before anything
    // is told of it): what the accessible interfaces answer from.
    const PlayerView& view() const { return view_; }
    // The window's controls in reading order.
    const Controls& controls() const { return controls_; }
    QObject* cell(int index) const { return cells_[index]; }
    // The notification that speaks, where there is one (announcer.h).
    QWidget* announcer() const { return announcer_.widget(); }
    // Tells it, where assistive technology listens; whether it was told.
    bool say(const readings::Announcement& announcement) { return announcer_.say(announcement); }
    FocusChain& focusChain() const { return *keys_; }
    // Moves the focus, and presses as a click does (focus_mover.h).
    FocusMover& focus() const { return *focus_; }
    FocusMark& mark() const { return *mark_; }

    // How long the focus waits after an announcement, so that a screen
    // reader that puts focus changes first takes in the announcement before
    // it speaks the newly focused control; and after a window appears, so
    // that the focus moves within it once it is active.
    static constexpr std::chrono::milliseconds announcementLead{500};

private:
    explicit WindowAccess(vorlane& window);
    void afterHandler();

    vorlane& w_;
    std::array<QObject*, board::cells> cells_{};
    Announcer announcer_;
    Controls controls_;
    // The player's view as of the last handler: what is said with what
    // happened, what the focus follows, what the accessible interfaces read.
    PlayerView view_;
    FocusMover* focus_;
    FocusMark* mark_;
    FocusChain* keys_;
    // What the game's signals told, with what they carried, taken after
    // each handler.
    Happenings* happenings_;
    AccessibleChanges changes_;
};
