// The same scripted game, on the real sound player and opener, with one
// thing wrong at a time: a sound file missing, empty, cut short, random
// bytes, a folder or unreadable; no audio device; no soundfont; no opener;
// no read-me. Every control must go through exactly the states of a run with
// nothing wrong, without a crash or a hang. What each play made SDL's disk
// driver write, and what the opener was started with, show that the run
// with nothing wrong sounded and opened, and that each fault was met. The
// longest handler of each run is printed for bench/run.sh, which sets it
// beside its target. Run again under a font configuration without the
// game's two fonts.

#include "game.h"
#include "links/addresses.h"
#include "scoped_env.h"
#include "shell_in_folder.h"
#include "sound/command.h"
#include "sound/sdl_sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <linux/capability.h>
#include <mutex>
#include <optional>
#include <set>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

const char* const soundFiles[] = {"atari.mp3", "hazure.mp3", "b.mp3", "endb.mid"};

enum class Damage { None, Missing, Empty, Truncated, RandomBytes, Folder, Unreadable };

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
        file.resize(std::min<qint64>(file.size() / 3, 700));
        return;
    case Damage::RandomBytes: {
        const qint64 size = file.size();
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        quint32 x = 2463534242u;
        for (qint64 i = 0; i < size; ++i) {
            x ^= x << 13; x ^= x >> 17; x ^= x << 5;
            file.putChar(char(x));
        }
        return;
    }
    case Damage::Folder:
        QFile::remove(path);
        QDir().mkdir(path);
        return;
    case Damage::Unreadable:
        file.setPermissions(QFileDevice::Permissions());
        return;
    }
}

struct Setting {
    Damage sound = Damage::None;
    QString soundFile;
    bool noDevice = false;
    bool noSoundFont = false;
    bool noOpener = false;
    bool noReadMe = false;
};

// Root reads a file whatever its permissions. Without the capabilities
// that allow it in effect, the threads this one starts (the sound worker,
// SDL's) meet an unreadable file as a player would; true puts back those
// that are permitted.
void readAnyFile(bool may)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    syscall(SYS_capget, &header, data);
    for (unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[0].effective = may ? data[0].effective | (data[0].permitted & (1u << cap)) : data[0].effective & ~(1u << cap);
    syscall(SYS_capset, &header, data);
}

// SDL's disk driver writes 1024 frames of 16-bit stereo at a time; here
// some twenty times as fast as they would play (SDL_DISKAUDIODELAY).
constexpr qint64 bufferBytes = 1024 * 4;
constexpr qint64 bytesPerSecond = 44100 * 4;

double energy(const QByteArray& raw)
{
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    double sum = 0;
    for (qsizetype i = 0; i < raw.size() / 2; ++i)
        sum += double(samples[i]) * samples[i];
    return sum / (32768.0 * 32768.0);
}

// The game's sound player, and what each file played made the device
// write. Between two events, outside their time, it waits for the sound
// begun in the last one to end, so that each sound is heard alone; a tune
// only for its first second (the script plays no cue over it).
class Listener : public SoundCommands {
public:
    Listener(SdlSound& player, QString output) : player_(player), output_(std::move(output)) {}

    void send(std::string_view command) override
    {
        player_.send(command);
        sent_.emplace_back(command);
    }

    void listen()
    {
        if (sent_.empty())
            return;
        player_.flush();
        std::optional<sound::Command> play;
        for (const std::string& command : sent_)
            if (const auto parsed = sound::parseCommand(command); parsed && parsed->verb == sound::Verb::Play)
                play = parsed;
        sent_.clear();
        QFile file(output_);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {  // no device
            if (play)
                heard.push_back({play->file, 0});
            return;
        }
        // Buffers mixed before the commands were carried out may still be
        // on their way to the file.
        const qint64 handled = file.size();
        const bool tune = play && sound::isMusicFile(play->file);
        file.seek(quietFrom_);
        QByteArray written;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            written += file.readAll();
            const qint64 end = quietFrom_ + written.size();
            const QByteArray tail = written.right(4 * bufferBytes);
            const bool quiet = tail.size() == 4 * bufferBytes && tail.count('\0') == tail.size();
            if (end >= handled + (tune ? bytesPerSecond : 8 * bufferBytes) && (tune || quiet))
                break;
            if (std::chrono::steady_clock::now() > deadline) {
                qWarning("the sound of %s did not end", play ? play->file.c_str() : "a close");
                break;
            }
            QThread::msleep(2);
        }
        if (play)
            heard.push_back({play->file, energy(written)});
        quietFrom_ += written.size();
    }

    // Each file played, and the energy of what the device wrote for it.
    std::vector<std::pair<std::string, double>> heard;

private:
    SdlSound& player_;
    QString output_;
    std::vector<std::string> sent_;
    qint64 quietFrom_ = 0;  // where the file was last heard silent
};

