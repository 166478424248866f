#pragma once
// What Label and PictureBox share: a control that tells when it is clicked,
// and leaves to the window whether the click acts (vorlane::canAct). A left
// click released on it emits clicked(), whether or not the control is shown
// or enabled, as does click(), which presses it from code (the keys and
// assistive technology, through vorlane::press), as a Qt button's click()
// does.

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
