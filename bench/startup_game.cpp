// The game as main() starts it, stopping at its first paint.

#include "first_paint.h"
#include "links/xdg_shell.h"
#include "play/clock_random.h"
#include "sound/sdl_sound.h"
#include "window/qt_clock.h"
#include "window/vorlane.h"

#include <random>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtClock clock;
    ClockRandom random(std::random_device{}());
    SdlSound sound;
    XdgShell shell;
    auto* window = new vorlane({clock, random, sound, shell});
    window->setAttribute(Qt::WA_DeleteOnClose);
    FirstPaint watch(window);
    window->show();
    return app.exec();
}
