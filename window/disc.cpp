/*
 * Chooses among four built-in XPM drawings by pixel size: the cursor takes a single one, rescaled
 * where needed, while the icon carries them all for Qt to pick from.
 */
#include "disc.h"
#include "../assets/icon/disc-16.xpm"
#include "../assets/icon/disc-32.xpm"
#include "../assets/icon/disc-48.xpm"
#include "../assets/icon/disc-64.xpm"
#include "design.h"

#include <QPixmap>
#include <QtMath>

namespace {

constexpr int drawnSizes[] = {16, 32, 48, 64};

QPixmap discPixmap(int size)
{
    switch (size) {
    case 16: return QPixmap(disc16);
    case 32: return QPixmap(disc32);
    case 48: return QPixmap(disc48);
    default: return QPixmap(disc64);
    }
}

}  // namespace

QCursor discCursor(qreal ratio)
{
    const int size = qCeil(design::cursorSize * ratio);
    int drawn = drawnSizes[std::size(drawnSizes) - 1];
    // The sizes must stay in ascending order, because the first one large enough wins: 40 takes 48
    // and shrinks it, while 80 finds none and enlarges the preset 64.
    for (int candidate : drawnSizes)
        if (candidate >= size) {
            drawn = candidate;
            break;
        }
    QPixmap pixmap = discPixmap(drawn);
    if (pixmap.width() != size)
        pixmap = pixmap.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    return QCursor(pixmap, design::cursorHotSpot, design::cursorHotSpot);
}

QIcon discIcon()
{
    QIcon icon;
    for (int size : drawnSizes)
        icon.addPixmap(discPixmap(size));
    return icon;
}
