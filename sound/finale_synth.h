#pragma once
// The finale tune: a Standard MIDI File played by FluidSynth with only what
// this tune needs, rendered into the mixer's music slot so that the cues
// mix on top of it. Part of the mixer module only.

#include <cstdint>
#include <memory>
#include <string>

// Chosen by rendering the tune: it sounds at most 31 voices at once (40
// leaves room; 24 would already steal notes); fourth-order interpolation
// costs about a tenth more than linear, which differs from it by -35 dB, and
// is kept; reverb and chorus make up only 3 % of the tune's energy (-15 dB),
// a faint room that the tune does not need, and cost over a quarter of the
// synthesis.
struct FinaleSynthSettings {
    int polyphony = 40;
    int interpolation = 4;  // FLUID_INTERP_4THORDER
    bool reverb = false;
    bool chorus = false;
    double gain = 1.2;      // as loud as the tune has always been: -17.9 dBFS RMS
    // Synthesis at the mixer's rate divided by this (1 or 2), brought back
    // up by a four-point half-band interpolator: at 44.1 kHz the tune holds
    // only -33 dB of its energy above 10 kHz (the soundfont's samples are
    // small), and half the rate halves the synthesis.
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
