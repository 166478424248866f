/*
 * Stores the player's choices and emits changed only when a value really differs, so setting the
 * same value again does not disturb listeners.
 */
#include "preferences.h"

void Preferences::setSoundOn(bool on)
{
    if (on == soundOn_)
        return;
    soundOn_ = on;
    emit changed();
}

void Preferences::setContrastChoice(std::optional<bool> choice)
{
    if (choice == contrastChoice_)
        return;
    contrastChoice_ = choice;
    emit changed();
}

void Preferences::setDesktopContrast(bool high)
{
    if (desktopContrast_ == high)
        return;
    // Must be read before the assignment. A stored choice survives the first report, even one that
    // contradicts it; the next differing report resets it.
    const bool first = !desktopContrast_;
    desktopContrast_ = high;
    if (!first)
        contrastChoice_.reset();
    emit changed();
}

void Preferences::setWindowShape(QSize size, bool fullScreen)
{
    if (size == windowSize_ && fullScreen == fullScreen_)
        return;
    windowSize_ = size;
    fullScreen_ = fullScreen;
    emit changed();
}
