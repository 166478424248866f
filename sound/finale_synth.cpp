#include "finale_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace {

// A Standard MIDI File, or one wrapped in RIFF; anything else is refused
// before it reaches the player.
bool looksLikeMidi(const std::vector<char>& bytes)
{
    return bytes.size() >= 4 && (std::memcmp(bytes.data(), "MThd", 4) == 0 || std::memcmp(bytes.data(), "RIFF", 4) == 0);
}

// The whole file; false for anything but a readable regular file.
bool readFile(const std::string& file, std::vector<char>& bytes)
{
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in)
        return false;
    struct stat info {};
    bool ok = fstat(fileno(in), &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        bytes.resize(size_t(info.st_size));
        ok = std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
    }
    std::fclose(in);
    return ok;
}

void quietLog()
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

}  // namespace

struct FinaleSynth::Parts {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    std::vector<float> scratch;
    std::vector<std::int16_t> ready;  // interleaved stereo, not yet mixed
    size_t consumed = 0;               // samples of ready already handed out
    float history[2][3] = {};          // last three synthesised frames, per side
    int divider = 1;
    int chunkFrames = 8192;
    bool done = false;

    static std::int16_t toSample(float value)
    {
        return std::int16_t(std::clamp(std::lrint(value * 32768.0f), -32768L, 32767L));
    }

    // Synthesises one chunk and appends it to ready.
    void renderChunk()
    {
        const int frames = chunkFrames / divider;
        scratch.resize(size_t(2 * frames));
        float* lr = scratch.data();
        fluid_synth_write_float(synth, frames, lr, 0, 2, lr, 1, 2);
        ready.erase(ready.begin(), ready.begin() + std::ptrdiff_t(consumed));
        consumed = 0;
        if (divider == 1) {
            for (int i = 0; i < 2 * frames; ++i)
                ready.push_back(toSample(lr[i]));
            return;
        }
        // Two frames out for each frame in, two frames late: the frame
        // itself, then the point halfway to the next one.
        for (int i = 0; i < frames; ++i) {
            float middle[2];
            for (int side = 0; side < 2; ++side) {
                float* h = history[side];
                const float next = lr[2 * i + side];
                middle[side] = (9.0f * (h[1] + h[2]) - h[0] - next) / 16.0f;
                ready.push_back(toSample(h[1]));
                h[0] = h[1];
                h[1] = h[2];
                h[2] = next;
            }
            // ready now ends with the two sides of the frame; the halfway
            // point follows.
            ready.push_back(toSample(middle[0]));
            ready.push_back(toSample(middle[1]));
        }
    }

    ~Parts()
    {
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
};

FinaleSynth::FinaleSynth(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
FinaleSynth::~FinaleSynth() = default;

std::unique_ptr<FinaleSynth> FinaleSynth::load(const std::string& file, const std::string& soundFont, int sampleRate,
                                               const FinaleSynthSettings& chosen)
{
    std::vector<char> bytes;
    if (!readFile(file, bytes) || !looksLikeMidi(bytes) || soundFont.empty())
        return nullptr;

    quietLog();
    auto parts = std::make_unique<Parts>();
    parts->settings = new_fluid_settings();
    if (!parts->settings)
        return nullptr;
    fluid_settings_t* s = parts->settings;
    parts->divider = chosen.rateDivider == 2 ? 2 : 1;
    parts->chunkFrames = std::max(chosen.chunkFrames / 2 * 2, 64);
    // Room enough that the mixer's thread never allocates.
    parts->scratch.reserve(size_t(2 * parts->chunkFrames));
    parts->ready.reserve(size_t(4 * parts->chunkFrames + 8192));
    fluid_settings_setnum(s, "synth.sample-rate", double(sampleRate) / parts->divider);
    fluid_settings_setint(s, "synth.polyphony", chosen.polyphony);
    fluid_settings_setint(s, "synth.reverb.active", chosen.reverb);
    fluid_settings_setint(s, "synth.chorus.active", chosen.chorus);
    fluid_settings_setnum(s, "synth.gain", chosen.gain);
    fluid_settings_setint(s, "synth.cpu-cores", 1);
    fluid_settings_setint(s, "synth.lock-memory", 0);
    // Only the samples of the instruments the tune selects are read from the
    // soundfont, when it selects them: a third to a half of the loading time.
    fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
    // The synth and its player are only ever called from the mixer's thread
    // once the tune plays.
    fluid_settings_setint(s, "synth.threadsafe-api", 0);

    parts->synth = new_fluid_synth(s);
    if (!parts->synth || fluid_synth_sfload(parts->synth, soundFont.c_str(), 1) == FLUID_FAILED)
        return nullptr;
    fluid_synth_set_interp_method(parts->synth, -1, chosen.interpolation);
    parts->player = new_fluid_player(parts->synth);
    if (!parts->player || fluid_player_add_mem(parts->player, bytes.data(), bytes.size()) != FLUID_OK ||
        fluid_player_play(parts->player) != FLUID_OK)
        return nullptr;
    // The tune selects its instruments at its start: the first chunk is
    // rendered here, so that their samples are read now and not on the
    // mixer's thread, which has one buffer's time for each call.
    parts->renderChunk();
    return std::unique_ptr<FinaleSynth>(new FinaleSynth(std::move(parts)));
}

bool FinaleSynth::finished() const
{
    return parts_->done;
}

int FinaleSynth::activeVoices() const
{
    return fluid_synth_get_active_voice_count(parts_->synth);
}

void FinaleSynth::render(std::int16_t* out, int frames)
{
    Parts& p = *parts_;
    const size_t wanted = size_t(2 * frames);
    while (!p.done && p.ready.size() - p.consumed < wanted) {
        if (fluid_player_get_status(p.player) == FLUID_PLAYER_DONE && fluid_synth_get_active_voice_count(p.synth) == 0)
            p.done = true;
        else
            p.renderChunk();
    }
    const size_t available = std::min(wanted, p.ready.size() - p.consumed);
    std::copy_n(p.ready.begin() + std::ptrdiff_t(p.consumed), available, out);
    std::fill(out + available, out + wanted, std::int16_t(0));
    p.consumed += available;
}
