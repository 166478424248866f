// The desktop's services on Linux and the other free desktops: Qt's timers,
// the clock-seeded generator, xdg-open and the XDG desktop portal.

#include "clock_random.h"
#include "contrast_portal.h"
#include "desktop.h"
#include "qt_clock.h"
#include "xdg_shell.h"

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
    return std::make_unique<XdgShell>();
}

std::unique_ptr<DesktopLook> look()
{
    return std::make_unique<ContrastPortal>();
}

}  // namespace desktop
