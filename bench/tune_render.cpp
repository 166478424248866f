// The finale tune rendered through the mixer module as fast as SDL's disk
// driver goes: CPU of this process per second of audio, and the tune's
// level (RMS over the span from its first to its last sounding sample).
// Run in the folder that holds endb.mid:
//   cd build && ./bench/tune_render [SECONDS] [MODULE]
// SECONDS of audio (default 40); MODULE another build of the module, to
// compare two of them.

#include "sound/mixer_plugin.h"
#include "sound/sdl_sound.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long long fileSize(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_size : 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 40;
    const std::string module = argc > 2 ? argv[2] : VORLANE_MIXER_MODULE;
    char name[] = "/tmp/tune_render_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0)
        return 1;
    close(fd);
    const std::string output = name;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);

    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = handle ? reinterpret_cast<const VorlaneMixerApi* (*)()>(dlsym(handle, "vorlane_mixer_api")) : nullptr;
    const VorlaneMixerApi* api = entry ? entry() : nullptr;
    VorlaneMixer* mixer = api ? api->open(SdlSound::installedSoundFont().c_str()) : nullptr;
    if (!mixer) {
        std::fprintf(stderr, "no mixer from %s\n", module.c_str());
        return 1;
    }
    constexpr double bytesPerSecond = 44100.0 * 2 * 2;
    // Loading the tune is counted apart: the disk driver goes on writing
    // silence meanwhile.
    const double beforePlay = cpuMs();
    api->play(mixer, "endb.mid");
    const double loading = cpuMs() - beforePlay;
    const long long start = fileSize(output);
    const double before = cpuMs();
    const long long wanted = start + (long long)(seconds * bytesPerSecond);
    while (fileSize(output) < wanted)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double used = cpuMs() - before;
    const long long written = fileSize(output) - start;
    api->shutdown(mixer);

    std::ifstream in(output, std::ios::binary);
    in.seekg(start);
    std::vector<short> samples(size_t((fileSize(output) - start) / 2));
    in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
    unlink(output.c_str());
    size_t first = 0, last = samples.size();
    while (first < samples.size() && samples[first] == 0)
        ++first;
    while (last > first && samples[last - 1] == 0)
        --last;
    double sum = 0;
    int peak = 0;
    for (size_t i = first; i < last; ++i) {
        sum += double(samples[i]) * samples[i];
        peak = std::max(peak, std::abs(int(samples[i])));
    }
    const double rms = last > first ? std::sqrt(sum / double(last - first)) / 32768.0 : 0;
    std::printf("%-34s %8.2f ms   per second of audio (%.1f s rendered, %.0f ms of CPU; loading %.0f ms)\n",
                "finale tune: CPU", used / (written / bytesPerSecond), written / bytesPerSecond, used, loading);
    std::printf("%-34s %8.2f dBFS (RMS over %.1f s of tune; peak %.2f dBFS)\n", "finale tune: level",
                20 * std::log10(std::max(rms, 1e-9)), double(last - first) / 2 / 44100,
                20 * std::log10(std::max(peak, 1) / 32768.0));
    return 0;
}
