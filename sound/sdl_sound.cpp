#include "sdl_sound.h"
#include "command.h"
#include "mixer_plugin.h"

#include <dlfcn.h>
#include <filesystem>
#include <memory>

namespace {

constexpr const char* moduleName = "libvorlane_mixer.so";
using Steady = std::chrono::steady_clock;

// The module and the mixer it opened; lives on the worker thread only.
class Mixer : public sound::CommandPlayer {
public:
    Mixer(std::string soundFont, std::string modulePath, std::chrono::milliseconds retryAfter)
        : soundFont_(std::move(soundFont)), modulePath_(std::move(modulePath)), retryAfter_(retryAfter)
    {
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    // The module stays loaded: the audio libraries it pulled in are not
    // made to be unloaded while the process runs on.
    ~Mixer() override
    {
        if (mixer_)
            api_->shutdown(mixer_);
    }

    // A play opens the device when it must; a close needs it open.
    void carryOut(const sound::Command& command) override
    {
        if (command.verb == sound::Verb::Play) {
            if (ensureOpen())
                play(command.file);
        } else if (mixer_) {
            close(command.file);
        }
    }

private:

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

    std::string soundFont_;
    std::string modulePath_;
    std::chrono::milliseconds retryAfter_;
    void* module_ = nullptr;
    const VorlaneMixerApi* api_ = nullptr;
    VorlaneMixer* mixer_ = nullptr;
    bool tried_ = false;
    Steady::time_point lastTry_;
};

}  // namespace

SdlSound::SdlSound(std::string soundFont, std::string mixerModule, std::chrono::milliseconds retryAfter)
    : worker_(shutdownWait, [soundFont = soundFont.empty() ? installedSoundFont() : std::move(soundFont),
                             module = mixerModule.empty() ? moduleBesideProgram() : std::move(mixerModule),
                             retryAfter]() -> std::unique_ptr<sound::CommandPlayer> {
          return std::make_unique<Mixer>(soundFont, module, retryAfter);
      })
{
}

SdlSound::~SdlSound()
{
    stop();
}

bool SdlSound::stop()
{
    return worker_.stop();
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
    worker_.send(command);
}

void SdlSound::flush()
{
    worker_.flush();
}
