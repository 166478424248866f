#pragma once
// Virtual time for tests: timers tick only when the clock is advanced, in
// the order of their due times, with no sleeping.

#include "services/clock.h"

#include <cstdint>
#include <vector>

class ManualClock : public Clock {
public:
    std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> onTick) override;

    std::int64_t now() const { return now_; }
    // Fires every tick due up to now + ms, each at its own moment.
    void advance(std::int64_t ms);
    // Moves to the next due tick and fires it; false when no timer runs.
    bool step();
    // The same, but only for a tick due at or before limit.
    bool stepUntil(std::int64_t limit);
    int runningTimers() const;

private:
    class ManualTimer;
    ManualTimer* nextDue() const;

    std::int64_t now_ = 0;
    std::uint64_t starts_ = 0;
    std::vector<ManualTimer*> timers_;
};
