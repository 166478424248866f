#pragma once
// The game's generator. A reseed stirs the clock reading into the current
// state instead of replacing it, so reseeding again and again within one
// clock reading still gives fresh, independent draws.

#include "../services/random_source.h"

#include <cstdint>
#include <functional>

class ClockRandom : public RandomSource {
public:
    using ClockReading = std::function<std::uint64_t()>;

    // By default the clock is the system's in nanoseconds.
    explicit ClockRandom(std::uint64_t seed, ClockReading clock = systemClock());
    void reseed() override;
    float next() override;

    static ClockReading systemClock();

private:
    std::uint64_t nextBits();

    std::uint64_t state_;
    ClockReading clock_;
};
