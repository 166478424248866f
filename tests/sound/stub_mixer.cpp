// The stand-in mixer module of stub_mixer.h: records what it is asked and
// opens no device.

#include "stub_mixer.h"
#include "sound/mixer_plugin.h"

#include <cstdio>
#include <cstdlib>

struct VorlaneMixer {};

namespace {

StubMixerState state;
VorlaneMixer device;

// A failing open differs from a successful one only in its result: both are counted and announced
// through changed, so a test can wait for either.
VorlaneMixer* open(const char*)
{
    std::unique_lock lock(state.mutex);
    ++state.opens;
    state.changed.notify_all();
    // The wait gives up the mutex while it sleeps, so the test can call release() from its own
    // thread; if released is already true, open goes straight on.
    if (state.hang)
        state.changed.wait(lock, [] { return state.released; });
    // Counted for failing opens too, so opens and openReturned differ just while an open is
    // waiting, which is what the finaliser checks.
    ++state.openReturned;
    state.changed.notify_all();
    // After reset(2, false) the first two opens return null, leaving 1 and then 0, and the third
    // returns the device.
    if (state.failingOpens > 0) {
        --state.failingOpens;
        return nullptr;
    }
    state.deviceStopped = false;
    return &device;
}

void play(VorlaneMixer*, const char* file)
{
    std::lock_guard lock(state.mutex);
    if (state.deviceStopped)
        return;
    state.played.emplace_back(file);
    state.changed.notify_all();
}

int stopped(VorlaneMixer*)
{
    std::lock_guard lock(state.mutex);
    return state.deviceStopped ? 1 : 0;
}

// Destroyed when the module is finalised (at exit), before the state.
struct Finaliser {
    ~Finaliser()
    {
        std::lock_guard lock(state.mutex);
        if (state.opens != state.openReturned) {
            std::fputs("stub mixer: finalised while an open is under way\n", stderr);
            std::abort();
        }
    }
} finaliser;

void shutdown(VorlaneMixer*)
{
    std::lock_guard lock(state.mutex);
    ++state.shutdowns;
    state.changed.notify_all();
}

const VorlaneMixerApi api{open, play, [](VorlaneMixer*, const char*) {}, shutdown, stopped};

}  // namespace

extern "C" __attribute__((visibility("default"))) const VorlaneMixerApi* vorlane_mixer_api()
{
    return &api;
}

extern "C" __attribute__((visibility("default"))) StubMixerState* stub_mixer_state()
{
    return &state;
}
