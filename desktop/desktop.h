#pragma once
// The real services of the desktop the game runs on, behind the game's own
// interfaces (services/): each is made by one implementation per platform,
// the one the build chooses (desktop/CMakeLists.txt). Only the program's
// main() asks for them; the tests hand the game fakes instead.

#include "../services/clock.h"
#include "../services/desktop_look.h"
#include "../services/random_source.h"
#include "../services/shell.h"

#include <memory>

namespace desktop {

// Real time, at millisecond timers counted from their start.
std::unique_ptr<Clock> clock();
// The game's generator, seeded from the system's entropy, reseeded from
// the clock.
std::unique_ptr<RandomSource> random();
// What opens the read-me and the home page.
std::unique_ptr<Shell> shell();
// The desktop's wish for high contrast, followed as it changes.
std::unique_ptr<DesktopLook> look();

}  // namespace desktop
