// How long a sound command keeps the caller's thread: the first play of each
// file (the MIDI tune loads a soundfont) and repeated plays.
// Run in the folder that holds the sounds:  cd build && ./bench/sound_send

#include "sound/sdl_sound.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

double sendMicroseconds(SdlSound& sound, const char* command)
{
    const auto start = std::chrono::steady_clock::now();
    sound.send(command);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    SdlSound sound;
    std::printf("%-22s %12s   target\n", "command", "send (us)");
    for (const char* command : {R"(play "endb.mid")", R"(play "atari.mp3")", R"(play "b.mp3")"})
        std::printf("%-22s %12.1f   < 1000 (first play)\n", command, sendMicroseconds(sound, command));
    sound.flush();
    std::vector<double> repeats;
    for (int i = 0; i < 200; ++i) {
        repeats.push_back(sendMicroseconds(sound, R"(play "b.mp3")"));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::sort(repeats.begin(), repeats.end());
    std::printf("%-22s %12.1f   < 1000 (median of 200; max %.1f)\n", R"(play "b.mp3" again)",
                repeats[repeats.size() / 2], repeats.back());
    sound.send(R"(close "endb.mid")");
    sound.flush();
    return 0;
}
