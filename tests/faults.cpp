// The same scripted game, on the real sound player and opener, with one
// thing wrong at a time: a sound file missing, empty, cut short, random
// bytes, a folder or unreadable; no audio device; no soundfont; no opener;
// no read-me. Every control must go through exactly the states of a run with
// nothing wrong, without a crash or a hang. The longest handler of each run
// is printed for bench/run.sh, which sets it beside its target.
// Run again under a font configuration without the game's two fonts.

#include "game.h"
#include "shell_in_folder.h"
#include "sound/sdl_sound.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// Serves twice: play() copies these into each run's folder, and the data function crosses them
// with the six kinds of damage, so a name added here is covered by both.
const char* const soundFiles[] = {"atari.mp3", "hazure.mp3", "b.mp3", "endb.mid"};

enum class Damage { None, Missing, Empty, Truncated, RandomBytes, Folder, Unreadable };

// Works on the run's own copy in its temporary folder, so the shared assets stay whole for the
// next run.
void damage(const QDir& folder, const QString& name, Damage how)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    switch (how) {
    case Damage::None:
        return;
    case Damage::Missing:
        QFile::remove(path);
        return;
    case Damage::Empty:
        file.resize(0);
        return;
    case Damage::Truncated:
        // Whichever is less, a third of the file or 700 bytes: 9000 bytes are cut to 700, 1500 to
        // 500.
        file.resize(std::min<qint64>(file.size() / 3, 700));
        return;
    case Damage::RandomBytes: {
        // The size is taken before the open truncates the file; read afterwards it would be 0 and
        // the loop would write nothing.
        const qint64 size = file.size();
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // A xorshift generator from a fixed non-zero start, so each run writes the same bytes.
        // From zero it would give only zeros.
        quint32 x = 2463534242u;
        for (qint64 i = 0; i < size; ++i) {
            x ^= x << 13; x ^= x >> 17; x ^= x << 5;
            file.putChar(char(x));
        }
        return;
    }
    case Damage::Folder:
        // The file goes first, since mkdir fails where a file already has the name.
        QFile::remove(path);
        QDir().mkdir(path);
        return;
    case Damage::Unreadable:
        file.setPermissions(QFileDevice::Permissions());
        return;
    }
}

// As it stands by default, nothing is wrong: play({}) is the baseline run. The test fills it by
// position, so changing the order of the four flags would swap them there without a compile error.
struct Setting {
    Damage sound = Damage::None;
    QString soundFile;
    bool noDevice = false;
    bool noSoundFont = false;
    bool noOpener = false;
    bool noReadMe = false;
};

// One entry in states for each timed event, in order. The states are compared with the baseline's;
// the time is only printed.
struct Outcome {
    QStringList states;
    double longestHandlerMs = 0;
};

// Flattens what the window shows into one string that can be compared between runs, so nothing
// that differs by run, such as a pointer or a temporary path, may go in.
QString stateOf(const vorlane& w)
{
    QStringList parts;
    // A picture is written as its index among the candidates, or -1 for none. A visible, enabled
    // box with candidate 2 gives "112"; a hidden, enabled one without a picture gives "01-1". The
    // null check keeps an empty box from matching an empty candidate.
    const auto box = [](const PictureBox* b, const vorlane& w) {
        int picture = -1;
        for (int j = 0; j < vorlane::candidateCount; ++j)
            if (b->picture() && b->picture() == w.mas2[j]->picture())
                picture = j;
        return QStringLiteral("%1%2%3").arg(b->isVisible()).arg(b->isEnabled()).arg(picture);
    };
    const auto label = [](const Label* l) {
        // Caption and colours go in through one arg call, so a caption that holds a percent sign
        // and a digit is not itself taken for a place to fill.
        return QStringLiteral("%1%2[%3]%4/%5").arg(l->isVisible()).arg(l->isEnabled()).arg(l->caption(),
                                                                                          l->foreColor().name(), l->backColor().name());
    };
    for (const PictureBox* b : w.mas) parts << box(b, w);
    for (const Label* l : w.mask) parts << label(l);
    for (const PictureBox* b : w.mas2) parts << box(b, w);
    for (const PictureBox* b : w.mas3) parts << box(b, w);
    for (const Label* l : w.lev) parts << label(l);
    for (const Label* l : {w.Label1, w.ate, w.oyo, w.retr, w.hp}) parts << label(l);
    for (const Timer* t : w.timers()) parts << QString::number(t->isRunning());
    // Only what follows the last slash of Text1: each run has its own temporary folder, whose path
    // would make every comparison fail.
    parts << w.Text1.text().section(QLatin1Char('/'), -1) << w.Text2.text() << w.Text3.text() << w.Text4.text()
          << QString::number(w.endCnt);
    return parts.join(QLatin1Char(' '));
}

