// Starts the game: one window, with real time, sound and desktop behind it.

#include "platform.h"
#include "../access/accessible_controls.h"
#include "../access/comfort.h"
#include "../access/window_access.h"
#include "../play/clock_random.h"
#include "../sound/sound_switch.h"
#include "../window/language.h"
#include "../window/preferences.h"
#include "../window/qt_clock.h"
#include "../window/settings_store.h"
#include "../window/stage.h"
#include "../window/vorlane.h"
#include "command_line.h"
#include "sound_exit.h"
#include "windows_console.h"

// The platform's own services, chosen at build time.
#ifdef _WIN32
#include "../links/windows_shell.h"
#include "../sound/mci_sound.h"
#include "../window/bundled_fonts.h"
#include "../window/contrast_windows.h"
using PlatformSound = MciSound;
using PlatformShell = WindowsShell;
#else
#include "../links/xdg_shell.h"
#include "../sound/sdl_sound.h"
#include "../window/contrast_portal.h"
using PlatformSound = SdlSound;
using PlatformShell = XdgShell;
#endif

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char* argv[])
{
#ifdef _WIN32
    // Windows has one platform, and no display to look for.
    if (argc > 1)
        windows_console::useParents();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorlane"));
    language::useDesktop();
    command_line::read(app);
    bundled_fonts::apply(QApplication::applicationDirPath() + QStringLiteral("/fonts"));
#else
    // The platform is chosen for this process alone (platform.h): the
    // programs that the links open choose their own. Without a display the
    // command line is answered all the same, and only then does the game
    // say that it has none; so too where the display it chose does not
    // answer.
    const bool noDisplay = platform::noDisplayHere(argc, argv);
    // The game's choice, unless the user's (QT_QPA_PLATFORM, -platform) stands.
    const char* const chosenPlatform =
        noDisplay || platform::namedOnCommandLine(argc, argv) ? nullptr : platform::chosenHere();
    if (noDisplay)
        qputenv("QT_QPA_PLATFORM", platform::withoutDisplay);
    else if (chosenPlatform)
        qputenv("QT_QPA_PLATFORM", platform::withFallback(chosenPlatform).c_str());
    QApplication app(argc, argv);
    if (noDisplay || chosenPlatform)
        qunsetenv("QT_QPA_PLATFORM");
    QApplication::setApplicationName(QStringLiteral("vorlane"));
    QApplication::setDesktopFileName(QStringLiteral("vorlane"));
    // The desktop's language where the game has it (language.h).
    language::useDesktop();
    command_line::read(app);
    if (noDisplay) {
        std::fputs(platform::noDisplayMessage, stderr);
        return 1;
    }
    if (chosenPlatform && QGuiApplication::platformName() == QLatin1String(platform::withoutDisplay)) {
        std::fputs(platform::unansweredMessage(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")).c_str(), stderr);
        return 1;
    }
#endif

    installAccessibleControls();
    QtClock clock;
    ClockRandom random(std::random_device{}());
    PlatformSound sound;
    PlatformShell shell;

    // The player's choices from the last run, kept as they change; the
    // sound switch and high contrast follow them.
    Preferences preferences;
    SettingsStore settings(preferences);
    SoundSwitch soundSwitch(sound, preferences.soundOn());
    QObject::connect(&preferences, &Preferences::changed, &preferences,
                     [&] { soundSwitch.setOn(preferences.soundOn()); });
#ifdef _WIN32
    WindowsContrast desktopContrast;
    preferences.setDesktopContrast(desktopContrast.high());
    QObject::connect(&desktopContrast, &WindowsContrast::contrastChanged, &preferences, &Preferences::setDesktopContrast);
#else
    ContrastPortal portal;
    QObject::connect(&portal, &ContrastPortal::contrastChanged, &preferences, &Preferences::setDesktopContrast);
#endif

    auto* window = new vorlane({clock, random, soundSwitch, shell});
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (preferences.windowSize().isValid() || preferences.fullScreen())
        Stage::of(*window).restore(preferences.windowSize().isValid() ? preferences.windowSize() : window->size(),
                                   preferences.fullScreen());
    // Keys and assistive technology, here and in every window Retry makes.
    WindowAccess::attach(*window);
    Comfort::attach(*window, preferences);
    window->show();
    const int code = app.exec();
    // With the sound thread hung in a device call, the process ends once Qt
    // has shut down, without exit()'s finalisers (sound_exit.h).
    sound_exit::stopSound(sound, code);
    return code;
}
