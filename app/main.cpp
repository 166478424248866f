// Starts the game: one window, with real time, sound and desktop behind it.

#include "../links/xdg_shell.h"
#include "../play/clock_random.h"
#include "../sound/sdl_sound.h"
#include "../window/qt_clock.h"
#include "../window/vorlane.h"
#include "sound_exit.h"

#include <QApplication>
#include <random>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorlane"));
    QApplication::setDesktopFileName(QStringLiteral("vorlane"));

    QtClock clock;
    ClockRandom random(std::random_device{}());
    SdlSound sound;
    XdgShell shell;

    auto* window = new vorlane({clock, random, sound, shell});
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    const int code = app.exec();
    // With the sound thread hung in a device call, the process ends once Qt
    // has shut down, without exit()'s finalisers (sound_exit.h).
    sound_exit::stopSound(sound, code);
    return code;
}
