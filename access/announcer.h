#pragma once
// The announcer: tells a screen reader, of its own accord, what just
// happened (readings::announcement). With Qt 6.8 or newer it sends the
// toolkit's announcement, which a screen reader speaks as it is; before, a
// notification that shows with the text as its name, which screen readers
// speak as it appears.

#include "readings.h"

class vorlane;
class QWidget;

class Announcer {
public:
    explicit Announcer(vorlane& window);
    // The notification that speaks, a child of the window; none where the
    // toolkit's announcements are used.
    QWidget* widget() const { return widget_; }
    // Says it, where assistive technology listens; whether it was said.
    bool say(const readings::Announcement& announcement);

private:
    vorlane& w_;
    QWidget* widget_ = nullptr;
};
