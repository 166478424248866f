/*
 * Keeps virtual time as a number that jumps from one due tick to the next. Timers enter the
 * clock's list when made and leave it when destroyed, so the clock must outlive them. Stepping
 * picks the earliest running timer, sets the time to its due moment and calls it, and advance()
 * repeats this up to a limit, including ticks of timers started on the way.
 */
#include "manual_clock.h"

#include <algorithm>

class ManualClock::ManualTimer : public Timer {
public:
    ManualTimer(ManualClock& clock, int interval, std::function<void()> onTick)
        : clock_(clock), interval_(interval), onTick_(std::move(onTick))
    {
        clock_.timers_.push_back(this);
    }
    ~ManualTimer() override { std::erase(clock_.timers_, this); }

    void start() override
    {
        running_ = true;
        due_ = clock_.now_ + interval_;
        // Breaks ties in nextDue(): of two timers due together, the one started earlier fires
        // first. Starting again moves a timer to the back.
        order_ = ++clock_.starts_;
    }
    void stop() override { running_ = false; }
    bool isRunning() const override { return running_; }
    int interval() const override { return interval_; }

    ManualClock& clock_;
    int interval_;
    std::function<void()> onTick_;
    bool running_ = false;
    std::int64_t due_ = 0;
    std::uint64_t order_ = 0;
};

std::unique_ptr<Timer> ManualClock::createTimer(int intervalMs, std::function<void()> onTick)
{
    return std::make_unique<ManualTimer>(*this, intervalMs, std::move(onTick));
}

ManualClock::ManualTimer* ManualClock::nextDue() const
{
    ManualTimer* next = nullptr;
    for (ManualTimer* timer : timers_) {
        if (!timer->running_)
            continue;
        if (!next || timer->due_ < next->due_ || (timer->due_ == next->due_ && timer->order_ < next->order_))
            next = timer;
    }
    return next;
}

bool ManualClock::step()
{
    ManualTimer* timer = nextDue();
    if (!timer)
        return false;
    now_ = timer->due_;
    // Moved on before the callback, so that a start() made inside it has the last word on the due
    // time.
    timer->due_ += timer->interval_;
    timer->onTick_();
    return true;
}

bool ManualClock::stepUntil(std::int64_t limit)
{
    const ManualTimer* timer = nextDue();
    return timer && timer->due_ <= limit && step();
}

void ManualClock::advance(std::int64_t ms)
{
    const std::int64_t target = now_ + ms;
    while (stepUntil(target)) {
    }
    // The span rarely ends on a tick: advancing 1200 ms with a 500 ms timer fires at 500 and 1000,
    // then rests at 1200.
    now_ = target;
}

int ManualClock::runningTimers() const
{
    return int(std::count_if(timers_.begin(), timers_.end(), [](const ManualTimer* t) { return t->running_; }));
}
