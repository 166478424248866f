// SDL2_mixer behind the plain table of mixer_plugin.h: cues on mixer
// channels, the MIDI tune rendered by FluidSynth into the mixer's music slot
// (finale_synth.h), so that cues overlap each other and the music. Every
// failure is silent.

#include "mixer_plugin.h"
#include "command.h"
#include "finale_synth.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int channels = 16;

// Runs on the mixer's thread, before the cue channels are added.
void renderTune(void* tune, Uint8* stream, int bytes)
{
    static_cast<FinaleSynth*>(tune)->render(reinterpret_cast<Sint16*>(stream), bytes / 4);
}

}  // namespace

struct VorlaneMixer {
    std::string soundFont;
    std::map<std::string, Mix_Chunk*> cues;
    std::string tuneName;
    std::unique_ptr<FinaleSynth> tune;
    bool lost = false;

    // Playing a tune again starts it over.
    void play(const std::string& file)
    {
        if (sound::isMusicFile(file)) {
            stopTune();
            tune = FinaleSynth::load(file, soundFont, sampleRate);
            if (tune) {
                tuneName = file;
                Mix_HookMusic(renderTune, tune.get());
            }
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

    void stopTune()
    {
        // Once unhooked, the mixer's thread no longer touches the synth.
        Mix_HookMusic(nullptr, nullptr);
        tune.reset();
        tuneName.clear();
    }

    void close(const std::string& file)
    {
        if (tune && file == tuneName)
            stopTune();
        if (auto cue = cues.find(file); cue != cues.end()) {
            for (int channel = 0; channel < channels; ++channel)
                if (Mix_GetChunk(channel) == cue->second)
                    Mix_HaltChannel(channel);
            Mix_FreeChunk(cue->second);
            cues.erase(cue);
        }
    }

    // SDL posts SDL_AUDIODEVICEREMOVED for an opened device that stopped;
    // the game opens no other output device, and nothing else in the process
    // reads SDL's events.
    bool stopped()
    {
        SDL_Event events[8];
        int count;
        while ((count = SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED)) > 0)
            for (int i = 0; i < count; ++i)
                if (events[i].type == SDL_AUDIODEVICEREMOVED && !events[i].adevice.iscapture)
                    lost = true;
        return lost;
    }

    ~VorlaneMixer()
    {
        stopTune();
        Mix_HaltChannel(-1);
        for (auto& [name, cue] : cues)
            Mix_FreeChunk(cue);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    }
};

namespace {

VorlaneMixer* openMixer(const char* soundFont)
{
    // The desktop's volume control lists the stream under the game's name.
    SDL_SetHint(SDL_HINT_APP_NAME, "Vorlane");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vorlane");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Vorlane");
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop the game
    // does not run, and the game could no longer be stopped by them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Events only for SDL to report a device that stopped.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0)
        return nullptr;
    Mix_Init(MIX_INIT_MP3);
    // Exactly this format, whatever the device's own: SDL converts, and the
    // tune is rendered straight into it.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
        return nullptr;
    }
    Mix_AllocateChannels(channels);
    auto* mixer = new VorlaneMixer;
    mixer->soundFont = soundFont ? soundFont : "";
    return mixer;
}

// Nothing thrown crosses the plain table: a failure is as silent as any.
template <class Call>
void silently(Call call)
{
    try {
        call();
    } catch (...) {
    }
}

const VorlaneMixerApi api{
    [](const char* soundFont) {
        VorlaneMixer* mixer = nullptr;
        silently([&] { mixer = openMixer(soundFont); });
        return mixer;
    },
    [](VorlaneMixer* mixer, const char* file) { silently([&] { mixer->play(file); }); },
    [](VorlaneMixer* mixer, const char* file) { silently([&] { mixer->close(file); }); },
    [](VorlaneMixer* mixer) { delete mixer; },
    [](VorlaneMixer* mixer) {
        int stopped = 0;
        silently([&] { stopped = mixer->stopped() ? 1 : 0; });
        return stopped;
    },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const VorlaneMixerApi* vorlane_mixer_api()
{
    return &api;
}
