// libFuzzer target: arbitrary bytes as a sound command, carried out by the
// real player on SDL's dummy driver, in the folder that holds the game's
// sounds. Any crash, sanitizer report or hang (libFuzzer's -timeout) fails.

#include "sound/sdl_sound.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SdlSound* sound = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        return new SdlSound({}, VORLANE_MIXER_MODULE);
    }();
    sound->send(std::string_view(reinterpret_cast<const char*>(data), size));
    sound->flush();
    return 0;
}
