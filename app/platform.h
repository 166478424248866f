#pragma once
// Which Qt platform the game asks for, set before QApplication is made.
// Left to Qt 6.4, a Wayland session tries the wayland plugin first: without
// qt6-wayland that prints a "qt.qpa.plugin" warning before falling back to
// X11, and natively on Wayland the window cannot be centred and gets Qt's own
// title bar with a maximize button. So, unless the user has chosen
// (QT_QPA_PLATFORM, which Qt ignores when empty): X11 where there is an X
// server, XWayland in a Wayland session, with Wayland as the fallback should
// it not answer; Wayland where there is no X server. With nothing to go on
// (an ssh session, a build machine), the offscreen platform, so that the
// command line is still answered (--help, --version) before the game says
// that it has no display, instead of Qt's abort.

#include <cstdlib>
#include <cstring>
#include <string>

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

// Whether the command line names a platform: Qt takes "-platform NAME"
// (or "--platform NAME") before the environment's choice.
inline bool namedOnCommandLine(int argc, const char* const argv[])
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

// No display to show a window on, and no platform chosen: neither the
// user's choice nor the command line names one, and neither DISPLAY nor
// WAYLAND_DISPLAY is set.
inline bool noDisplay(const char* userChoice, const char* x11Display, const char* waylandDisplay,
                      bool platformOnCommandLine)
{
    const auto set = [](const char* value) { return value && *value; };
    return !platformOnCommandLine && !set(userChoice) && !set(x11Display) && !set(waylandDisplay);
}

inline bool noDisplayHere(int argc, const char* const argv[])
{
    return noDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                     namedOnCommandLine(argc, argv));
}

// Where there is no display: a platform that needs none, on which the
// command line is read, and what the game then says before it ends with 1.
inline constexpr const char* withoutDisplay = "offscreen";
inline constexpr const char* noDisplayMessage =
    "vorlane: no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set\n";

// What Qt is asked for where the game chooses: its choice, with the
// offscreen platform behind it, which Qt takes when no display of the
// choice answers (DISPLAY left over in an ssh session, a server gone), so
// that the command line is answered there too.
inline std::string withFallback(const char* choice)
{
    return std::string(choice) + ";" + withoutDisplay;
}

// What the game says when the displays it was given do not answer, each
// named with its value.
inline std::string unansweredMessage(const char* x11Display, const char* waylandDisplay)
{
    const auto named = [](const char* value) {
        return value && *value ? std::string(value) : std::string("unset");
    };
    return "vorlane: no display: none answers at DISPLAY (" + named(x11Display) + ") or WAYLAND_DISPLAY ("
           + named(waylandDisplay) + ")\n";
}

}  // namespace platform
