#pragma once
// Sound commands carried out by SDL2_mixer on a worker thread of their own:
// send() only queues the command, so the window's thread never waits for a
// library, a file or a decoder. The worker loads the mixer module on the
// first play (none of the audio libraries is mapped before) and opens the
// device then. A device that could not be opened, or that stopped after it
// opened (an audio server restarted, a headset unplugged), is opened again on
// a later play, at most once every retryAfter. Every failure is silent: no
// module, no device, a missing or unplayable file, an unknown command.

#include "../services/sound_commands.h"
#include "command_worker.h"

#include <chrono>
#include <string>

class SdlSound : public SoundCommands {
public:
    static constexpr std::chrono::milliseconds defaultRetryAfter{3000};
    // The longest stop() waits for the worker: a device call that
    // hangs (a wedged audio server) is left behind on its thread.
    static constexpr std::chrono::milliseconds shutdownWait{1000};

    // soundFont: the .sf2 file for MIDI; empty picks the first installed one
    // of the usual General MIDI soundfonts. mixerModule: the player module's
    // file; empty means the one beside the program, and nowhere else.
    // retryAfter: the least time between two tries at opening the device.
    explicit SdlSound(std::string soundFont = {}, std::string mixerModule = {},
                      std::chrono::milliseconds retryAfter = defaultRetryAfter);
    // Calls stop().
    ~SdlSound() override;

    // Drops the commands still queued and waits for the worker to finish,
    // shutdownWait at the most. False when the worker is still inside a
    // device call and has been left behind: the process must then end
    // without finalising the audio libraries under it. Later calls return
    // what the first one found.
    bool stop();

    void send(std::string_view command) override;

    // Waits until every command sent so far has been carried out.
    void flush();

    static std::string installedSoundFont();
    // The mixer module beside the running program.
    static std::string moduleBesideProgram();

private:
    sound::CommandWorker worker_;
};
