#pragma once
// Where the window gets its timers from. The game uses Qt's precise timers;
// tests use a manual clock that is advanced by hand, so whole games run in
// virtual time.

#include <functional>
#include <memory>

class Timer {
public:
    virtual ~Timer() = default;
    // Starts (or restarts) the timer: it ticks once per interval, measured
    // from this moment, until stopped.
    virtual void start() = 0;
    // Cancels the pending tick.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    virtual int interval() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> onTick) = 0;
};
