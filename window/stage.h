#pragma once
// The window's size and look. The window can be resized, maximised and
// made fullscreen; the whole design is drawn at the largest factor that
// fits it, centred, with the window's colour around it (scale.h). It opens
// at the design's size, centred on the screen, or at the largest factor
// that fits a screen too small for that. The zoom steps go from half the
// design's size up to what the screen holds. High contrast (contrast.h) is
// switched here for the window and every control in it. Retry's fresh
// window takes this one's size, place, fullscreen and contrast.

#include "look.h"

#include <QObject>
#include <QSize>
#include <array>

class vorlane;
class QRect;

class Stage : public QObject {
    Q_OBJECT
public:
    // Sets the window up to be resized and opens it at its first size.
    explicit Stage(vorlane& window);
    // The window's stage.
    static Stage& of(const vorlane& window);

    const Look& look() const { return look_; }
    bool highContrast() const { return look_.highContrast; }
    void setHighContrast(bool on);

    // The window's size when it is neither fullscreen nor maximised, read
    // from the window; and the size it opens at on its screen.
    QSize normalSize() const;
    QSize openingSize() const;
    bool fullScreen() const;
    // Opens at that size, centred (kept within the zoom steps' bounds), or
    // fullscreen.
    void restore(QSize normalSize, bool fullScreen);

    void toggleFullScreen();
    // One step larger or smaller, from the window's normal size; back to
    // the design's size (or the largest that fits the screen).
    void zoomIn();
    void zoomOut();
    void zoomToDesign();

    // The zoom steps, as factors of the design's size.
    static constexpr std::array<double, 10> steps{0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
    // Room kept for the title bar when the window is sized to the screen.
    static constexpr int titleBarAllowance = 40;
    // The largest factor at which the window, with its title bar, fits the
    // screen's available area; and the factor the window opens at there.
    static double largestFactor(const QRect& available);
    static double openingFactor(const QRect& available);
    // The step after or before the factor, within the screen's largest;
    // the factor itself where there is none.
    static double stepAfter(double factor, double largest);
    static double stepBefore(double factor);

signals:
    // The window's size or fullscreen changed (to be remembered).
    void shapeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void zoomTo(double factor);
    QRect available() const;
    void takeOver(vorlane& fresh);

    vorlane& w_;
    Look look_;
};
