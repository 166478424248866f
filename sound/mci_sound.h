#pragma once
// Sound commands carried out by Windows' media control interface (winmm's
// mciSendStringW) on a worker thread of its own: send() only queues the
// command, so the window's thread never waits for a device or a decoder (an
// open that fails may block for seconds). A cue is opened once under an
// alias and played from its start each time; the finale's MIDI tune through
// the sequencer. Every failure is silent. A file that could not be opened is
// tried again no sooner than retryAfter after the failure. stop() closes
// everything that was opened, the tune included.
//
// The strings are made by mciRequests(), a plain function; the worker hands
// them to an MciSender, mciSendStringW on Windows, a recorder in the tests.

#include "../services/sound_commands.h"
#include "command_worker.h"

#include <chrono>
#include <functional>
#include <string>

namespace mci {

// One string for the media control interface; 0 for success, as
// mciSendString returns.
using Sender = std::function<unsigned long(const std::wstring& request)>;

// The alias a file is opened under: its name without the extension, with
// nothing but ASCII letters and digits (MCI aliases are single words).
std::wstring aliasFor(const std::string& file);

// What opens a file (its device type from its extension) and what plays
// and closes it.
std::wstring openRequest(const std::string& file);
std::wstring playRequest(const std::string& file);
std::wstring closeRequest(const std::string& file);

// The real one: winmm's mciSendStringW. Only on Windows.
Sender systemSender();

}  // namespace mci

class MciSound : public SoundCommands {
public:
    static constexpr std::chrono::milliseconds defaultRetryAfter{3000};
    // The longest stop() waits for the worker: a request that hangs is left
    // behind on its thread.
    static constexpr std::chrono::milliseconds shutdownWait{1000};

    explicit MciSound(mci::Sender sender = mci::systemSender(),
                      std::chrono::milliseconds retryAfter = defaultRetryAfter);
    ~MciSound() override;

    // Drops the commands still queued, closes what was opened and waits for
    // the worker, shutdownWait at the most. False when it was left behind.
    bool stop();

    void send(std::string_view command) override;
    // Waits until every command sent so far has been carried out.
    void flush();

private:
    sound::CommandWorker worker_;
};
