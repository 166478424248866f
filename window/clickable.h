#pragma once
// What Label and PictureBox share: a control that tells when it is clicked,
// and leaves to the window whether the click acts. A left click released on
// it emits clicked() (Qt gives a hidden or disabled widget no mouse event),
// and so does click() whatever the control's state, as a Qt button's
// click() does; the window takes clicked() to vorlane::press, which the
// keys and assistive technology call directly.
// Each keeps its place in the design and draws through the window's look
// (look.h): the window's scale puts it where the design does, and the look
// says in which colours it is drawn.

#include "look.h"

#include <QWidget>

class Clickable : public QWidget {
    Q_OBJECT
public:
    // Its place in the design, in pixels at factor 1.
    Clickable(QWidget* parent, const QRect& design);

    // Emits clicked(), as a left click released on it does.
    void click();

    QRect designGeometry() const { return design_; }
    const Look& look() const { return look_; }
    // Puts it where the look's scale puts its design, and redraws it.
    void setLook(const Look& look);

signals:
    // A left click released on it, or click(); the window decides whether it acts.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;
    // A hidden control is out of assistive technology's tree and is read
    // whole as it comes back: turned enabled or disabled meanwhile, it is
    // redrawn but not told so (the toolkit would tell it of each of the 21
    // candidates as the next question shows them).
    void changeEvent(QEvent*) override;
    // Takes the look: by default, the design's rectangle at the new scale.
    virtual void lookChanged();

private:
    QRect design_;
    Look look_;
};
