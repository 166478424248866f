#pragma once
// Playing with the keyboard. Tab and Shift+Tab go through the controls a
// click would act on, in reading order: the read-me and home-page links,
// Retry, the level labels, then the 21 candidates; a hidden or disabled
// control is passed over. The arrow keys move through the 7 x 3 candidates.
// Enter and Space press the focused control: it emits the same clicked()
// signal as a click, so the very same handler runs. Clicks never move the
// focus, so a mouse player's game is unchanged; the focus mark is shown only
// once a key has been pressed in the window (or in the one Retry replaced).

#include <QObject>
#include <QPointer>
#include <vector>

class vorlane;
class FocusMark;
class QWidget;

class FocusChain : public QObject {
    Q_OBJECT
public:
    explicit FocusChain(vorlane& window);

    // After every handler: when the player's next step has changed, the
    // focus goes there (see nextStop).
    void followPlayer();
    // Where the player goes next, by the player's view of the game: the
    // first candidate in the question,
    // nowhere while the cells are being memorized, the enabled level label
    // when there is one, otherwise Retry.
    QWidget* nextStop() const;

    bool keyboardUsed() const { return keyboardUsed_; }
    void setKeyboardUsed(bool used);
    const FocusMark& mark() const { return *mark_; }
    // The controls that can take the focus, in the order Tab visits them.
    const std::vector<QWidget*>& readingOrder() const { return order_; }
    // Whether a click on the control would act now.
    static bool canAct(const QWidget* control);
    // Acts on the control as a click does: emits its clicked() signal, when
    // a click would act. False when it would not. The focus is let go for
    // the handler's time, so that the controls it hides or disables do not
    // hand it on one by one (each move is spoken by a screen reader);
    // followPlayer then moves it on or gives it back.
    static bool press(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void letGo();
    bool moveInCandidates(QWidget* control, int key);
    void updateMark();

    vorlane& w_;
    std::vector<QWidget*> order_;
    FocusMark* mark_;
    bool keyboardUsed_ = false;
    bool followed_ = false;
    QPointer<QWidget> lastStop_;
    QPointer<QWidget> held_;
};
