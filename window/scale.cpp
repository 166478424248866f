/*
 * Maps the design's coordinates to the window's pixels. fitting() takes the largest factor that
 * shows the whole design, up to a cap, and an offset that centres it; point(), rect() and length()
 * apply them.
 */
#include "scale.h"
#include "design.h"

#include <algorithm>
#include <cmath>

QSize Scale::designSize()
{
    return design::twips(0, 0, design::clientWidth, design::clientHeight).size();
}

QSize Scale::designSize(double factor)
{
    const QSize d = designSize();
    return QSize(int(std::lround(d.width() * factor)), int(std::lround(d.height() * factor)));
}

double Scale::largestDrawingFactor()
{
    const QSize d = designSize();
    return std::min(double(largestScreen.width()) / d.width(), double(largestScreen.height()) / d.height());
}

Scale Scale::fitting(QSize window)
{
    const QSize d = designSize();
    Scale s;
    s.factor = std::min({double(window.width()) / d.width(), double(window.height()) / d.height(), largestDrawingFactor()});
    // A window with no width or height gives 0 here; 1 keeps the sizes usable.
    if (s.factor <= 0)
        s.factor = 1;
    const QSize drawn = designSize(s.factor);
    s.offset = QPoint(std::max(0, (window.width() - drawn.width()) / 2),
                      std::max(0, (window.height() - drawn.height()) / 2));
    return s;
}

QPoint Scale::point(QPoint design) const
{
    return offset + QPoint(int(std::lround(design.x() * factor)), int(std::lround(design.y() * factor)));
}

QRect Scale::rect(const QRect& design) const
{
    // The size is rounded apart from the corner, so equal design sizes stay equal wherever they
    // lie.
    return QRect(point(design.topLeft()),
                 QSize(int(std::lround(design.width() * factor)), int(std::lround(design.height() * factor))));
}

int Scale::length(int design) const
{
    // At factor 0.4 a length of 1 rounds to 0 and becomes 1, so thin lines stay visible.
    return std::max(1, int(std::lround(design * factor)));
}

QRect Scale::area() const
{
    return rect(QRect(QPoint(0, 0), designSize()));
}
