#pragma once
// An image box: shows a shared Picture stretched to fill it, laid on the
// window's colour (the window's colour alone while it has none), optionally
// inside a single-line border (one pixel at the design's size, as wide as
// the scale makes it). It is opaque: it draws every pixel of its own. It
// reports clicks as every Clickable does; whether one acts is the window's
// to say.

#include "clickable.h"

#include <QColor>

class Picture;

class PictureBox : public Clickable {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QRect& geometry, bool border);

    const Picture* picture() const { return picture_; }
    void setPicture(const Picture* picture);
    bool hasBorder() const { return border_; }
    // Where the picture goes: the box inside its border.
    QRect pictureRect() const;
    // The border's width in pixels at the window's scale.
    int borderWidth() const;

    static const QColor borderColour;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Picture* picture_ = nullptr;
    bool border_;
};
