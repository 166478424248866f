// Linked into a program to measure its start-up: at the first paint of any
// top-level window, print the milliseconds since VORLANE_BENCH_T0
// (nanoseconds of the real-time clock, taken just before the process was
// started) and the peak resident memory, then quit. The game's own main()
// and the bare reference window are measured alike.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void report()
{
    const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::system_clock::now().time_since_epoch()).count();
    const long long t0 = qEnvironmentVariable("VORLANE_BENCH_T0").toLongLong();
    std::printf("first-paint-ms %.2f peak-kb %ld\n", t0 > 0 ? (now - t0) / 1e6 : -1.0, peakKilobytes());
    std::fflush(stdout);
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [] { report(); QApplication::quit(); });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void watchFirstPaint()
{
    qApp->installEventFilter(new FirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
