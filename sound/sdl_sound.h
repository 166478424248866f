#pragma once
// Sound commands carried out by SDL2_mixer on a worker thread of their own:
// send() only queues the command, so the window's thread never waits for a
// library, a file or a decoder. The worker loads the mixer module on the
// first play (none of the audio libraries is mapped before) and opens the
// device then. Every failure is silent: no module, no device, a missing or
// unplayable file, an unknown command.

#include "../services/sound_commands.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

class SdlSound : public SoundCommands {
public:
    // soundFont: the .sf2 file for MIDI; empty picks the first installed one
    // of the usual General MIDI soundfonts.
    explicit SdlSound(std::string soundFont = {});
    ~SdlSound() override;

    void send(std::string_view command) override;

    // Waits until every command sent so far has been carried out.
    void flush();

    static std::string installedSoundFont();
    // Where the mixer module is looked for: beside the program first.
    static std::string mixerModule();

private:
    void run();

    std::string soundFont_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::string> queue_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread worker_;
};
