#pragma once
// How the game is seen and heard, by the player's keys (comfort_keys.h):
// F11 fullscreen; Ctrl+plus and Ctrl+minus zoom; Ctrl+0 the design's
// size; Ctrl+M sound off and on, told to a screen reader; Ctrl+H high
// contrast by hand. It gives the window the player's preferences (high
// contrast) and keeps the window's size and fullscreen in them. Attached
// to a window, and through Retry to every window that takes its place.

#include "comfort_keys.h"

#include <QObject>
#include <QSize>

class vorlane;
class Preferences;

class Comfort : public QObject {
    Q_OBJECT
public:
    static Comfort& attach(vorlane& window, Preferences& preferences);

    // Does what the key asks; the window's state and the preferences change.
    void act(comfort::Action action);
    // What a screen reader is told once the sound is switched.
    static QString soundSaid(bool on);
    static QString contrastSaid(bool high);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Comfort(vorlane& window, Preferences& preferences);
    void say(const QString& text);
    void shapeChanged();

    vorlane& w_;
    Preferences& preferences_;
    QSize seenSize_;
    bool seenFullScreen_ = false;
};
