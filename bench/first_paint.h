#pragma once
// Start-up measurement shared by the game and the bare reference window:
// at the first paint of the watched widget, print the milliseconds since
// VORLANE_BENCH_T0 (nanoseconds of the real-time clock, taken just before
// the process was started) and the peak resident memory, then quit.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* watched) { watched->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, watched, [] { report(); QApplication::quit(); });
        }
        return false;
    }

private:
    static long peakKilobytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLong();
        return -1;
    }
    static void report()
    {
        const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch()).count();
        const long long t0 = qEnvironmentVariable("VORLANE_BENCH_T0").toLongLong();
        std::printf("first-paint-ms %.2f peak-kb %ld\n", t0 > 0 ? (now - t0) / 1e6 : -1.0, peakKilobytes());
        std::fflush(stdout);
    }

    bool seen_ = false;
};
