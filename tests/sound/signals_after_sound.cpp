// Ctrl+C and kill must still end the game once a sound has played: opening
// the audio device may not take SIGINT and SIGTERM over. With the mixer
// module loaded and a cue on the device (what SDL's disk driver wrote), each
// signal must keep the disposition it had before the first sound. A plain
// program, since a test framework catches those signals itself.
//   signals_after_sound FOLDER_WITH_SOUNDS

#include "services/cues.h"
#include "sound/sdl_sound.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Whether the disk driver's file holds a sample that is not silent, once
// it does or after a generous timeout.
bool sounded(const std::string& output)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do {
        std::ifstream file(output, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            if (bytes[i] || bytes[i + 1])
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    char folder[] = "/tmp/signals_after_sound.XXXXXX";
    if (argc < 2 || chdir(argv[1]) != 0 || !mkdtemp(folder))
        return 2;
    const std::string output = std::string(folder) + "/mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    const int signals[] = {SIGINT, SIGTERM};
    struct sigaction before[2] = {};
    for (int i = 0; i < 2; ++i)
        sigaction(signals[i], nullptr, &before[i]);

    int failures = 0;
    {
        SdlSound sound({}, VORLANE_MIXER_MODULE);
        sound.send(cues::hit);
        sound.flush();
        if (!dlopen(VORLANE_MIXER_MODULE, RTLD_NOW | RTLD_NOLOAD)) {
            std::printf("the mixer module was not loaded\n");
            ++failures;
        } else if (!sounded(output)) {
            std::printf("the cue did not reach the audio device\n");
            ++failures;
        }
        for (int i = 0; i < 2; ++i) {
            struct sigaction now = {};
            sigaction(signals[i], nullptr, &now);
            if (now.sa_handler != before[i].sa_handler) {
                std::printf("signal %d is caught once the sound device is open\n", signals[i]);
                ++failures;
            }
        }
    }
    std::remove(output.c_str());
    rmdir(folder);
    if (failures == 0)
        std::printf("SIGINT and SIGTERM keep their disposition once a cue has played: ok\n");
    return failures;
}
