// Real time: CPU used by a fresh window left alone, then the finale run on
// Qt's timers with every endT2 and endT4 tick timed against its schedule,
// and CPU used over the slogan phase, at the screen's device pixel ratio.
//   idle_cadence [SECONDS] [MODULE] [--slogan-only]   (default 30 for each
//   idle measurement; MODULE another build of the mixer module, to compare
//   two of them; --slogan-only: the slogan phase alone, say at another
//   ratio with QT_SCALE_FACTOR)

#include "desktop/bundled_fonts.h"
#include "desktop/clock_random.h"
#include "desktop/qt_clock.h"
#include "desktop/xdg_shell.h"
#include "sound/sdl_sound.h"
#include "window/vorlane.h"

#include "bench_time.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

using bench::cpuMs;
using bench::wait;

// Qt's timers, with the moment of every start and tick written down.
class TimedClock : public Clock {
public:
    struct Record {
        Steady::time_point started;
        std::vector<Steady::time_point> ticks;
    };

    std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> onTick) override
    {
        // The game makes its timers before the window makes its own (the
        // notice's): a later timer of an interval already taken is the
        // window's, and goes untimed.
        if (timers.count(intervalMs))
            return real_.createTimer(intervalMs, std::move(onTick));
        Record& record = records[intervalMs];
        auto inner = real_.createTimer(intervalMs, [&record, onTick = std::move(onTick)] {
            record.ticks.push_back(Steady::now());
            onTick();
        });
        auto timer = std::make_unique<Timed>(std::move(inner), record);
        timers[intervalMs] = timer.get();
        return timer;
    }

    std::map<int, Record> records;
    // The game's timers, by interval (each interval the game's one timer).
    std::map<int, Timer*> timers;

private:
    class Timed : public Timer {
    public:
        Timed(std::unique_ptr<Timer> inner, Record& record) : inner_(std::move(inner)), record_(record) {}
        void start() override
        {
            record_.started = Steady::now();
            record_.ticks.clear();
            inner_->start();
        }
        void stop() override { inner_->stop(); }
        bool isRunning() const override { return inner_->isRunning(); }
        int interval() const override { return inner_->interval(); }

    private:
        std::unique_ptr<Timer> inner_;
        Record& record_;
    };

    QtClock real_;
};

void reportCadence(const char* name, const TimedClock::Record& record, int interval, size_t ticks)
{
    double worst = 0, firstFive = 0, lastFive = 0;
    const size_t n = std::min(ticks, record.ticks.size());
    for (size_t k = 0; k < n; ++k) {
        const double due = double(interval) * double(k + 1);
        const double at = std::chrono::duration<double, std::milli>(record.ticks[k] - record.started).count();
        const double error = at - due;
        worst = std::max(worst, std::abs(error));
        if (k < 5)
            firstFive += error / 5;
        if (k + 5 >= n)
            lastFive += error / 5;
    }
    std::printf("%-34s %8.2f ms   < 5 ms   (%zu ticks; mean lateness first five %.2f ms, last five %.2f ms)\n",
                name, worst, n, firstFive, lastFive);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The game's fonts, as the game loads them.
    bundled_fonts::apply(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    std::vector<std::string> arguments;
    bool sloganOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--slogan-only")
            sloganOnly = true;
        else
            arguments.emplace_back(argv[i]);
    }
    const int seconds = arguments.size() > 0 ? std::atoi(arguments[0].c_str()) : 30;
    TimedClock clock;
    ClockRandom random(1);
    SdlSound sound({}, arguments.size() > 1 ? arguments[1] : VORLANE_MIXER_MODULE);
    XdgShell shell;
    auto* w = new vorlane({clock, random, sound, shell});
    w->show();
    wait(1000);  // let the first paints settle

    double before = cpuMs();
    if (!sloganOnly) {
        wait(seconds * 1000);
        const double idle = cpuMs() - before;
        std::printf("%-34s %8.2f ms   < 10 ms  (over %d s)\n", "CPU of a fresh window, idle", idle, seconds);
    }

    // The finale as a right answer on "Lebel Sp" starts it.
    clock.timers[GameModel::finaleStartInterval]->start();
    while (w->model().endCnt() < 13)
        wait(50);
    before = cpuMs();
    const auto sloganStart = Steady::now();
    wait(seconds * 1000);
    const double slogan = cpuMs() - before;
    const double wall = std::chrono::duration<double, std::milli>(Steady::now() - sloganStart).count();
    const std::string name = "CPU in the slogan phase, ratio " + QString::number(w->devicePixelRatioF()).toStdString();
    std::printf("%-34s %8.2f %%    < 1 %%   (%.1f ms of CPU over %.1f s)\n", name.c_str(), 100.0 * slogan / wall,
                slogan, wall / 1000);
    if (!sloganOnly) {
        reportCadence("endT2 worst tick error", clock.records[850], 850, 13);
        reportCadence("endT4 worst tick error", clock.records[1000], 1000, 30);
    }
    delete w;
    return 0;
}
