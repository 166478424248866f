#pragma once
// A stand-in for the mixer module, for the sound worker's own behaviour: a
// device that fails to open a given number of times, an open that hangs
// until released, a device that stops after it opened. The test reaches its
// state through stub_mixer_state(), found with dlsym in the same loaded
// module that SdlSound uses. Like the audio libraries, the module must not
// be finalised while a call is still inside it: its finaliser aborts then.

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

struct StubMixerState {
    std::mutex mutex;
    std::condition_variable changed;
    int failingOpens = 0;    // opens that fail before one succeeds
    bool hang = false;       // open waits until released
    bool released = false;
    bool deviceStopped = false;  // plays are silent, stopped() says so
    int opens = 0;           // open calls begun
    int openReturned = 0;    // open calls that have returned
    int shutdowns = 0;
    std::vector<std::string> played;

    void reset(int failing, bool hangs)
    {
        std::lock_guard lock(mutex);
        failingOpens = failing;
        hang = hangs;
        released = false;
        deviceStopped = false;
        opens = openReturned = shutdowns = 0;
        played.clear();
    }
    void release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    void stopDevice()
    {
        std::lock_guard lock(mutex);
        deviceStopped = true;
    }
};

extern "C" StubMixerState* stub_mixer_state();
