// Closing the game while the sound thread hangs in the device's open (a
// wedged audio server): the process must still end, with its exit code and
// without finalising the libraries under that thread. The stand-in mixer
// module aborts if it is finalised while its open is under way, as a real
// audio library may crash then. A plain program: the game's own end runs in
// a child, which this one watches.

#include "app/sound_exit.h"
#include "services/cues.h"
#include "sound/sdl_sound.h"
#include "stub_mixer.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int gameExitCode = 7;

// main() of the game, with the stand-in module hung in its open.
int game(int argc, char* argv[])
{
    QApplication app(argc, argv);
    void* module = dlopen(VORLANE_STUB_MIXER, RTLD_NOW | RTLD_LOCAL);
    const auto get = module ? reinterpret_cast<StubMixerState* (*)()>(dlsym(module, "stub_mixer_state")) : nullptr;
    StubMixerState* stub = get ? get() : nullptr;
    if (!stub)
        return 2;
    stub->reset(0, true);
    SdlSound sound({}, VORLANE_STUB_MIXER);
    sound.send(cues::hit);
    {
        std::unique_lock lock(stub->mutex);
        if (!stub->changed.wait_for(lock, std::chrono::seconds(30), [stub] { return stub->opens == 1; }))
            return 3;
    }
    QTimer::singleShot(0, &app, [] { QApplication::exit(gameExitCode); });
    const int code = app.exec();
    sound_exit::stopSound(sound, code);
    return code;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0)
        return game(argc, argv);
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return 1;
    if (WIFSIGNALED(status)) {
        std::printf("the game ended on signal %d\n", WTERMSIG(status));
        return 1;
    }
    if (WEXITSTATUS(status) != gameExitCode) {
        std::printf("the game ended with %d, not %d\n", WEXITSTATUS(status), gameExitCode);
        return 1;
    }
    std::printf("with the sound thread hung, the game ends with its own exit code: ok\n");
    return 0;
}
