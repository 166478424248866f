#include "sdl_sound.h"
#include "command.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int channels = 16;

// The MIDI player accepts files that are not MIDI at all and then hisses
// faintly; only a Standard MIDI File (or one wrapped in RIFF) is let through.
bool looksLikeMidi(const std::string& file)
{
    char magic[4] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(magic, sizeof magic))
        return false;
    return std::memcmp(magic, "MThd", 4) == 0 || std::memcmp(magic, "RIFF", 4) == 0;
}

}  // namespace

// Everything SDL_mixer holds. Lives on the worker thread only.
struct SdlSound::Mixer {
    bool open = false;
    bool failed = false;
    std::map<std::string, Mix_Chunk*> cues;
    std::map<std::string, Mix_Music*> music;

    bool ensureOpen(const std::string& soundFont)
    {
        if (open || failed)
            return open;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failed = true;
            return false;
        }
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
        if (!soundFont.empty())
            Mix_SetSoundFonts(soundFont.c_str());
        if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) != 0) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            failed = true;
            return false;
        }
        Mix_AllocateChannels(channels);
        open = true;
        return true;
    }

    void play(const std::string& file)
    {
        if (sound::isMusicFile(file)) {
            Mix_Music*& tune = music[file];
            if (!tune && looksLikeMidi(file))
                tune = Mix_LoadMUS(file.c_str());
            if (tune)
                Mix_PlayMusic(tune, 1);
            else
                music.erase(file);
            return;
        }
        Mix_Chunk*& cue = cues[file];
        if (!cue)
            cue = Mix_LoadWAV(file.c_str());
        if (cue)
            Mix_PlayChannel(-1, cue, 0);
        else
            cues.erase(file);
    }

    void close(const std::string& file)
    {
        if (auto tune = music.find(file); tune != music.end()) {
            Mix_HaltMusic();
            Mix_FreeMusic(tune->second);
            music.erase(tune);
        }
        if (auto cue = cues.find(file); cue != cues.end()) {
            for (int channel = 0; channel < channels; ++channel)
                if (Mix_GetChunk(channel) == cue->second)
                    Mix_HaltChannel(channel);
            Mix_FreeChunk(cue->second);
            cues.erase(cue);
        }
    }

    ~Mixer()
    {
        if (!open)
            return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [name, cue] : cues)
            Mix_FreeChunk(cue);
        for (auto& [name, tune] : music)
            Mix_FreeMusic(tune);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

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
    Mixer mixer;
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
                if (mixer.ensureOpen(soundFont_))
                    mixer.play(command->file);
            } else if (mixer.open) {
                mixer.close(command->file);
            }
        }

        lock.lock();
        busy_ = false;
        if (queue_.empty())
            idle_.notify_all();
    }
}