// Ends the whole run when one game takes minutes instead of a second: a
// handler or the sound worker that hangs.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
            std::unique_lock lock(mutex_);
            // Returns the predicate's value: true as soon as the destructor has set the flag,
            // false when the limit passes first. The predicate is also checked before waiting, so
            // a notice given early is not lost.
            if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                std::fprintf(stderr, "FAIL: a game with one thing wrong hung for %lld s\n", (long long)limit.count());
                // A hung handler never returns to the test, so no check could fail there; ending
                // the process from this thread still works.
                std::abort();
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        // The thread uses the members, so it must end before they do; destroying a thread not yet
        // joined would also terminate the program.
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    // Declared last, so that the mutex, the condition and the flag exist before the thread starts
    // to use them.
    std::thread thread_;
};

Outcome play(const Setting& setting)
{
    // Declared first and so destroyed last: the limit also covers the teardown of the sound player
    // and the folders.
    const Watchdog watchdog(std::chrono::seconds(120));
    Outcome outcome;
    QTemporaryDir folder;
    const QDir dir(folder.path());
    for (const char* name : soundFiles)
        QFile::copy(QStringLiteral(VORLANE_ASSETS_DIR "/sounds/") + QLatin1String(name), dir.filePath(QLatin1String(name)));
    const QString readMe = QStringLiteral("お読みくださいvorlane.txt");
    if (!setting.noReadMe)
        QFile::copy(QStringLiteral(VORLANE_ASSETS_DIR "/readme/") + readMe, dir.filePath(readMe));
    if (setting.sound != Damage::None)
        damage(dir, setting.soundFile, setting.sound);

    // The opener: a harmless stand-in first on PATH, or no opener at all.
    QTemporaryDir bin;
    QFile opener(QDir(bin.path()).filePath(QStringLiteral("xdg-open")));
    if (!setting.noOpener) {
        opener.open(QIODevice::WriteOnly);
        opener.write("#!/bin/sh\nexit 0\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH"), cwd = QDir::currentPath().toLocal8Bit();
    // Without an opener PATH is the empty folder alone, so that an xdg-open installed on the
    // system is not found either.
    qputenv("PATH", bin.path().toLocal8Bit() + (setting.noOpener ? QByteArray() : ":" + path));
    qputenv("SDL_AUDIODRIVER", setting.noDevice ? "no-such-driver" : "dummy");
    QDir::setCurrent(dir.path());
    {
        ManualClock clock;
        // A fixed seed and a clock moved only by the script: the comparison with the baseline
        // rests on every run dealing alike.
        ClockRandom random(99, [&clock] { return std::uint64_t(clock.now()); });
        SdlSound sound(setting.noSoundFont ? std::string("/nonexistent/none.sf2") : std::string(), VORLANE_MIXER_MODULE);
        ShellInFolder shell(dir.path());
        QPointer<vorlane> w = new vorlane({clock, random, sound, shell});
        // Later events and stateOf go to the fresh window. Only the first window is connected, so
        // one replacement is followed.
        QObject::connect(w.data(), &vorlane::replaced, w.data(), [&w](vorlane* fresh) { w = fresh; });
        w->show();

        // Measures real time, and stops before stateOf so that building the string is not counted.
        const auto timed = [&](auto&& event) {
            const auto start = std::chrono::steady_clock::now();
            event();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            outcome.longestHandlerMs = std::max(outcome.longestHandlerMs, ms);
            outcome.states << stateOf(*w);
        };
        // Fires what is due one step at a time, each step timed and recorded by itself. The last
        // step, which finds nothing, is recorded too; then the clock moves on to the end.
        const auto until = [&](std::int64_t ms) {
            const std::int64_t end = clock.now() + ms;
            for (bool fired = true; fired;)
                timed([&] { fired = clock.stepUntil(end); });
            clock.advance(end - clock.now());
        };
        // Finds the right choice by comparing picture pointers: Text3 holds the index of the box
        // in mas whose picture is sought among the candidates.
        const auto answer = [&] {
            const Picture* dealt = w->mas[w->Text3.number()]->picture();
            for (int j = 0; j < vorlane::candidateCount; ++j)
                if (w->mas2[j]->picture() == dealt)
                    return j;
            return 0;
        };
        timed([&] { w->oyo_Click(); });
        timed([&] { w->hp_Click(); });
        for (int level = 0; level < 5; ++level) {
            timed([&] { w->lev_Click(level); });
            until(5000 + 1500);
            timed([&] { w->mas2_Click(answer()); });
            sound.flush();
        }
        // 20050 ms on the manual clock, none of it waited for in real time.
        until(2000 + 850 * 13 + 7000);
        sound.flush();
        timed([&] { w->retr_Click(); });
        Game::settle();
        timed([&] { w->lev_Click(0); });
        until(5000);
        // A wrong choice on purpose: the candidate after the right one, wrapping from 20 to 0.
        timed([&] { w->mas2_Click((answer() + 1) % 21); });
        sound.flush();
        // The state is read after close() returns, so the window must still exist then; settling
        // comes after.
        timed([&] { w->close(); });
        Game::settle();
    }
    // Rows share one process, so folder and PATH are put back before the next run saves them. The
    // current folder must be left before the temporary one is removed.
    QDir::setCurrent(QString::fromLocal8Bit(cwd));
    qputenv("PATH", path);
    qputenv("SDL_AUDIODRIVER", "dummy");
    return outcome;
}

}  // namespace

