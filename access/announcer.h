#pragma once
// The announcer: tells a screen reader, of its own accord, what just
// happened: the uncovered cells when a level starts, the blinking cell when
// the question opens, the verdict, and the finale's message and slogan once
// complete. With Qt 6.8 or newer it sends the toolkit's announcement, which
// a screen reader speaks as it is; before, a notification that shows with
// the text as its name, which screen readers speak as it appears.

#include "../play/player_view.h"

#include <QString>

class vorlane;
class QWidget;

struct Announcement {
    QString text;  // empty: nothing to say
    // Said at once, over what is being said (it follows the player's own
    // press), rather than after it.
    bool assertive = false;
};

// What is worth saying when the player's view changes from before to now.
Announcement announcement(const PlayerView& before, const PlayerView& now);

class Announcer {
public:
    explicit Announcer(vorlane& window);
    // The notification that speaks, a child of the window; none where the
    // toolkit's announcements are used.
    QWidget* widget() const { return widget_; }
    // Says it, where assistive technology listens; whether it was said.
    bool say(const Announcement& announcement);

private:
    vorlane& w_;
    QWidget* widget_ = nullptr;
};
