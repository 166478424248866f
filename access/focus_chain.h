#pragma once
// Playing with the keyboard. Tab and Shift+Tab go through the controls a
// click would act on, in reading order: the read-me and home-page links,
// Retry, the level labels, then the 21 candidates; a hidden or disabled
// control is passed over. The arrow keys move through the 7 x 3 candidates.
// Enter and Space press the focused control, which runs the very same
// handler as a click; F1, wherever the focus is, presses the read-me link.
// A key pressed while the focus waits to move (see
// focus_mover.h) moves it at once, and acts from there as it would have
// once the focus had moved. The first key shows the focus mark.

#include "controls.h"

#include <QObject>
#include <vector>

class vorlane;
class FocusMark;
class FocusMover;
class QKeyEvent;
class QWidget;

class FocusChain : public QObject {
    Q_OBJECT
public:
    FocusChain(vorlane& window, const Controls& controls, FocusMover& mover, FocusMark& mark);

    // The controls that can take the focus, in the order Tab visits them.
    const std::vector<QWidget*>& readingOrder() const { return controls_.tabOrder(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An arrow key on a candidate: the focus goes to the candidate it leads
    // to (candidateAfter), when that one can act; false for another key.
    bool moveInCandidates(const Control& candidate, int key);
    bool onKey(QWidget* control, QKeyEvent* key);

    vorlane& w_;
    const Controls& controls_;
    FocusMover& mover_;
    FocusMark& mark_;
};
