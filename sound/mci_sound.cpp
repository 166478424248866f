#include "mci_sound.h"
#include "command.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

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
    return [](const std::wstring&) { return 1ul; };
#endif
}

}  // namespace mci

struct MciSound::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::string> queue;
    bool busy = false;
    bool quit = false;
    bool finished = false;
};

namespace {

using Steady = std::chrono::steady_clock;

// What the worker has opened, and when an open last failed; on the worker
// thread only.
class Devices {
public:
    Devices(mci::Sender sender, std::chrono::milliseconds retryAfter)
        : send_(std::move(sender)), retryAfter_(retryAfter)
    {
    }
    ~Devices()
    {
        for (const auto& [file, open] : open_)
            if (open)
                send_(mci::closeRequest(file));
    }

    void play(const std::string& file)
    {
        if (!open_[file]) {
            const auto failed = failedAt_.find(file);
            if (failed != failedAt_.end() && Steady::now() - failed->second < retryAfter_)
                return;
            if (send_(mci::openRequest(file)) != 0) {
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
        if (!open_[file])
            return;
        send_(mci::closeRequest(file));
        open_[file] = false;
    }

private:
    mci::Sender send_;
    std::chrono::milliseconds retryAfter_;
    std::map<std::string, bool> open_;
    std::map<std::string, Steady::time_point> failedAt_;
};

void run(const std::shared_ptr<MciSound::Shared>& shared, mci::Sender sender, std::chrono::milliseconds retryAfter)
{
    {
        Devices devices(std::move(sender), retryAfter);
        std::unique_lock lock(shared->mutex);
        for (;;) {
            shared->wake.wait(lock, [&] { return shared->quit || !shared->queue.empty(); });
            if (shared->quit)
                break;
            const std::string text = std::move(shared->queue.front());
            shared->queue.pop_front();
            shared->busy = true;
            lock.unlock();
            if (const auto command = sound::parseCommand(text)) {
                if (command->verb == sound::Verb::Play)
                    devices.play(command->file);
                else
                    devices.close(command->file);
            }
            lock.lock();
            shared->busy = false;
            if (shared->queue.empty())
                shared->idle.notify_all();
        }
        shared->busy = true;  // while the devices close
    }
    std::lock_guard lock(shared->mutex);
    shared->busy = false;
    shared->finished = true;
    shared->idle.notify_all();
}

}  // namespace

MciSound::MciSound(mci::Sender sender, std::chrono::milliseconds retryAfter)
    : shared_(std::make_shared<Shared>())
{
    worker_ = std::thread([shared = shared_, sender = std::move(sender), retryAfter] { run(shared, sender, retryAfter); });
}

MciSound::~MciSound()
{
    stop();
}

bool MciSound::stop()
{
    if (!worker_.joinable())
        return stoppedInTime_;
    std::unique_lock lock(shared_->mutex);
    shared_->quit = true;
    shared_->queue.clear();
    shared_->wake.notify_one();
    stoppedInTime_ = shared_->idle.wait_for(lock, shutdownWait, [this] { return shared_->finished; });
    lock.unlock();
    if (stoppedInTime_)
        worker_.join();
    else
        worker_.detach();
    return stoppedInTime_;
}

void MciSound::send(std::string_view command)
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->queue.emplace_back(command);
    }
    shared_->wake.notify_one();
}

void MciSound::flush()
{
    std::unique_lock lock(shared_->mutex);
    shared_->idle.wait(lock, [this] { return shared_->quit || (shared_->queue.empty() && !shared_->busy); });
}
