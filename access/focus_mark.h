#pragma once
// The keyboard's focus mark: a square ring around the focused control, a
// white line between two black ones, so that it reads on the window's blue
// and on any picture. Shown only once a key has been pressed in the window
// (or in the one Retry replaced), on a control that can act. It lies on top
// of everything and lets clicks through. It derives from QFocusFrame so
// that assistive technology passes it by, as it does the toolkit's own
// focus frames.

#include <QFocusFrame>

class vorlane;
class Controls;

class FocusMark : public QFocusFrame {
    Q_OBJECT
public:
    // Follows the focus among the window's controls that can take it.
    FocusMark(vorlane& window, const Controls& controls);

    bool keyboardUsed() const { return keyboardUsed_; }
    void setKeyboardUsed(bool used);
    const QWidget* ringed() const { return ringed_; }

    // The ring at the game's factor: at the design's size a gap of 2 px
    // between the control and the ring, and a ring 4 px wide (black, white,
    // white, black), each growing with the factor and never thinner.
    struct Measures {
        int gap;
        int line;  // one of the ring's four lines
        int width() const { return 4 * line; }
    };
    static Measures measures(double factor);
    static const QColor dark;
    static const QColor light;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void followFocus();
    void ring(const QWidget* control);

    vorlane& w_;
    const Controls& controls_;
    bool keyboardUsed_ = false;
    const QWidget* ringed_ = nullptr;
    Measures measures_ = measures(1);
};
