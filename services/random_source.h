#pragma once
// The game's random generator: uniform floats in [0, 1), reseeded from the
// clock before draws.

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual float next() = 0;
};
