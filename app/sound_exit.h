#pragma once
// Closing the game waits SdlSound::shutdownWait at most for the sound
// thread: a device call that hangs (a wedged audio server) leaves the thread
// behind, inside SDL. exit() would then run the static destructors and the
// finalisers of every loaded library, SDL's, FluidSynth's and all they pull
// in, under that thread's feet.

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace sound_exit {

inline int exitCode = 0;

// Stops the sound thread at the end of main(). When it was left behind, the
// process ends with exitCode as soon as main() returns: main's locals are
// destroyed as usual, the QApplication last, so that Qt shuts down its own
// way; then the first thing exit() does (the handler registered last runs
// first) is _exit(), which finalises nothing.
// Player: SdlSound, or MciSound on Windows.
template <class Player>
void stopSound(Player& sound, int code)
{
    if (sound.stop())
        return;
    exitCode = code;
    std::atexit([] {
        std::fflush(nullptr);
        _exit(exitCode);
    });
}

}  // namespace sound_exit
