#pragma once
// Which Qt platform the game asks for, set before QApplication is made.
// Left to Qt 6.4, a Wayland session tries the wayland plugin first: without
// qt6-wayland that prints a "qt.qpa.plugin" warning before falling back to
// X11, and natively on Wayland the window cannot be centred and gets Qt's own
// title bar with a maximize button. So, unless the user has chosen
// (QT_QPA_PLATFORM, which Qt ignores when empty): X11 where there is an X
// server, XWayland in a Wayland session, with Wayland as the fallback should
// it not answer; Wayland where there is no X server. Nothing to go on leaves
// the choice, and its message, to Qt.

#include <cstdlib>

namespace platform {

// Each argument is an environment variable's value, null when unset.
inline const char* chosen(const char* userChoice, const char* x11Display, const char* waylandDisplay)
{
    const auto set = [](const char* value) { return value && *value; };
    if (set(userChoice))
        return nullptr;
    if (set(x11Display))
        return set(waylandDisplay) ? "xcb;wayland" : "xcb";
    if (set(waylandDisplay))
        return "wayland";
    return nullptr;
}

// The choice for this process's environment; null leaves it to Qt.
inline const char* chosenHere()
{
    return chosen(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

}  // namespace platform
