// The desktop's services that are the same on every platform: Qt's timers
// and the clock-seeded generator.

#include "clock_random.h"
#include "desktop.h"
#include "qt_clock.h"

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

}  // namespace desktop
