// The desktop's services on Windows: Qt's timers, the clock-seeded
// generator, ShellExecuteW and Windows' own high-contrast setting.

#include "clock_random.h"
#include "desktop.h"
#include "qt_clock.h"
#include "windows_look.h"
#include "windows_shell.h"

#include <random>

namespace desktop {

std::unique_ptr<Clock> clock()
{
    return std::make_unique<QtClock>();
}

std::unique_ptr<RandomSource> random()
{
    return std::make_unique<ClockRandom>(std::random_device{}());
}

std::unique_ptr<Shell> shell()
{
    return std::make_unique<WindowsShell>();
}

std::unique_ptr<DesktopLook> look()
{
    return std::make_unique<WindowsLook>();
}

}  // namespace desktop
