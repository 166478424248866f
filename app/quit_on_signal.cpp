#include "quit_on_signal.h"

#include <QApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quit_on_signal {

#ifdef Q_OS_UNIX

namespace {

int pipeEnds[2] = {-1, -1};
volatile sig_atomic_t told = 0;

void onSignal(int number)
{
    if (told) {
        // Asked again before the event loop took the first: ended as by
        // default.
        ::signal(number, SIG_DFL);
        ::raise(number);
        return;
    }
    told = number;
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}  // namespace

void install()
{
    if (pipeEnds[0] >= 0)
        return;
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte;
        while (::read(pipeEnds[0], &byte, 1) > 0) {
        }
        told = 0;
        // As the player closing them: the last window closed ends the loop.
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT}) {
        struct sigaction before {};
        // A signal ignored by whoever started the game (nohup, a shell's
        // background job) stays ignored.
        if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(number, &action, nullptr);
    }
}

#else

void install()
{
}

#endif

}  // namespace quit_on_signal
