// What the window alone costs at its size, with the sound muted: CPU over
// SECONDS at rest, while the target blinks and in the finale's slogan
// phase (each picture drawn once at the showcase's size first, and what
// that costs told apart); and, with fullscreen, how long F11 takes from the key to the
// window's repaint at the screen's size and back, ROUNDS times each way
// (then it stays fullscreen for the rest). Needs a window manager for
// fullscreen.
//   window_costs [SECONDS [fullscreen [ROUNDS]]]   (default 30, not fullscreen, 9)

#include "desktop/bundled_fonts.h"
#include "desktop/clock_random.h"
#include "desktop/qt_clock.h"
#include "desktop/xdg_shell.h"
#include "settings/preferences.h"
#include "window/actions.h"
#include "window/vorlane.h"

#include "bench_time.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

using bench::cpuMs;
using bench::minorFaults;
using bench::wait;

class Muted : public SoundCommands {
public:
    void send(std::string_view) override {}
};

// Qt's timers, the first of each interval kept by it (the game's own timers
// are made first, with the window; a notice's timer may share an
// interval), so that the finale can be started without playing it.
class KeptClock : public Clock {
public:
    std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> onTick) override
    {
        auto timer = real_.createTimer(intervalMs, std::move(onTick));
        timers.try_emplace(intervalMs, timer.get());
        return timer;
    }
    std::map<int, Timer*> timers;

private:
    QtClock real_;
};

// The moment the window has been repainted whole at a size: the event loop
// comes back after the paint (and the flush that follows it); and the
// moment the window learnt its new size (the window manager's answer).
class Repainted : public QObject {
public:
    Repainted(QWidget& window, QSize size) : window_(window), size_(size) { window.installEventFilter(this); }
    ~Repainted() override { window_.removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Resize && resizedAt == Steady::time_point())
            resizedAt = Steady::now();
        if (watched == &window_ && event->type() == QEvent::Paint && !seen_ && window_.size() == size_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                at = Steady::now();
                loop.quit();
            });
        }
        return false;
    }
    Steady::time_point at, resizedAt;
    QEventLoop loop;

private:
    QWidget& window_;
    QSize size_;
    bool seen_ = false;
};

// F11 pressed on the window: milliseconds until it is repainted at that
// size, and of them until it was resized; the CPU time and the minor page
// faults from the key to the repaint.
struct Switch {
    double ms = -1, toResize = -1, cpu = 0;
    long faults = 0;
};

Switch keyToRepaint(vorlane& w, QSize size)
{
    Repainted repainted(w, size);
    QTimer::singleShot(5000, &repainted.loop, &QEventLoop::quit);
    const double cpuBefore = cpuMs();
    const long faultsBefore = minorFaults();
    const auto pressed = Steady::now();
    QTest::keyClick(&w, Qt::Key_F11);
    repainted.loop.exec();
    Switch made;
    made.cpu = cpuMs() - cpuBefore;
    made.faults = minorFaults() - faultsBefore;
    if (repainted.at == Steady::time_point())
        return made;
    const auto ms = [pressed](Steady::time_point t) { return std::chrono::duration<double, std::milli>(t - pressed).count(); };
    made.ms = ms(repainted.at);
    if (repainted.resizedAt != Steady::time_point())
        made.toResize = ms(repainted.resizedAt);
    return made;
}

// The kernel's share of a larger window's first paint: shared memory of
// that many bytes made fresh, as the X server's backing store is on every
// growth, and each of its pages touched once; milliseconds.
double freshSharedMemoryMs(size_t bytes)
{
    const int fd = memfd_create("window_costs", 0);
    if (fd < 0 || ftruncate(fd, off_t(bytes)) != 0)
        return -1;
    const auto start = Steady::now();
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) {
        close(fd);
        return -1;
    }
    auto* bytesAt = static_cast<volatile unsigned char*>(mapped);
    for (size_t at = 0; at < bytes; at += size_t(sysconf(_SC_PAGESIZE)))
        bytesAt[at] = 1;
    const auto touched = Steady::now();
    munmap(mapped, bytes);
    close(fd);
    return std::chrono::duration<double, std::milli>(touched - start).count();
}

void printSpread(const std::string& name, std::vector<double> values, const char* target)
{
    std::sort(values.begin(), values.end());
    std::printf("%-52s %8.2f ms   %s (min %.2f, max %.2f, median of %zu)\n", name.c_str(),
                values[values.size() / 2], target, values.front(), values.back(), values.size());
}

