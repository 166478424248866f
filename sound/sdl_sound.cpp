#include "sdl_sound.h"
#include "command.h"
#include "mixer_plugin.h"

#include <dlfcn.h>
#include <filesystem>

namespace {

constexpr const char* moduleName = "libvorlane_mixer.so";

// The module and the mixer it opened; lives on the worker thread only.
class Mixer {
public:
    explicit Mixer(std::string soundFont) : soundFont_(std::move(soundFont)) {}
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

    bool ensureOpen()
    {
        if (mixer_ || failed_)
            return mixer_ != nullptr;
        failed_ = true;
        module_ = dlopen(SdlSound::mixerModule().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module_)
            return false;
        const auto entry = reinterpret_cast<const VorlaneMixerApi* (*)()>(dlsym(module_, "vorlane_mixer_api"));
        api_ = entry ? entry() : nullptr;
        mixer_ = api_ ? api_->open(soundFont_.c_str()) : nullptr;
        failed_ = mixer_ == nullptr;
        return mixer_ != nullptr;
    }

    void play(const std::string& file) { api_->play(mixer_, file.c_str()); }
    void close(const std::string& file) { api_->close(mixer_, file.c_str()); }

private:
    std::string soundFont_;
    void* module_ = nullptr;
    const VorlaneMixerApi* api_ = nullptr;
    VorlaneMixer* mixer_ = nullptr;
    bool failed_ = false;
};

}  // namespace

SdlSound::SdlSound(std::string soundFont)
    : soundFont_(soundFont.empty() ? installedSoundFont() : std::move(soundFont))
    , worker_([this] { run(); })
{
}

SdlSound::~SdlSound()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

std::string SdlSound::installedSoundFont()
{
    for (const char* candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                  "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                  "/usr/share/sounds/sf2/default-GM.sf2"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

std::string SdlSound::mixerModule()
{
    std::error_code error;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / moduleName;
    if (!error && std::filesystem::is_regular_file(beside, error))
        return beside.string();
#ifdef VORLANE_MIXER_BUILD_PATH
    // Programs of the build tree that live in other folders (tests, benchmarks).
    return VORLANE_MIXER_BUILD_PATH;
#else
    return moduleName;
#endif
}

void SdlSound::send(std::string_view command)
{
    {
        std::lock_guard lock(mutex_);
        queue_.emplace_back(command);
    }
    wake_.notify_one();
}

void SdlSound::flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SdlSound::run()
{
    Mixer mixer(soundFont_);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
        if (quit_)
            break;
        const std::string text = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();

        if (const auto command = sound::parseCommand(text)) {
            if (command->verb == sound::Verb::Play) {
                if (mixer.ensureOpen())
                    mixer.play(command->file);
            } else if (mixer.isOpen()) {
                mixer.close(command->file);
            }
        }

        lock.lock();
        busy_ = false;
        if (queue_.empty())
            idle_.notify_all();
    }
}
