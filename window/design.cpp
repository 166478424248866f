#include "design.h"

#include <cmath>

namespace design {

QRect twips(int left, int top, int width, int height)
{
    const auto px = [](int t) { return int(std::lround(double(t) / twipsPerPixel)); };
    return QRect(px(left), px(top), px(width), px(height));
}

int pointsToPixels(double points)
{
    return int(std::lround(points * 96.0 / 72.0));
}

QFont gothicFont(double points, FontStyle style)
{
    // The gothic face has no bold of its own: Qt synthesises it (FreeType's
    // emboldening, in proportion to the size), but by default only below
    // 64 px, so that a caption drawn larger would turn regular. Lifted, the
    // same emboldening is drawn at every size; below 64 px nothing changes.
    if (style.bold && !qEnvironmentVariableIsSet("QT_NO_SYNTHESIZED_BOLD_LIMIT"))
        qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
    QFont font(gothicFamily);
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

}  // namespace design
