#pragma once
// The keyboard's focus mark: a square ring around the focused control, a
// white line between two black ones, so that it reads on the window's blue
// and on any picture. It lies on top of everything and lets clicks through.
// It derives from QFocusFrame so that assistive technology passes it by, as
// it does the toolkit's own focus frames.

#include <QFocusFrame>

class FocusMark : public QFocusFrame {
    Q_OBJECT
public:
    explicit FocusMark(QWidget* window);

    // Rings the control (a child of the window) and shows the ring.
    void ring(const QWidget* control);
    const QWidget* ringed() const { return ringed_; }

    static constexpr int gap = 2;    // between the control and the ring
    static constexpr int width = 4;  // black, white, white, black
    static const QColor dark;
    static const QColor light;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QWidget* ringed_ = nullptr;
};