// The real opener in the game's folder, and what each open answered.
class AnsweringShell : public ShellInFolder {
public:
    using ShellInFolder::ShellInFolder;
    bool open(const QString& verb, const QString& file, const QString& workingDir) override
    {
        answers.push_back(ShellInFolder::open(verb, file, workingDir));
        return answers.back();
    }
    std::vector<bool> answers;
};

struct Outcome {
    QStringList states;
    bool deviceOpened = false;
    std::vector<std::pair<std::string, double>> heard;
    std::vector<bool> openAnswers;
    // What the opener was started with, the game's folder left out; a file
    // that was there is marked "(found)".
    QStringList opened;
    double longestHandlerMs = 0;
};

QString stateOf(const vorlane& w)
{
    QStringList parts;
    const auto box = [](const PictureBox* b, const vorlane& w) {
        int picture = -1;
        for (int j = 0; j < board::candidates; ++j)
            if (b->picture() && b->picture() == w.controls().mas2[j]->picture())
                picture = j;
        return QStringLiteral("%1%2%3").arg(b->isVisible()).arg(b->isEnabled()).arg(picture);
    };
    const auto label = [](const Label* l) {
        return QStringLiteral("%1%2[%3]%4/%5").arg(l->isVisible()).arg(l->isEnabled()).arg(l->caption(),
                                                                                          l->foreColor().name(), l->backColor().name());
    };
    for (const PictureBox* b : w.controls().mas) parts << box(b, w);
    for (const Label* l : w.controls().mask) parts << label(l);
    for (const PictureBox* b : w.controls().mas2) parts << box(b, w);
    for (const PictureBox* b : w.controls().mas3) parts << box(b, w);
    for (const Label* l : w.controls().lev) parts << label(l);
    for (const Label* l : {w.controls().Label1, w.controls().ate, w.controls().oyo, w.controls().retr, w.controls().hp})
        parts << label(l);
    for (const Timer* t : w.model().timers()) parts << QString::number(t->isRunning());
    const GameModel& m = w.model();
    parts << m.Text1().section(QLatin1Char('/'), -1) << QString::number(m.Text2()) << QString::number(m.Text3())
          << QString::number(m.Text4()) << QString::number(m.endCnt());
    return parts.join(QLatin1Char(' '));
}

// Ends the whole run when one game takes minutes instead of a second: a
// handler or the sound worker that hangs.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                std::fprintf(stderr, "FAIL: a game with one thing wrong hung for %lld s\n", (long long)limit.count());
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
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

