/*
 * Converts the design's twips and points to whole pixels, and makes its fonts and translated
 * texts.
 */
#include "design.h"

#include <cmath>

namespace design {

QRect twips(int left, int top, int width, int height)
{
    // Halves round away from zero: 4853 twips are 323.53 pixels, so 324. Each value rounds alone,
    // so a size stays the same wherever it is placed.
    const auto px = [](int t) { return int(std::lround(double(t) / twipsPerPixel)); };
    return QRect(px(left), px(top), px(width), px(height));
}

int pointsToPixels(double points)
{
    return int(std::lround(points * 96.0 / 72.0));
}

QFont gothicFont(double points, FontStyle style)
{
    QFont font(gothicFamily);
    // A pixel size keeps the text in proportion to the layout whatever the screen's dpi; 15.75
    // points give 21 pixels.
    font.setPixelSize(pointsToPixels(points));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

QFont popFont(double points)
{
    QFont font(popFamily);
    font.setPixelSize(pointsToPixels(points));
    return font;
}

QString windowTitle()
{
    return QCoreApplication::translate("design", windowCaption);
}

QString LabelDesign::text() const
{
    return QCoreApplication::translate("design", caption);
}

QString LabelDesign::spoken() const
{
    return reading.source ? QCoreApplication::translate("design", reading.source, reading.disambiguation) : text();
}

}  // namespace design
