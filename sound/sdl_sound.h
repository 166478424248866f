#pragma once
// Sound commands carried out by SDL2_mixer on a worker thread of their own:
// send() only queues the command, so the window's thread never waits for a
// file to be opened or decoded. Cues play on mixer channels, so they overlap
// each other and the music; MIDI goes through a General MIDI soundfont.
// Every failure is silent: no device, a missing or unplayable file, an
// unknown command.

#include "sound_commands.h"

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

private:
    struct Mixer;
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
