/*
 * Works out how large the disc cursor should be and makes the disc as a cursor and as an icon.
 * discCursorSize() gives a size in logical pixels; discCursor() turns it into device pixels, using
 * a ready bitmap where one matches exactly and rendering the SVG otherwise.
 */
#include "disc.h"
#include "../assets/icon/disc-16.xpm"
#include "../assets/icon/disc-32.xpm"
#include "../assets/icon/disc-48.xpm"
#include "../assets/icon/disc-64.xpm"
#include "design.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>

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

// A cursor larger than this is of no use, and some servers refuse it.
constexpr int largestCursor = 512;

}  // namespace

int discCursorSize(double factor, int desktopSize)
{
    const int scaled = int(std::lround(design::cursorSize * factor));
    // The desktop's size is a lower bound: at factor 0.5 the design gives 16, but a desktop size
    // of 48 wins.
    const int floor = desktopSize > 0 ? desktopSize : usualDesktopCursorSize;
    return std::clamp(std::max(scaled, floor), 1, largestCursor);
}

QCursor discCursor(qreal ratio, int size)
{
    // Size 32 at ratio 1.5 needs 48 pixels, a drawn size; at 1.25 it needs 40, which is rendered.
    const int pixels = qCeil(size * ratio);
    QPixmap pixmap;
    if (std::find(std::begin(drawnSizes), std::end(drawnSizes), pixels) != std::end(drawnSizes)) {
        pixmap = discPixmap(pixels);
    } else {
        pixmap = QPixmap(pixels, pixels);
        // A new pixmap's contents are undefined until filled.
        pixmap.fill(Qt::transparent);
        QSvgRenderer drawing(QStringLiteral(":/icon/disc.svg"));
        QPainter painter(&pixmap);
        drawing.render(&painter, QRectF(0, 0, pixels, pixels));
    }
    pixmap.setDevicePixelRatio(ratio);
    // The hot spot is in logical pixels, so it comes from size, not pixels: 48 gives 24.
    const int hotSpot = int(std::lround(double(size) * design::cursorHotSpot / design::cursorSize));
    return QCursor(pixmap, hotSpot, hotSpot);
}

int environmentCursorSize()
{
    bool ok = false;
    const int size = qEnvironmentVariableIntValue("XCURSOR_SIZE", &ok);
    // Unset, unreadable, zero or negative all give 0, which discCursorSize() takes as no desktop
    // size.
    return ok && size > 0 ? std::min(size, largestCursor) : 0;
}

QIcon discIcon()
{
    QIcon icon;
    for (int size : drawnSizes)
        icon.addPixmap(discPixmap(size));
    return icon;
}
