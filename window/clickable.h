#pragma once
// What Label and PictureBox share: a control that tells when it is clicked,
// and leaves to the window whether the click acts. A left click released on
// it emits clicked() (Qt gives a hidden or disabled widget no mouse event),
// and so does click() whatever the control's state, as a Qt button's
// click() does; the window takes clicked() to vorlane::press, which the
// keys and assistive technology call directly.

#include <QWidget>

class Clickable : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Emits clicked(), as a left click released on it does.
    void click();

signals:
    // A left click released on it, or click(); the window decides whether it acts.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;
};
