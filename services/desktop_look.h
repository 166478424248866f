#pragma once
// What the desktop asks of the game's look: whether it wants high contrast,
// whether it wants less motion, and the size of its cursor.
// The desktop's own service tells it (on Linux the XDG desktop portal);
// whoever draws the game follows the value and its change, and knows
// nothing of where it comes from.

#include <QObject>
#include <optional>

class DesktopLook : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The desktop's wish for high contrast; nothing until it has told it.
    std::optional<bool> highContrast() const { return highContrast_; }
    // Its wish for less motion (animations turned off); nothing until told.
    std::optional<bool> reducedMotion() const { return reducedMotion_; }
    // Its cursor's size in pixels; nothing until told.
    std::optional<int> cursorSize() const { return cursorSize_; }

signals:
    // What the desktop asks: once it has first told it, then at each change.
    void highContrastChanged(bool high);
    void reducedMotionChanged(bool reduced);
    void cursorSizeChanged(int size);

protected:
    // For the service that reads the desktop: what it asks now.
    void setHighContrast(bool high)
    {
        if (highContrast_ == high)
            return;
        highContrast_ = high;
        emit highContrastChanged(high);
    }

    void setReducedMotion(bool reduced)
    {
        if (reducedMotion_ == reduced)
            return;
        reducedMotion_ = reduced;
        emit reducedMotionChanged(reduced);
    }
    void setCursorSize(int size)
    {
        if (cursorSize_ == size)
            return;
        cursorSize_ = size;
        emit cursorSizeChanged(size);
    }

private:
    std::optional<bool> highContrast_;
    std::optional<bool> reducedMotion_;
    std::optional<int> cursorSize_;
};
