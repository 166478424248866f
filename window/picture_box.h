#pragma once
// An image box: shows a shared Picture stretched to fill it, optionally
// inside a single-line border, and draws nothing else. Clicks are reported only while the box is
// visible and enabled.

#include <QColor>
#include <QWidget>

class Picture;

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QRect& geometry, bool border);

    const Picture* picture() const { return picture_; }
    void setPicture(const Picture* picture);
    bool hasBorder() const { return border_; }
    // Where the picture goes: the box inside its border.
    QRect pictureRect() const;

    static const QColor borderColour;

signals:
    // A left click released on it; the window decides whether it acts.
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    const Picture* picture_ = nullptr;
    bool border_;
};
