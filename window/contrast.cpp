/*
 * Measures the contrast of two colours and picks the high-contrast ones, with text() searching for
 * the nearest colour that reads well enough.
 */
#include "contrast.h"
#include "design.h"

#include <algorithm>
#include <cmath>

namespace contrast {

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor mix(const QColor& from, const QColor& to, double t)
{
    // Rounds each channel: halfway from 0 to 255 is 127.5, which gives 128.
    const auto at = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(at(from.red(), to.red()), at(from.green(), to.green()), at(from.blue(), to.blue()));
}

}  // namespace

double luminance(const QColor& colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor background(const QColor& design)
{
    // Only an exact match with the window's colour turns black.
    return design == design::windowColour ? QColor(Qt::black) : design;
}

QColor text(const QColor& design, const QColor& background)
{
    if (ratio(design, background) >= textMinimum)
        return design;
    // White's and black's ratios against one background multiply to 21, so the better is at least
    // √21, about 4.58, just above textMinimum. A higher minimum could be out of reach for some
    // backgrounds.
    const QColor towards = ratio(Qt::white, background) >= ratio(Qt::black, background) ? QColor(Qt::white)
                                                                                          : QColor(Qt::black);
    // The least step towards it that reaches the minimum: the ratio grows
    // with every step, and the end of the way always reaches it.
    constexpr int steps = 64;
    for (int i = 1; i < steps; ++i) {
        const QColor moved = mix(design, towards, double(i) / steps);
        if (ratio(moved, background) >= textMinimum)
            return moved;
    }
    return towards;
}

QColor outline()
{
    return Qt::white;
}

}  // namespace contrast
