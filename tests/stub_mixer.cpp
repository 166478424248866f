// The stand-in mixer module of stub_mixer.h: records what it is asked and
// opens no device.

#include "stub_mixer.h"
#include "sound/mixer_plugin.h"

struct VorlaneMixer {};

namespace {

StubMixerState state;
VorlaneMixer device;

VorlaneMixer* open(const char*)
{
    std::unique_lock lock(state.mutex);
    ++state.opens;
    state.changed.notify_all();
    // While this waits the mutex is free, so release() can get in from another thread; without
    // hang set the open does not block here.
    if (state.hang)
        state.changed.wait(lock, [] { return state.released; });
    // Raised before the failure check, so a failed open counts as returned as well.
    ++state.openReturned;
    state.changed.notify_all();
    // Each failure uses one up: with failingOpens at 1 the first open returns null and the next
    // returns the device.
    if (state.failingOpens > 0) {
        --state.failingOpens;
        return nullptr;
    }
    return &device;
}

void play(VorlaneMixer*, const char* file)
{
    std::lock_guard lock(state.mutex);
    state.played.emplace_back(file);
    state.changed.notify_all();
}

void shutdown(VorlaneMixer*)
{
    std::lock_guard lock(state.mutex);
    ++state.shutdowns;
    state.changed.notify_all();
}

const VorlaneMixerApi api{open, play, [](VorlaneMixer*, const char*) {}, shutdown};

}  // namespace

extern "C" __attribute__((visibility("default"))) const VorlaneMixerApi* vorlane_mixer_api()
{
    return &api;
}

extern "C" __attribute__((visibility("default"))) StubMixerState* stub_mixer_state()
{
    return &state;
}
