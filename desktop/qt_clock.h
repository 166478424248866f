#pragma once
// Real time: Qt's precise timers, each ticking once per interval counted
// from the moment it was started.

#include "../services/clock.h"

class QtClock : public Clock {
public:
    std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> onTick) override;
};