double cpuOver(int seconds)
{
    const double before = cpuMs();
    wait(seconds * 1000);
    return cpuMs() - before;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The game's fonts, as the game loads them.
    bundled_fonts::apply(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    const bool fullScreen = argc > 2 && std::string(argv[2]) == "fullscreen";
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 9;
    KeptClock clock;
    ClockRandom random(1);
    Muted muted;
    XdgShell shell;
    Preferences preferences;
    auto* w = new vorlane({clock, random, muted, shell});
    Actions::of(*w).follow(preferences);
    w->show();
    w->activateWindow();  // the keys reach the active window's actions
    for (int i = 0; i < 100 && !w->isActiveWindow(); ++i)
        wait(50);
    wait(1000);  // let the first paints settle

    std::string where = std::to_string(w->width()) + " x " + std::to_string(w->height());
    if (fullScreen) {
        const QSize normal = w->size();
        const QSize screen = w->screen()->geometry().size();
        std::vector<double> there, back, toResize, cpu, faults;
        for (int i = 0; i < rounds; ++i) {
            const Switch made = keyToRepaint(*w, screen);
            there.push_back(made.ms);
            toResize.push_back(made.toResize);
            cpu.push_back(made.cpu);
            faults.push_back(double(made.faults));
            wait(300);
            back.push_back(keyToRepaint(*w, normal).ms);
            wait(300);
        }
        where = std::to_string(screen.width()) + " x " + std::to_string(screen.height()) + " fullscreen";
        printSpread("F11 key to repaint, to " + where, there, "< 20 ms");
        printSpread("  of which the key to the window's new size", toResize, "       ");
        printSpread("  CPU from the key to the repaint", cpu, "       ");
        std::sort(faults.begin(), faults.end());
        std::printf("%-52s %8.0f      (a page each; min %.0f, max %.0f)\n", "  minor page faults from the key to the repaint",
                    faults[faults.size() / 2], faults.front(), faults.back());
        std::vector<double> fresh;
        for (int i = 0; i < rounds; ++i)
            fresh.push_back(freshSharedMemoryMs(size_t(screen.width()) * screen.height() * 4));
        printSpread("  shared memory of the screen's size, made and touched", fresh, "       ");
        printSpread("F11 key to repaint, back to " + std::to_string(normal.width()) + " x " + std::to_string(normal.height()),
                    back, "       ");
        keyToRepaint(*w, screen);
        wait(1000);
        if (w->size() != screen) {
            std::printf("not fullscreen: %d x %d\n", w->width(), w->height());
            return 1;
        }
    }

    const QString perSeconds = QStringLiteral("ms per %1 s").arg(seconds);
    const auto report = [&](const char* what, double ms, const char* target) {
        std::printf("%-52s %8.2f %s   %s\n", (std::string(what) + ", " + where).c_str(), ms, qPrintable(perSeconds), target);
    };
    report("CPU at rest", cpuOver(seconds), "0 ");

    // "Lebel 1": the memorize phase, then the target blinks until a pick.
    w->press(w->controls().lev[0]);
    while (w->model().phase() != GameModel::Phase::Question)
        wait(50);
    wait(600);
    report("CPU while the target blinks", cpuOver(seconds), "  ");

    // The right pick ends the blinking; then the finale, as a right answer
    // on "Lebel Sp" starts it, to the slogan.
    w->press(w->controls().mas2[w->model().dealt(w->model().Text3())]);
    clock.timers[GameModel::finaleStartInterval]->start();
    while (w->model().endCnt() < 13)
        wait(50);
    // Each picture is drawn once for each size it is shown at, then kept;
    // the showcase picks among all 21 at random, so its first half minute
    // draws most of them. Drawn here first, at the showcase's size, the
    // phase is measured as it goes on from then.
    const double beforeDrawing = cpuMs();
    QPixmap onto(w->controls().mas3[0]->size() * w->devicePixelRatioF());
    onto.setDevicePixelRatio(w->devicePixelRatioF());
    for (int j = 0; j < board::candidates; ++j) {
        const Picture picture(QStringLiteral(":/illustrations/%1.svg").arg(j, 2, 10, QLatin1Char('0')));
        QPainter painter(&onto);
        picture.paint(painter, QRectF(w->controls().mas3[0]->pictureRect()), w->palette().color(QPalette::Window));
    }
    std::printf("%-52s %8.2f ms\n", ("the 21 pictures drawn once at the showcase's size, " + where).c_str(),
                cpuMs() - beforeDrawing);
    // The covers' characters are drawn once in each of the two colours, in
    // the slogan's first two seconds.
    std::printf("%-52s %8.2f ms\n", ("the slogan's first 2 s, its characters drawn, " + where).c_str(),
                cpuOver(2));
    report("CPU in the slogan phase, muted", cpuOver(seconds), "  ");
    delete w;
    return 0;
}
