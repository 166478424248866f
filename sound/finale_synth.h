#pragma once
// The finale tune: a Standard MIDI File played by FluidSynth with only what
// this tune needs, rendered into the mixer's music slot so that the cues
// mix on top of it. Part of the mixer module only.

#include <cstdint>
#include <memory>
#include <string>

// Chosen by rendering the whole tune (39 s; instructions counted with
// callgrind): it sounds at most 31 voices at once, so 40 leave room (24
// would already steal notes). Reverb and chorus make up only 3 % of its
// energy (-15 dB), a faint room the tune does not need, for 30 % of the
// synthesis. At 44.1 kHz it holds only -33 dB of its energy above 10 kHz:
// synthesised at half the rate and brought back up by a four-point half-band
// interpolator, it costs 47 % less again. Linear interpolation of the
// soundfont's samples then costs 23 % less than fourth-order and differs from
// it by -37 dB. All told: 1.07 against 3.70 billion instructions.
struct FinaleSynthSettings {
    int polyphony = 40;
    int interpolation = 1;  // FLUID_INTERP_LINEAR
    bool reverb = false;
    bool chorus = false;
    double gain = 1.2;      // as loud as the tune has always been: -17.9 dBFS RMS
    // Synthesis at the mixer's rate divided by this (1 or 2).
    int rateDivider = 2;
    // Frames rendered in one go, ahead of the mixer: fewer cold starts of
    // the synthesiser than one per mixer buffer.
    int chunkFrames = 8192;
};

class FinaleSynth {
public:
    // Loads the soundfont and the file; null on any failure (a soundfont or
    // a file that cannot be read, a file that is not MIDI).
    static std::unique_ptr<FinaleSynth> load(const std::string& file, const std::string& soundFont, int sampleRate,
                                             const FinaleSynthSettings& settings = {});
    ~FinaleSynth();
    FinaleSynth(const FinaleSynth&) = delete;
    FinaleSynth& operator=(const FinaleSynth&) = delete;

    // Writes frames of interleaved 16-bit stereo; silence once the tune has
    // ended, at no cost.
    void render(std::int16_t* out, int frames);
    bool finished() const;
    int activeVoices() const;

private:
    struct Parts;
    explicit FinaleSynth(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};
