// Sound: how long a command keeps the caller's thread (first plays
// included), and how long from the command to the first mixed buffer that
// holds the sound. Run in the folder that holds the sounds:
//   cd build && ./bench/sound_send

#include "sound/sdl_sound.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

double sendMicroseconds(SdlSound& sound, const char* command)
{
    const auto start = Steady::now();
    sound.send(command);
    return std::chrono::duration<double, std::micro>(Steady::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. With 21
// values it returns index 10, the exact middle; with 200, index 100, the upper of the two middle
// ones.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Set by the mixer's thread when a mixed buffer first carries sound.
std::atomic<bool> armed{false};
// Steady-clock ticks as a plain number, so that an atomic can carry them between threads.
std::atomic<long long> heardAt{0};

// Length counts bytes, two to a sample, and the channels are interleaved, so a nonzero sample in
// either channel counts as sound.
void afterMix(void*, Uint8* stream, int length)
{
    if (!armed.load())
        return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < length / 2; ++i)
        if (samples[i] != 0) {
            // The time is stored before armed is cleared, so whoever sees armed false also sees
            // this time.
            heardAt = Steady::now().time_since_epoch().count();
            armed = false;
            return;
        }
}

}  // namespace

int main()
{
    SdlSound sound({}, VORLANE_MIXER_MODULE);
    std::printf("%-34s %10s   target\n", "sound command on the caller", "cost");
    for (const char* command : {R"(play "endb.mid")", R"(play "atari.mp3")", R"(play "b.mp3")"})
        std::printf("%-34s %7.1f us   < 1000 us (first play)\n", command, sendMicroseconds(sound, command));
    sound.flush();
    sound.send(R"(close "endb.mid")");
    sound.flush();

    std::vector<double> repeats;
    for (int i = 0; i < 200; ++i) {
        repeats.push_back(sendMicroseconds(sound, R"(play "b.mp3")"));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("%-34s %7.1f us   < 1000 us (median of 200)\n", R"(play "b.mp3" again)", median(repeats));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));

    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Without an open device no buffer would be mixed, and the wait for armed to clear below would
    // never end.
    if (!Mix_QuerySpec(&frequency, &format, &channels)) {
        std::printf("no audio device: latency not measured\n");
        return 0;
    }
    Mix_SetPostMix(afterMix, nullptr);
    std::vector<double> latencies;
    for (int i = 0; i < 21; ++i) {
        // Silences all channels and lets the mix run empty, so that the previous round's tail is
        // not taken for the new sound.
        Mix_HaltChannel(-1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Reset before arming; the other way round, this zero could overwrite a time just stored.
        heardAt = 0;
        armed = true;
        const auto sent = Steady::now();
        sound.send(R"(play "b.mp3")");
        // The 200 us polling step does not blur the result, as the callback takes the time itself.
        while (armed.load())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        latencies.push_back(std::chrono::duration<double, std::milli>(
                                Steady::time_point(Steady::duration(heardAt.load())) - sent).count());
    }
    Mix_SetPostMix(nullptr, nullptr);
    // Milliseconds that 1024 frames last: at 44100 Hz, about 23.2.
    const double buffer = 1024.0 * 1000.0 / frequency;
    std::printf("%-34s %7.1f ms   < %.1f ms, one buffer of 1024 frames at %d Hz (median of 21; worst %.1f ms)\n",
                "command to first mixed buffer", median(latencies), buffer, frequency,
                *std::max_element(latencies.begin(), latencies.end()));
    return 0;
}
