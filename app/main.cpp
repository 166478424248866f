// Starts the game: one window, with real time, sound and desktop behind it.

#include "platform.h"
#include "../access/accessible_controls.h"
#include "../access/window_access.h"
#include "../desktop/desktop.h"
#include "../desktop/language.h"
#include "../settings/preferences.h"
#include "../settings/settings_store.h"
#include "../sound/sdl_sound.h"
#include "../sound/sound_switch.h"
#include "../window/actions.h"
#include "../window/stage.h"
#include "../window/vorlane.h"
#include "command_line.h"
#include "sound_exit.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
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

    installAccessibleControls();
    // The desktop's own services (desktop.h).
    const std::unique_ptr<Clock> clock = desktop::clock();
    const std::unique_ptr<RandomSource> random = desktop::random();
    const std::unique_ptr<Shell> shell = desktop::shell();
    SdlSound sound;

    // The player's choices from the last run, kept as they change; the
    // sound switch and high contrast follow them.
    Preferences preferences;
    SettingsStore settings(preferences);
    SoundSwitch soundSwitch(sound, preferences.soundOn());
    QObject::connect(&preferences, &Preferences::changed, &preferences,
                     [&] { soundSwitch.setOn(preferences.soundOn()); });
    const std::unique_ptr<DesktopLook> look = desktop::look();
    QObject::connect(look.get(), &DesktopLook::highContrastChanged, &preferences, &Preferences::setDesktopContrast);

    auto* window = new vorlane({*clock, *random, soundSwitch, *shell});
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (preferences.windowSize().isValid() || preferences.fullScreen())
        Stage::of(*window).restore(preferences.windowSize().isValid() ? preferences.windowSize() : window->size(),
                                   preferences.fullScreen());
    // The player's choices, keys and assistive technology, here and in
    // every window Retry makes.
    Actions::of(*window).follow(preferences);
    WindowAccess::attach(*window);
    window->show();
    const int code = app.exec();
    // With the sound thread hung in a device call, the process ends once Qt
    // has shut down, without exit()'s finalisers (sound_exit.h).
    sound_exit::stopSound(sound, code);
    return code;
}
