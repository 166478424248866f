#pragma once
// What the benchmarks measure time with: the process's CPU time and minor
// page faults so far, and a wait that lets the event loop run meanwhile.

#include <QEventLoop>
#include <QTimer>
#include <sys/resource.h>

namespace bench {

// CPU time of this process so far, user and system, in milliseconds.
inline double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Minor page faults of this process so far: each a page of memory the
// kernel hands over on its first touch.
inline long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Runs the event loop for ms milliseconds.
inline void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace bench
