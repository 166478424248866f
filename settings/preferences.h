#pragma once
// The player's choices, which outlive a window (Retry keeps them) and a
// run (settings_store.h keeps them): sound on or off, high contrast as the
// player chose it by key or else as the desktop asks, and the window's
// size and fullscreen.

#include <QObject>
#include <QSize>
#include <optional>

class Preferences : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool soundOn() const { return soundOn_; }
    void setSoundOn(bool on);

    // High contrast chosen by key; none until the player chooses, and none
    // again once the desktop's setting changes.
    std::optional<bool> contrastChoice() const { return contrastChoice_; }
    void setContrastChoice(std::optional<bool> choice);
    // The desktop's setting, as its portal tells it: the first report is
    // taken as it is, a later change of it drops the player's choice.
    bool desktopContrast() const { return desktopContrast_.value_or(false); }
    void setDesktopContrast(bool high);
    bool highContrast() const { return contrastChoice_.value_or(desktopContrast()); }

    // The window's size when it is neither fullscreen nor maximised (empty:
    // the size it opens at), and whether it is fullscreen.
    QSize windowSize() const { return windowSize_; }
    bool fullScreen() const { return fullScreen_; }
    void setWindowShape(QSize size, bool fullScreen);

signals:
    void changed();

private:
    bool soundOn_ = true;
    std::optional<bool> contrastChoice_;
    std::optional<bool> desktopContrast_;
    QSize windowSize_;
    bool fullScreen_ = false;
};
