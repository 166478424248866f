/*
 * Fits the design to the window and the window to the screen. A resize reaches the event filter,
 * which works out the scale anew and hands the resulting look to the window's direct child
 * controls; zooming and restoring only set the window's geometry and leave the redrawing to that
 * path. Zoom factors are not stored but read back from the window's normal size.
 */
#include "stage.h"
#include "picture.h"
#include "vorlane.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <set>

namespace {

// Factors closer than this are the same step.
constexpr double sameStep = 1e-3;

}  // namespace

Stage::Stage(vorlane& window)
    : QObject(&window), w_(window)
{
    w_.setMinimumSize(Scale::designSize(steps.front()));
    w_.resize(openingSize());
    w_.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, w_.size(), available()));
    w_.installEventFilter(this);
    connect(&w_, &vorlane::replaced, this, [this](vorlane* fresh) { takeOver(*fresh); });
}

// The window must already have its stage as a direct child: the result is dereferenced unchecked.
Stage& Stage::of(const vorlane& window)
{
    return *window.findChild<Stage*>(QString(), Qt::FindDirectChildrenOnly);
}

QRect Stage::available() const
{
    const QScreen* screen = w_.screen() ? w_.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), Scale::designSize());
}

// On an available area of 1920 x 1080 the width allows 1920 / 814 = 2.36 and the height (1080 -
// 40) / 663 = 1.57, so the result is 1.57. openingFactor() then caps it at 1.
double Stage::largestFactor(const QRect& available)
{
    const QSize d = Scale::designSize();
    return std::min(double(available.width()) / d.width(),
                    double(available.height() - titleBarAllowance) / d.height());
}

double Stage::openingFactor(const QRect& available)
{
    return std::clamp(largestFactor(available), steps.front(), 1.0);
}

// With a largest factor of 1.57, 1.25 goes to 1.5, 1.5 goes to 1.57, and 1.57 stays. The outer max
// keeps a window already larger than the screen from shrinking on a step up. The tolerance is
// needed because factors are read back from whole pixels: 0.75 gives a height of 497, which reads
// back as 0.7496 and would otherwise step to 0.75 again.
double Stage::stepAfter(double factor, double largest)
{
    for (double step : steps)
        if (step > factor + sameStep)
            return std::max(factor, std::min(step, largest));
    return std::max(factor, std::min(steps.back(), largest));
}

double Stage::stepBefore(double factor)
{
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (*step < factor - sameStep)
            return *step;
    return std::max(factor, steps.front());
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        apply();
        emit shapeChanged();
        break;
    case QEvent::WindowStateChange: emit shapeChanged(); break;
    default: break;
    }
    // False lets the window handle the event itself as well.
    return false;
}

void Stage::apply()
{
    look_.scale = Scale::fitting(w_.size());
    const QColor background = look_.background(design::windowColour);
    if (w_.palette().color(QPalette::Window) != background) {
        QPalette palette = w_.palette();
        palette.setColor(QPalette::Window, background);
        w_.setPalette(palette);
    }
    // Gathered after setLook(), since pictureRect() follows the new scale. The set keeps each size
    // once, however many boxes share it.
    std::set<std::pair<int, int>> pictureSizes;
    for (Clickable* control : w_.findChildren<Clickable*>(QString(), Qt::FindDirectChildrenOnly)) {
        control->setLook(look_);
        if (auto* box = qobject_cast<PictureBox*>(control))
            pictureSizes.insert({box->pictureRect().width(), box->pictureRect().height()});
    }
    // Room for every illustration at each size it is now drawn at.
    std::vector<QSize> sizes;
    for (const auto& [width, height] : pictureSizes)
        sizes.emplace_back(width, height);
    Picture::makeRoom(sizes, design::board::candidates, w_.devicePixelRatioF());
}

void Stage::setHighContrast(bool on)
{
    if (on == look_.highContrast)
        return;
    look_.highContrast = on;
    apply();
}

QSize Stage::normalSize() const
{
    return w_.normalGeometry().isValid() ? w_.normalGeometry().size() : w_.size();
}

QSize Stage::openingSize() const
{
    return Scale::designSize(openingFactor(available()));
}

bool Stage::fullScreen() const
{
    return w_.isFullScreen() || (w_.windowState() & Qt::WindowFullScreen);
}

void Stage::restore(QSize normalSize, bool fullScreen)
{
    const QRect room = available();
    // The upper bound is never below the lower, as std::clamp requires, even on a screen too small
    // for half size. The window gets the design's proportions back: a stored 1000 x 663 opens at
    // 814 x 663.
    const double factor = std::clamp(Scale::fitting(normalSize).factor, steps.front(),
                                     std::max(steps.front(), largestFactor(room)));
    w_.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Scale::designSize(factor), room));
    if (fullScreen)
        w_.setWindowState(w_.windowState() | Qt::WindowFullScreen);
}

void Stage::toggleFullScreen()
{
    // Flips the one flag, so a maximised window is still maximised after fullscreen.
    w_.setWindowState(w_.windowState() ^ Qt::WindowFullScreen);
}

void Stage::zoomTo(double factor)
{
    if (w_.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))
        w_.setWindowState(w_.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    // Grows or shrinks about its centre, kept on the screen.
    const QRect room = available();
    QRect placed(QPoint(0, 0), Scale::designSize(factor));
    placed.moveCenter(w_.geometry().center());
    // QRect::right() is the last pixel inside, hence the + 1. A window wider than the room is held
    // at its left edge.
    placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() + 1 - placed.width())));
    const int highest = room.top() + titleBarAllowance;
    placed.moveTop(std::clamp(placed.top(), highest, std::max(highest, room.bottom() + 1 - placed.height())));
    w_.setGeometry(placed);
}

void Stage::zoomIn()
{
    zoomTo(stepAfter(Scale::fitting(normalSize()).factor, largestFactor(available())));
}

void Stage::zoomOut()
{
    zoomTo(stepBefore(Scale::fitting(normalSize()).factor));
}

void Stage::zoomToDesign()
{
    zoomTo(openingFactor(available()));
}

void Stage::takeOver(vorlane& fresh)
{
    Stage& next = of(fresh);
    next.setHighContrast(highContrast());
    // The normal geometry goes over first and the state after it, so that leaving fullscreen or
    // maximised returns the fresh window to the old one's place.
    fresh.setGeometry(w_.normalGeometry().isValid() ? w_.normalGeometry() : w_.geometry());
    fresh.setWindowState(w_.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
}
