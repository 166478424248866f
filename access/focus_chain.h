#pragma once
// Playing with the keyboard. Tab and Shift+Tab go through the controls a
// click would act on, in reading order: the read-me and home-page links,
// Retry, the level labels, then the 21 candidates; a hidden or disabled
// control is passed over. The arrow keys move through the 7 x 3 candidates.
// Enter and Space press the focused control, which runs the very same
// handler as a click; F1, wherever the focus is, presses the read-me link.
// Clicks never move the focus, so a mouse player's game is unchanged; the
// focus mark is shown only once a key has been pressed in the window (or in
// the one Retry replaced).

#include "../play/player_view.h"
#include "controls.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <vector>

class vorlane;
class FocusMark;
class QKeyEvent;
class QTimer;
class QWidget;

class FocusChain : public QObject {
    Q_OBJECT
public:
    // Follows the player's view as the attachment keeps it.
    FocusChain(vorlane& window, const Controls& controls, const PlayerView& view);

    // After every handler: when the player's next step has changed, the
    // focus goes there (see nextStop), at once or after the delay (a
    // screen reader then has the time to take in an announcement first).
    // A key pressed while the focus waits moves it at once, and acts from
    // there as it would have once the focus had moved.
    void followPlayer(std::chrono::milliseconds delay = {});
    // A window's first focus, before the window is shown: where a screen
    // reader listens, after the delay once the window is active (a move
    // within the window, which it speaks, rather than a focus set before it
    // appeared); else at once.
    void followPlayerOnceActive(std::chrono::milliseconds delay);
    // Where the player goes next, by the player's view of the game: the
    // first candidate in the question, nowhere while the cells are being
    // memorized, the enabled level label when there is one, otherwise Retry.
    QWidget* nextStop() const;

    bool keyboardUsed() const { return keyboardUsed_; }
    void setKeyboardUsed(bool used);
    const FocusMark& mark() const { return *mark_; }
    // The controls that can take the focus, in the order Tab visits them.
    const std::vector<QWidget*>& readingOrder() const { return order_; }
    // Acts on the control as a click does, when a click would act; false
    // when it would not. The focus is let go for the handler's time, so
    // that the controls it hides or disables do not hand it on one by one
    // (each move is spoken by a screen reader); followPlayer then moves it
    // on or gives it back.
    bool press(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFocusable(bool focusable);
    void moveNow();
    void letGo();
    void giveBack();
    bool moveInCandidates(const Control& candidate, int key);
    bool onKey(QWidget* control, QKeyEvent* key);
    void updateMark();

    vorlane& w_;
    const Controls& controls_;
    const PlayerView& view_;
    std::vector<QWidget*> order_;
    FocusMark* mark_;
    QTimer* pending_;
    std::chrono::milliseconds onceActive_{-1};  // a first focus waiting for the window
    bool keyboardUsed_ = false;
    bool followed_ = false;
    QPointer<QWidget> lastStop_;
    QPointer<QWidget> held_;
};
