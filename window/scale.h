#pragma once
// The design drawn at any size: one factor, the largest at which the
// design's client area (814 x 663) fits the window, and the offset that
// centres it there. Every control's place and size, every font size and
// line width go through it, so that what is drawn, where a click lands and
// what assistive technology is told of a control's extent agree.

#include <QPoint>
#include <QRect>
#include <QSize>

struct Scale {
    double factor = 1;
    QPoint offset;  // the design's top-left corner in the window

    // The design's client area in pixels, at factor 1.
    static QSize designSize();
    // The design's client area at the factor, each side rounded.
    static QSize designSize(double factor);
    // The largest factor at which the design fits the window, centred, up
    // to the largest at which it fits the largest screen there is (8K): a
    // window larger than any screen draws the design no larger, so that
    // what it draws and keeps (the pictures, the glyphs) stays bounded.
    static Scale fitting(QSize window);
    static constexpr QSize largestScreen{7680, 4320};
    static double largestDrawingFactor();

    // A rectangle of the design, in pixels at factor 1, on the window:
    // corner and size each rounded, so that factor 1 leaves it as it is.
    QRect rect(const QRect& design) const;
    QPoint point(QPoint design) const;
    // A length of the design (a font's pixel size, a line's width): at
    // least one pixel.
    int length(int design) const;
    // The design's whole client area on the window.
    QRect area() const;

    bool operator==(const Scale&) const = default;
};
