#pragma once
// The SDL2_mixer player lives in a module of its own, loaded by the sound
// thread on the first play, so that starting the game maps none of the audio
// libraries. Plain C, so that the module and the game agree on nothing but
// this table.

extern "C" {

struct VorlaneMixer;

struct VorlaneMixerApi {
    // Opens the audio device; null when there is none.
    VorlaneMixer* (*open)(const char* soundFont);
    // Plays a file of the working directory; MIDI files as music, others as cues.
    void (*play)(VorlaneMixer* mixer, const char* file);
    // Stops and releases what was played under that name.
    void (*close)(VorlaneMixer* mixer, const char* file);
    void (*shutdown)(VorlaneMixer* mixer);
    // Nonzero once the device has stopped for good (unplugged, or its audio
    // server gone): the mixer is then to be shut down and opened again.
    int (*stopped)(VorlaneMixer* mixer);
};

// The one symbol the module exports.
const VorlaneMixerApi* vorlane_mixer_api();

}
