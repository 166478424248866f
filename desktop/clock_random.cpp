#include "clock_random.h"

#include <chrono>

namespace {

// SplitMix64's finaliser: a bijection that spreads every input bit.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t golden = 0x9E3779B97F4A7C15ull;

}  // namespace

ClockRandom::ClockRandom(std::uint64_t seed, ClockReading clock)
    : state_(seed), clock_(std::move(clock))
{
}

ClockRandom::ClockReading ClockRandom::systemClock()
{
    return [] {
        return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    };
}

void ClockRandom::reseed()
{
    state_ = mix(state_ ^ mix(clock_() + golden));
}

std::uint64_t ClockRandom::nextBits()
{
    state_ += golden;
    return mix(state_);
}

float ClockRandom::next()
{
    // 24 random bits: every value is exact in single precision and below 1.
    return float(nextBits() >> 40) * (1.0f / 16777216.0f);
}
