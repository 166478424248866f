/*
 * Runs sound commands on one worker thread, fed through a queue that a mutex guards. send()
 * appends a text and wakes run(), which takes texts out in order, parses them and drives a Mixer
 * that no other thread touches. The mutex is released during every call into the mixer, so a slow
 * device delays neither send() nor the time limit in stop(). Ending takes two flags: stop() sets
 * quit, and the worker answers with finished once its Mixer is destroyed.
 */
#include "sdl_sound.h"
#include "command.h"
#include "mixer_plugin.h"

#include <condition_variable>
#include <deque>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>

struct SdlSound::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    // Signalled when the queue has run empty and again when the worker ends; flush() and stop()
    // both wait on it, each with its own predicate.
    std::condition_variable idle;
    std::deque<std::string> queue;
    // True from the moment a command leaves the queue until it is carried out; without it flush()
    // would return while the last command is still running.
    bool busy = false;
    bool quit = false;
    bool finished = false;
};

namespace {

constexpr const char* moduleName = "libvorlane_mixer.so";
using Steady = std::chrono::steady_clock;

// The module and the mixer it opened; lives on the worker thread only.
class Mixer {
public:
    Mixer(std::string soundFont, std::string modulePath, std::chrono::milliseconds retryAfter)
        : soundFont_(std::move(soundFont)), modulePath_(std::move(modulePath)), retryAfter_(retryAfter)
    {
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    // The module stays loaded: the audio libraries it pulled in are not
    // made to be unloaded while the process runs on.
    ~Mixer()
    {
        if (mixer_)
            api_->shutdown(mixer_);
    }

    bool isOpen() const { return mixer_ != nullptr; }

    // Opens the device unless it is open and playing already, or the last
    // try was less than retryAfter ago: a device held by another program, an
    // audio server being restarted or a headset plugged back in comes back
    // by itself. A device that stopped is closed first.
    bool ensureOpen()
    {
        if (mixer_ && api_->stopped(mixer_)) {
            api_->shutdown(mixer_);
            mixer_ = nullptr;
        }
        if (mixer_)
            return true;
        // With 3000 ms, a try that ended at 0 s makes a play at 2 s return false and one at 3 s
        // try again. Successful opens count too, so a device that stops soon after opening also
        // waits out the rest.
        if (tried_ && Steady::now() - lastTry_ < retryAfter_)
            return false;
        // Whatever was found is kept, while a module that failed to load is looked for again on
        // the next try. An empty path skips loading, and the open then fails like a missing
        // device.
        if (!api_ && !modulePath_.empty()) {
            if (!module_)
                module_ = dlopen(modulePath_.c_str(), RTLD_NOW | RTLD_LOCAL);
            const auto entry = module_ ? reinterpret_cast<const VorlaneMixerApi* (*)()>(dlsym(module_, "vorlane_mixer_api"))
                                       : nullptr;
            api_ = entry ? entry() : nullptr;
        }
        mixer_ = api_ ? api_->open(soundFont_.c_str()) : nullptr;
        tried_ = true;
        // Taken after the open returns, so a slow open does not use up the waiting time.
        lastTry_ = Steady::now();
        return mixer_ != nullptr;
    }

    // Needs an open mixer: run() calls this only after ensureOpen() returned true, and close()
    // only when isOpen().
    void play(const std::string& file) { api_->play(mixer_, file.c_str()); }
    void close(const std::string& file) { api_->close(mixer_, file.c_str()); }

private:
    std::string soundFont_;
    std::string modulePath_;
    std::chrono::milliseconds retryAfter_;
    void* module_ = nullptr;
    const VorlaneMixerApi* api_ = nullptr;
    VorlaneMixer* mixer_ = nullptr;
    bool tried_ = false;
    Steady::time_point lastTry_;
};

void run(const std::shared_ptr<SdlSound::Shared>& shared, const std::string& soundFont, const std::string& module,
         std::chrono::milliseconds retryAfter)
{
    {
        Mixer mixer(soundFont, module, retryAfter);
        std::unique_lock lock(shared->mutex);
        for (;;) {
            shared->wake.wait(lock, [&] { return shared->quit || !shared->queue.empty(); });
            if (shared->quit)
                break;
            // Moved out under the lock, since send() may change the deque once it is released.
            const std::string text = std::move(shared->queue.front());
            shared->queue.pop_front();
            shared->busy = true;
            lock.unlock();

            if (const auto command = sound::parseCommand(text)) {
                if (command->verb == sound::Verb::Play) {
                    if (mixer.ensureOpen())
                        mixer.play(command->file);
                } else if (mixer.isOpen()) {
                    // A close never opens the device: with no mixer there is nothing playing to
                    // stop.
                    mixer.close(command->file);
                }
            }

            lock.lock();
            shared->busy = false;
            if (shared->queue.empty())
                shared->idle.notify_all();
        }
        // The lock, declared after the mixer, is released first, so the device closes with the
        // mutex free.
        shared->busy = true;  // while the device closes
    }
    std::lock_guard lock(shared->mutex);
    shared->busy = false;
    shared->finished = true;
    shared->idle.notify_all();
}

}  // namespace

SdlSound::SdlSound(std::string soundFont, std::string mixerModule, std::chrono::milliseconds retryAfter)
    : shared_(std::make_shared<Shared>())
{
    if (soundFont.empty())
        soundFont = installedSoundFont();
    if (mixerModule.empty())
        mixerModule = moduleBesideProgram();
    // The thread captures its own shared_ptr and strings, never this, so it can go on after a
    // detach.
    worker_ = std::thread([shared = shared_, soundFont = std::move(soundFont), module = std::move(mixerModule), retryAfter] {
        run(shared, soundFont, module, retryAfter);
    });
}

SdlSound::~SdlSound()
{
    stop();
}

bool SdlSound::stop()
{
    // After the first stop() the thread is joined or detached, so the stored result is returned.
    if (!worker_.joinable())
        return stoppedInTime_;
    std::unique_lock lock(shared_->mutex);
    shared_->quit = true;
    shared_->queue.clear();
    shared_->wake.notify_one();
    stoppedInTime_ = shared_->idle.wait_for(lock, shutdownWait, [this] { return shared_->finished; });
    lock.unlock();
    // finished is the worker's last flag, so this join is brief.
    if (stoppedInTime_)
        worker_.join();
    else
        worker_.detach();
    return stoppedInTime_;
}

// The Debian package recommends "timgm6mb-soundfont | sf2-soundfont-gm |
// sf3-soundfont-gm": each provider of the last two links its soundfont as
// default-GM.sf2 or default-GM.sf3 (update-alternatives).
std::string SdlSound::installedSoundFont()
{
    for (const char* candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                  "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                  "/usr/share/sounds/sf2/default-GM.sf2",
                                  "/usr/share/sounds/sf3/default-GM.sf3"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

std::string SdlSound::moduleBesideProgram()
{
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    return error ? std::string() : (folder / moduleName).string();
}

void SdlSound::send(std::string_view command)
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->queue.emplace_back(command);
    }
    shared_->wake.notify_one();
}

void SdlSound::flush()
{
    std::unique_lock lock(shared_->mutex);
    // Testing quit as well lets a flush() end although commands sent after stop() are never taken
    // from the queue.
    shared_->idle.wait(lock, [this] { return shared_->quit || (shared_->queue.empty() && !shared_->busy); });
}
