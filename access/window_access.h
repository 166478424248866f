#pragma once
// Keyboard play and assistive technology for one window: the focus chain
// and its mark, the twelve cells as objects of their own, the announcer,
// and the report of what changed. After every handler the window runs, in
// this order: the announcement, the focus to where the player goes next,
// then the changes the toolkit does not report itself.

#include "../play/player_view.h"
#include "accessible_changes.h"
#include "announcer.h"
#include "controls.h"

#include <QObject>
#include <array>
#include <chrono>
#include <vector>

class vorlane;
class FocusChain;

class WindowAccess : public QObject {
    Q_OBJECT
public:
    // Attaches to the window, and through Retry to every window that takes
    // its place. Once per window, before it is shown.
    static WindowAccess& attach(vorlane& window);
    // The window's attachment, if it has one.
    static WindowAccess* of(const QObject* window);

    vorlane& window() const { return w_; }
    // The window's controls in reading order.
    const std::vector<Control>& controls() const { return controls_; }
    const Control* find(const QObject* object) const { return findControl(controls_, object); }
    QObject* cell(int index) const { return cells_[index]; }
    // The notification that speaks, where there is one (announcer.h).
    QWidget* announcer() const { return announcer_.widget(); }
    FocusChain& focusChain() const { return *focus_; }

    // How long the focus waits after an announcement, so that a screen
    // reader that puts focus changes first takes in the announcement before
    // it speaks the newly focused control.
    static constexpr std::chrono::milliseconds announcementLead{500};

private:
    explicit WindowAccess(vorlane& window);
    void afterHandler();
    void tellWindowFocus();

    vorlane& w_;
    std::array<QObject*, 12> cells_{};
    Announcer announcer_;
    std::vector<Control> controls_;
    FocusChain* focus_;
    AccessibleChanges changes_;
    PlayerView before_;
    bool windowFocusTold_ = false;
};
