// Ctrl+C and kill must still end the game once a sound has played: opening
// the audio device may not take SIGINT and SIGTERM over. A plain program,
// since a test framework catches those signals itself.
//   signals_after_sound FOLDER_WITH_SOUNDS

#include "services/cues.h"
#include "sound/sdl_sound.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2 || chdir(argv[1]) != 0)
        return 2;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSound sound({}, VORLANE_MIXER_MODULE);
    sound.send(cues::hit);
    sound.flush();
    int caught = 0;
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action = {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler != SIG_DFL) {
            std::printf("signal %d is caught once the sound device is open\n", signal);
            ++caught;
        }
    }
    if (caught == 0)
        std::printf("SIGINT and SIGTERM keep their default once a sound has played: ok\n");
    return caught;
}