class Faults : public QObject {
    Q_OBJECT

    Outcome baseline;

private slots:
    void initTestCase()
    {
        baseline = play({});
        // Guards against a script that barely ran, with which the later comparisons would prove
        // little.
        QVERIFY(baseline.states.size() > 50);
        if (qEnvironmentVariableIsSet("VORLANE_EXPECT_NO_GAME_FONTS")) {
            // Confirms that the font configuration really hides both faces; otherwise the second
            // run would only repeat the first.
            QVERIFY(QFontInfo(QFont(QStringLiteral("IPAPGothic"))).family() != QStringLiteral("IPAPGothic"));
            QVERIFY(QFontInfo(QFont(QStringLiteral("RocknRoll One"))).family() != QStringLiteral("RocknRoll One"));
        }
        qInfo("nothing wrong: longest handler %.2f ms", baseline.longestHandlerMs);
    }

    void theGameGoesOnAlike_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("noDevice");
        QTest::addColumn<bool>("noSoundFont");
        QTest::addColumn<bool>("noOpener");
        QTest::addColumn<bool>("noReadMe");
        const std::pair<Damage, const char*> damages[] = {
            {Damage::Missing, "missing"}, {Damage::Empty, "empty"}, {Damage::Truncated, "truncated"},
            {Damage::RandomBytes, "random bytes"}, {Damage::Folder, "a folder"}, {Damage::Unreadable, "unreadable"}};
        // Four files by six kinds of damage give 24 rows; the four below make 28.
        for (const char* file : soundFiles)
            for (auto [how, name] : damages)
                QTest::addRow("%s %s", file, name) << int(how) << QString::fromLatin1(file) << false << false << false << false;
        QTest::newRow("no audio device") << int(Damage::None) << QString() << true << false << false << false;
        QTest::newRow("no soundfont") << int(Damage::None) << QString() << false << true << false << false;
        QTest::newRow("no opener") << int(Damage::None) << QString() << false << false << true << false;
        QTest::newRow("no read-me") << int(Damage::None) << QString() << false << false << false << true;
    }
    void theGameGoesOnAlike()
    {
        QFETCH(int, damage);
        QFETCH(QString, file);
        QFETCH(bool, noDevice);
        QFETCH(bool, noSoundFont);
        QFETCH(bool, noOpener);
        QFETCH(bool, noReadMe);
        const Outcome outcome = play({Damage(damage), file, noDevice, noSoundFont, noOpener, noReadMe});
        // Comes first because the loop indexes both lists by this run's length.
        QCOMPARE(outcome.states.size(), baseline.states.size());
        // Events count from 0 in the order of the script: 0 is oyo_Click, 1 hp_Click, 2 the first
        // lev_Click.
        for (qsizetype i = 0; i < outcome.states.size(); ++i)
            QVERIFY2(outcome.states[i] == baseline.states[i], qPrintable(QStringLiteral("event %1 differs").arg(i)));
        qInfo("longest handler %.2f ms", outcome.longestHandlerMs);
    }
};

QTEST_MAIN(Faults)
#include "faults.moc"
