#pragma once
// What the desktop asks of the game's look: whether it wants high contrast.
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

signals:
    // What the desktop asks: once it has first told it, then at each change.
    void highContrastChanged(bool high);

protected:
    // For the service that reads the desktop: what it asks now.
    void setHighContrast(bool high)
    {
        if (highContrast_ == high)
            return;
        highContrast_ = high;
        emit highContrastChanged(high);
    }

private:
    std::optional<bool> highContrast_;
};
