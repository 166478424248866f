/*
 * Turns sound commands into request strings for the media control interface and sends them from a
 * worker thread. MciSound only forwards to its CommandWorker, whose factory makes a Devices on
 * that thread. Devices remembers which files are open, so a play opens a file only when needed,
 * and its destructor closes the rest. Open, play and close requests find the same device because
 * each derives the alias from the file name.
 */
#include "mci_sound.h"
#include "command.h"

#include <map>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#include <mmsystem.h>
#endif

namespace mci {

namespace {

std::wstring widened(const std::string& text)
{
    // The game's file names are ASCII (parseCommand refuses quotes and
    // control characters); anything else goes through byte by byte, which
    // may only fail to open.
    return std::wstring(text.begin(), text.end());
}

}  // namespace

std::wstring aliasFor(const std::string& file)
{
    // Without a dot, rfind gives npos and substr keeps the whole name. For example, "door-2.wav"
    // becomes vorlane_door2.
    const auto dot = file.rfind('.');
    std::wstring alias = L"vorlane_";
    for (const char c : file.substr(0, dot))
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            alias += wchar_t(c);
    return alias;
}

std::wstring openRequest(const std::string& file)
{
    const wchar_t* type = sound::isMusicFile(file) ? L"sequencer" : L"mpegvideo";
    return L"open \"" + widened(file) + L"\" type " + type + L" alias " + aliasFor(file);
}

std::wstring playRequest(const std::string& file)
{
    return L"play " + aliasFor(file) + L" from 0";
}

std::wstring closeRequest(const std::string& file)
{
    return L"close " + aliasFor(file);
}

Sender systemSender()
{
#ifdef _WIN32
    return [](const std::wstring& request) {
        return static_cast<unsigned long>(mciSendStringW(request.c_str(), nullptr, 0, nullptr));
    };
#else
    // Nonzero counts as a failed open, so without winmm no play or close request ever follows.
    return [](const std::wstring&) { return 1ul; };
#endif
}

}  // namespace mci

namespace {

using Steady = std::chrono::steady_clock;

// What the worker has opened, and when an open last failed; on the worker
// thread only.
class Devices : public sound::CommandPlayer {
public:
    Devices(mci::Sender sender, std::chrono::milliseconds retryAfter)
        : send_(std::move(sender)), retryAfter_(retryAfter)
    {
    }
    ~Devices() override
    {
        for (const auto& [file, open] : open_)
            if (open)
                send_(mci::closeRequest(file));
    }

    void carryOut(const sound::Command& command) override
    {
        if (command.verb == sound::Verb::Play)
            play(command.file);
        else
            close(command.file);
    }

private:
    void play(const std::string& file)
    {
        if (!open_[file]) {
            const auto failed = failedAt_.find(file);
            // With retryAfter at 3000 ms and a failure at 10 s, a play at 12 s sends nothing and
            // one at 13 s tries to open again.
            if (failed != failedAt_.end() && Steady::now() - failed->second < retryAfter_)
                return;
            if (send_(mci::openRequest(file)) != 0) {
                // The clock is read again after the request returns, so time spent blocked in a
                // failing open does not use up the retry wait.
                failedAt_[file] = Steady::now();
                return;
            }
            open_[file] = true;
            failedAt_.erase(file);
        }
        send_(mci::playRequest(file));
    }

    void close(const std::string& file)
    {
        // Closing a file that is not open sends nothing; the lookup just leaves a false entry,
        // which the destructor skips.
        if (!open_[file])
            return;
        send_(mci::closeRequest(file));
        open_[file] = false;
    }

    mci::Sender send_;
    std::chrono::milliseconds retryAfter_;
    std::map<std::string, bool> open_;
    std::map<std::string, Steady::time_point> failedAt_;
};

}  // namespace

MciSound::MciSound(mci::Sender sender, std::chrono::milliseconds retryAfter)
    : worker_(shutdownWait, [sender = std::move(sender), retryAfter]() -> std::unique_ptr<sound::CommandPlayer> {
          return std::make_unique<Devices>(sender, retryAfter);
      })
{
}

MciSound::~MciSound()
{
    // The worker's own destructor calls stop() again, which then returns the first result without
    // a second wait.
    stop();
}

bool MciSound::stop()
{
    return worker_.stop();
}

void MciSound::send(std::string_view command)
{
    worker_.send(command);
}

void MciSound::flush()
{
    worker_.flush();
}
