#pragma once
// When the focus moves: after every handler it goes where the player goes
// next (next_step.h), at once or after a delay that lets a screen reader
// take in an announcement first; a window's first focus waits for the
// window to be active; a press lets it go for the handler's time.

#include "../play/player_view.h"
#include "next_step.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <optional>

class vorlane;
class Controls;
class QTimer;
class QWidget;

class FocusMover : public QObject {
    Q_OBJECT
public:
    // Follows the player's view as the attachment keeps it.
    FocusMover(vorlane& window, const Controls& controls, const PlayerView& view);

    // After every handler: when the player's next stop has changed, the
    // focus goes there, at once or after the delay.
    void follow(std::chrono::milliseconds delay = {});
    // A window's first focus, before the window is shown: where a screen
    // reader listens, after the delay once the window is active (a move
    // within the window, which it speaks, rather than a focus set before it
    // appeared), and meanwhile no control can take the focus (Qt would give
    // it to the first as the window activates); else at once.
    void followOnceActive(std::chrono::milliseconds delay);
    // Whether a move waits for its delay; moveNow makes it at once.
    bool waiting() const;
    void moveNow();

    // Acts on the control as a click does, when a click would act; false
    // when it would not. The focus is let go for the handler's time, so
    // that the controls it hides or disables do not hand it on one by one
    // (each move is spoken by a screen reader); the move after the handler
    // then takes it on, or it is given back. Retry keeps it: the window goes.
    bool press(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFocusable(bool focusable);
    QWidget* widget(std::optional<ControlId> stop) const;

    vorlane& w_;
    const Controls& controls_;
    const PlayerView& view_;
    QTimer* pending_;
    std::optional<std::chrono::milliseconds> firstFocusDelay_;  // a first focus waiting for the window
    std::optional<NextStep> moved_;  // the step of the last move; none before the first
    QPointer<QWidget> held_;         // let go by a press
};
