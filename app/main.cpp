// Starts the game: one window, with real time, sound and desktop behind it.

#include "platform.h"
#include "../access/accessible_controls.h"
#include "../access/window_access.h"
#include "../desktop/bundled_fonts.h"
#include "../desktop/desktop.h"
#include "../desktop/language.h"
#include "../settings/preferences.h"
#include "../settings/settings_store.h"
#include "../sound/sound_switch.h"
#include "../window/actions.h"
#include "../window/first_paint.h"
#include "../window/stage.h"
#include "../window/vorlane.h"
#include "command_line.h"
#include "quit_on_signal.h"
#include "sound_exit.h"
#include "windows_console.h"

// The sound player of the platform, chosen at build time: Windows' media
// control interface, else SDL2_mixer.
#ifdef _WIN32
#include "../sound/mci_sound.h"
using PlatformSound = MciSound;
#else
#include "../sound/sdl_sound.h"
using PlatformSound = SdlSound;
#endif

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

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
    // Qt names the program by its first argument ("Usage: ..." in --help):
    // by its name, not the path that the launcher or the shell started it by.
    char name[] = "vorlane";
    std::vector<char*> arguments(argv, argv + argc + 1);
    arguments[0] = name;
    QApplication app(argc, arguments.data());
    quit_on_signal::install();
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
    // The design's fonts where the system has them, else the program's own
    // (its cut of IPAPGothic, and RocknRoll One where the system has not
    // its own).
    bundled_fonts::apply(QApplication::applicationDirPath() + QStringLiteral("/fonts"));

    installAccessibleControls();
    // The desktop's own services (desktop.h).
    const std::unique_ptr<Clock> clock = desktop::clock();
    const std::unique_ptr<RandomSource> random = desktop::random();
    const std::unique_ptr<Shell> shell = desktop::shell();
    PlatformSound sound;

    // The player's choices from the last run, kept as they change; the
    // sound switch, high contrast, the steady target and the cursor's size
    // follow them.
    Preferences preferences;
    SettingsStore settings(preferences);
    // A session that ends may end the game before its loop does.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &settings, &SettingsStore::flush);
    SoundSwitch soundSwitch(sound, preferences.soundOn());
    QObject::connect(&preferences, &Preferences::changed, &preferences,
                     [&] { soundSwitch.setOn(preferences.soundOn()); });
    auto* window = new vorlane({*clock, *random, soundSwitch, *shell});
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (preferences.windowSize().isValid() || preferences.fullScreen())
        Stage::of(*window).restore(preferences.windowSize().isValid() ? preferences.windowSize() : window->size(),
                                   preferences.fullScreen());
    // The player's choices, keys and assistive technology, here and in
    // every window Retry makes.
    Actions::of(*window).follow(preferences);
    WindowAccess::attach(*window);
    // The desktop's wishes for high contrast and less motion, and its
    // cursor's size. The portal is asked once the
    // first frame is shown: its answer comes from another process, after the
    // first frame all the same, and reaching the desktop's bus is no part of
    // that frame. Windows' own setting is read at once, before the first
    // frame, which is then drawn in the look the player asked for.
    std::unique_ptr<DesktopLook> look;
    const auto followLook = [&look, &preferences] {
        look = desktop::look();
        QObject::connect(look.get(), &DesktopLook::highContrastChanged, &preferences, &Preferences::setDesktopContrast);
        QObject::connect(look.get(), &DesktopLook::reducedMotionChanged, &preferences,
                         &Preferences::setDesktopReducedMotion);
        QObject::connect(look.get(), &DesktopLook::cursorSizeChanged, &preferences,
                         &Preferences::setDesktopCursorSize);
        if (look->highContrast())
            preferences.setDesktopContrast(*look->highContrast());
        if (look->reducedMotion())
            preferences.setDesktopReducedMotion(*look->reducedMotion());
        if (look->cursorSize())
            preferences.setDesktopCursorSize(*look->cursorSize());
    };
#ifdef _WIN32
    followLook();
#else
    first_paint::then(*window, followLook);
#endif
    window->show();
    const int code = app.exec();
    // With the sound thread hung in a device call, the process ends once Qt
    // has shut down, without exit()'s finalisers (sound_exit.h).
    sound_exit::stopSound(sound, code);
    return code;
}
