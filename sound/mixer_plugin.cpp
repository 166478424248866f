// SDL2_mixer behind the plain table of mixer_plugin.h: cues on mixer
// channels so they overlap each other and the music, MIDI through the
// soundfont it is given. Every failure is silent.

#include "mixer_plugin.h"
#include "command.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>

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

struct VorlaneMixer {
    std::map<std::string, Mix_Chunk*> cues;
    std::map<std::string, Mix_Music*> music;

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

    ~VorlaneMixer()
    {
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

namespace {

VorlaneMixer* openMixer(const char* soundFont)
{
    // The desktop's volume control lists the stream under the game's name.
    SDL_SetHint(SDL_HINT_APP_NAME, "Vorlane");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vorlane");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Vorlane");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    if (soundFont && *soundFont)
        Mix_SetSoundFonts(soundFont);
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channels);
    return new VorlaneMixer;
}

const VorlaneMixerApi api{
    openMixer,
    [](VorlaneMixer* mixer, const char* file) { mixer->play(file); },
    [](VorlaneMixer* mixer, const char* file) { mixer->close(file); },
    [](VorlaneMixer* mixer) { delete mixer; },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const VorlaneMixerApi* vorlane_mixer_api()
{
    return &api;
}