Outcome play(const Setting& setting)
{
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

    // The opener: a stand-in first on PATH that notes what it was started
    // with, or no opener at all.
    QTemporaryDir bin;
    const QString openerLog = QDir(bin.path()).filePath(QStringLiteral("opened.txt"));
    QFile opener(QDir(bin.path()).filePath(QStringLiteral("xdg-open")));
    if (!setting.noOpener) {
        opener.open(QIODevice::WriteOnly);
        opener.write(QStringLiteral("#!/bin/sh\nif [ -f \"$1\" ]; then f=' (found)'; fi\n"
                                    "printf '%s%s\\n' \"$1\" \"$f\" >> '%1'\n").arg(openerLog).toUtf8());
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    const QByteArray cwd = QDir::currentPath().toLocal8Bit();
    const ScopedEnv path("PATH", bin.path().toLocal8Bit() + (setting.noOpener ? QByteArray() : ":" + qgetenv("PATH")));
    const QString output = QDir(bin.path()).filePath(QStringLiteral("mixed.raw"));
    const ScopedEnv driver("SDL_AUDIODRIVER", setting.noDevice ? "no-such-driver" : "disk");
    const ScopedEnv diskFile("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    const ScopedEnv pace("SDL_DISKAUDIODELAY", "1");
    QDir::setCurrent(dir.path());
    {
        ManualClock clock;
        ClockRandom random(99, [&clock] { return std::uint64_t(clock.now()); });
        const bool unreadable = setting.sound == Damage::Unreadable;
        if (unreadable)
            readAnyFile(false);
        SdlSound player(setting.noSoundFont ? std::string("/nonexistent/none.sf2") : std::string(), VORLANE_MIXER_MODULE);
        if (unreadable) {
            // The worker's thread starts with the first command: one that
            // does nothing (nothing is open to close) starts it here,
            // without those capabilities.
            player.send(R"(close "atari.mp3")");
            player.flush();
            readAnyFile(true);
        }
        Listener sound(player, output);
        AnsweringShell shell(dir.path());
        QPointer<vorlane> w = new vorlane({clock, random, sound, shell});
        QObject::connect(w.data(), &vorlane::replaced, w.data(), [&w](vorlane* fresh) { w = fresh; });
        w->show();

        const auto timed = [&](auto&& event) {
            const auto start = std::chrono::steady_clock::now();
            event();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            outcome.longestHandlerMs = std::max(outcome.longestHandlerMs, ms);
            outcome.states << stateOf(*w);
            sound.listen();
        };
        const auto until = [&](std::int64_t ms) {
            const std::int64_t end = clock.now() + ms;
            for (bool fired = true; fired;)
                timed([&] { fired = clock.stepUntil(end); });
            clock.advance(end - clock.now());
        };
        const auto answer = [&] {
            const Picture* dealt = w->controls().mas[w->model().Text3()]->picture();
            for (int j = 0; j < board::candidates; ++j)
                if (w->controls().mas2[j]->picture() == dealt)
                    return j;
            return 0;
        };
        timed([&] { w->model().oyo_Click(); });
        timed([&] { w->model().hp_Click(); });
        for (int level = 0; level < 5; ++level) {
            timed([&] { w->model().lev_Click(level); });
            until(5000 + 1500);
            timed([&] { w->model().mas2_Click(answer()); });
        }
        until(2000 + 850 * 13 + 7000);
        timed([&] { w->retr_Click(); });
        Game::settle();
        timed([&] { w->model().lev_Click(0); });
        until(5000);
        timed([&] { w->model().mas2_Click((answer() + 1) % 21); });
        timed([&] { w->close(); });
        Game::settle();
        outcome.heard = sound.heard;
        outcome.openAnswers = shell.answers;
    }
    outcome.deviceOpened = QFileInfo::exists(output);
    // The opener runs on its own: a line for each open that started it.
    const auto started = qsizetype(std::count(outcome.openAnswers.begin(), outcome.openAnswers.end(), true));
    (void)QTest::qWaitFor([&] {
        QFile log(openerLog);
        outcome.opened = log.open(QIODevice::ReadOnly)
                             ? QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                             : QStringList();
        return outcome.opened.size() >= started;
    }, 30000);
    outcome.opened.replaceInStrings(dir.path() + QLatin1Char('/'), QString());
    outcome.opened.sort();
    QDir::setCurrent(QString::fromLocal8Bit(cwd));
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
        QVERIFY(baseline.states.size() > 50);
        if (qEnvironmentVariableIsSet("VORLANE_EXPECT_NO_GAME_FONTS")) {
            QVERIFY(QFontInfo(QFont(QStringLiteral("Vorlane Gothic"))).family() != QStringLiteral("Vorlane Gothic"));
            QVERIFY(QFontInfo(QFont(QStringLiteral("IPAPGothic"))).family() != QStringLiteral("IPAPGothic"));
            QVERIFY(QFontInfo(QFont(QStringLiteral("RocknRoll One"))).family() != QStringLiteral("RocknRoll One"));
        }
        qInfo("nothing wrong: longest handler %.2f ms", baseline.longestHandlerMs);
        // Every cue and the tune sounded, each time it was played, and the
        // opener was started for both links.
        QVERIFY(baseline.deviceOpened);
        std::set<std::string> played;
        for (const auto& [file, heard] : baseline.heard) {
            QVERIFY2(heard > 0, file.c_str());
            played.insert(file);
        }
        QCOMPARE(played, std::set<std::string>(std::begin(soundFiles), std::end(soundFiles)));
        QCOMPARE(baseline.opened, (QStringList{links::homePage, links::readMeName() + QStringLiteral(" (found)")}));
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
        QCOMPARE(outcome.states.size(), baseline.states.size());
        for (qsizetype i = 0; i < outcome.states.size(); ++i)
            QVERIFY2(outcome.states[i] == baseline.states[i], qPrintable(QStringLiteral("event %1 differs").arg(i)));
        qInfo("longest handler %.2f ms", outcome.longestHandlerMs);

        // The fault was met, and the rest sounded and opened as before: the
        // plays of the damaged file, or the tune without a soundfont, were
        // heard silent; with no device nothing was written.
        QCOMPARE(outcome.deviceOpened, !noDevice);
        QCOMPARE(outcome.heard.size(), baseline.heard.size());
        for (size_t i = 0; i < outcome.heard.size(); ++i) {
            const auto& [played, heard] = outcome.heard[i];
            const double before = baseline.heard[i].second;
            const bool met = noDevice || played == file.toStdString() || (noSoundFont && sound::isMusicFile(played));
            QVERIFY2(met ? heard < before / 10 : heard > before / 2,
                     qPrintable(QStringLiteral("play %1 of %2: energy %3, %4 with nothing wrong")
                                    .arg(i).arg(QString::fromStdString(played)).arg(heard).arg(before)));
        }
        if (noOpener) {
            QCOMPARE(outcome.openAnswers, (std::vector<bool>{false, false}));
            QVERIFY(outcome.opened.isEmpty());
        } else {
            QStringList expected = baseline.opened;
            if (noReadMe)
                expected.replaceInStrings(QStringLiteral(" (found)"), QString());
            QCOMPARE(outcome.opened, expected);
        }
    }
};

QTEST_MAIN(Faults)
#include "faults.moc"
