// Sound: the commands the game sends, how they are read, and what SDL's
// disk driver records when they are carried out.

#include "game.h"
#include "scoped_env.h"
#include "services/cues.h"
#include "sound/command.h"
#include "sound/sdl_sound.h"
#include "stub_mixer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <SDL.h>
#include <chrono>
#include <cmath>
#include <dlfcn.h>
#include <future>
#include <optional>

namespace {

// Root-mean-square of signed 16-bit samples, 0..1.
double rms(const QByteArray& raw)
{
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    const qsizetype count = raw.size() / 2;
    if (count == 0)
        return 0;
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(count)) / 32768.0;
}

// Sum of squares of signed 16-bit samples scaled to -1..1.
double energy(const QByteArray& raw)
{
    return rms(raw) * rms(raw) * double(raw.size() / 2);
}

constexpr qint64 bytesPerSecond = 44100 * 2 * 2;  // 16-bit stereo
constexpr auto patience = std::chrono::seconds(30);

// Polls until the condition holds; false after a generous timeout.
template <class Condition>
bool waitFor(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QThread::msleep(5);
    }
    return true;
}

// What SDL's disk driver wrote: everything, and how much of it was there
// when the worker had carried out the last command.
struct Mixed {
    QByteArray all;
    qsizetype handled = 0;
    QByteArray afterHandled(qsizetype skip = 0) const { return all.mid(handled + skip); }
};

// Runs commands through a real mixer on SDL's disk driver in a folder of
// its own and keeps it open until at least listenMs of audio were mixed
// after the last command was carried out.
Mixed record(const QDir& folder, const QStringList& commands, int listenMs, const char* driver = "disk",
             std::string soundFont = {})
{
    Mixed mixed;
    const QString output = folder.filePath(QStringLiteral("mixed.raw"));
    QFile::remove(output);
    const ScopedEnv driverSetting("SDL_AUDIODRIVER", driver);
    const ScopedEnv fileSetting("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
        SdlSound sound(std::move(soundFont), VORLANE_MIXER_MODULE);
        for (const QString& command : commands)
            sound.send(command.toStdString());
        sound.flush();
        // No file: the device was never opened.
        mixed.handled = QFileInfo(output).size();
        const qint64 wanted = mixed.handled + bytesPerSecond * listenMs / 1000;
        if (QFileInfo::exists(output) && !waitFor([&] { return QFileInfo(output).size() >= wanted; }))
            qWarning("the disk driver wrote less than asked for");
    }
    QDir::setCurrent(before);
    QFile file(output);
    if (file.open(QIODevice::ReadOnly))
        mixed.all = file.readAll();
    return mixed;
}

// Offset of the first sample that is not silent, or -1.
qsizetype firstSound(const QByteArray& raw)
{
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    for (qsizetype i = 0; i < raw.size() / 2; ++i)
        if (samples[i] != 0)
            return i * 2;
    return -1;
}

// The stand-in module's state, from the very module SdlSound loads.
StubMixerState* stubState()
{
    static StubMixerState* state = [] {
        void* module = dlopen(VORLANE_STUB_MIXER, RTLD_NOW | RTLD_LOCAL);
        const auto get = module ? reinterpret_cast<StubMixerState* (*)()>(dlsym(module, "stub_mixer_state")) : nullptr;
        return get ? get() : nullptr;
    }();
    return state;
}

template <class Condition>
bool waitForStub(StubMixerState& stub, Condition condition)
{
    std::unique_lock lock(stub.mutex);
    return stub.changed.wait_for(lock, patience, [&] { return condition(stub); });
}

}  // namespace

class SoundLayer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QByteArray driverGiven = qgetenv("SDL_AUDIODRIVER"), fileGiven = qgetenv("SDL_DISKAUDIOFILE");

private slots:
    // Each case leaves the audio settings as ctest gave them to the next.
    void cleanup()
    {
        QCOMPARE(qgetenv("SDL_AUDIODRIVER"), driverGiven);
        QCOMPARE(qgetenv("SDL_DISKAUDIOFILE"), fileGiven);
    }

    void initTestCase()
    {
        QVERIFY(folder.isValid());
        for (const char* name : {"atari.mp3", "hazure.mp3", "b.mp3", "endb.mid"})
            QVERIFY(QFile::copy(QStringLiteral(VORLANE_ASSETS_DIR "/sounds/") + QLatin1String(name),
                                QDir(folder.path()).filePath(QLatin1String(name))));
        QFile junk(QDir(folder.path()).filePath(QStringLiteral("junk.mp3")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        QByteArray bytes(64 * 1024, '\0');
        quint32 x = 12345;
        for (char& b : bytes)
            b = char((x = x * 1103515245u + 12345u) >> 24);
        junk.write(bytes);
        junk.close();
        QFile notMidi(QDir(folder.path()).filePath(QStringLiteral("junk.mid")));
        QVERIFY(notMidi.open(QIODevice::WriteOnly));
        notMidi.write("this is not a tune");
        notMidi.close();
        // A tune cut off inside the header of its first track.
        QFile tune(QDir(folder.path()).filePath(QStringLiteral("endb.mid")));
        QVERIFY(tune.open(QIODevice::ReadOnly));
        QFile cut(QDir(folder.path()).filePath(QStringLiteral("cut.mid")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(tune.read(20));
        cut.close();
        QFile notSoundFont(QDir(folder.path()).filePath(QStringLiteral("junk.sf2")));
        QVERIFY(notSoundFont.open(QIODevice::WriteOnly));
        notSoundFont.write(bytes);
        notSoundFont.close();
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.mp3")));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.mid")));
    }

    void commandsAreReadStrictly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("play");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("midi");  // played as the tune
        QTest::newRow("play a cue") << R"(play "atari.mp3")" << true << true << "atari.mp3" << false;
        QTest::newRow("close the music") << R"(close "endb.mid")" << true << false << "endb.mid" << true;
        QTest::newRow("MIDI in capitals") << R"(play "ENDB.MID")" << true << true << "ENDB.MID" << true;
        QTest::newRow("MIDI in mixed case") << R"(play "tune.Midi")" << true << true << "tune.Midi" << true;
        QTest::newRow("mid not as the extension") << R"(play "mid.mp3")" << true << true << "mid.mp3" << false;
        QTest::newRow("unknown verb") << R"(stop "endb.mid")" << false << false << "" << false;
        QTest::newRow("no quotes") << R"(play atari.mp3)" << false << false << "" << false;
        QTest::newRow("two spaces") << R"(play  "atari.mp3")" << false << false << "" << false;
        QTest::newRow("trailing text") << R"(play "atari.mp3" wait)" << false << false << "" << false;
        QTest::newRow("empty name") << R"(play "")" << false << false << "" << false;
        QTest::newRow("this folder") << R"(play ".")" << false << false << "" << false;
        QTest::newRow("the folder above") << R"(play "..")" << false << false << "" << false;
        QTest::newRow("a quote in the name") << "play \"atari\".mp3\"" << false << false << "" << false;
        QTest::newRow("a newline in the name") << "play \"atari\n.mp3\"" << false << false << "" << false;
        QTest::newRow("a control character in the name") << "play \"atari\x01.mp3\"" << false << false << "" << false;
        QTest::newRow("a folder") << R"(play "../atari.mp3")" << false << false << "" << false;
        QTest::newRow("an absolute path") << R"(play "/tmp/atari.mp3")" << false << false << "" << false;
        QTest::newRow("a backslash folder") << R"(play "sounds\atari.mp3")" << false << false << "" << false;
        QTest::newRow("nothing") << "" << false << false << "" << false;
    }
    void commandsAreReadStrictly()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, play);
        QFETCH(QString, file);
        QFETCH(bool, midi);
        const auto command = sound::parseCommand(text.toStdString());
        QCOMPARE(command.has_value(), valid);
        if (valid) {
            QCOMPARE(command->verb == sound::Verb::Play, play);
            QCOMPARE(QString::fromStdString(command->file), file);
            QCOMPARE(sound::isMusicFile(command->file), midi);
        }
    }

    void theGameSendsItsCommandsInOrder()
    {
        Game game;
        game.winLevel(0);
        game.startLevel(1);
        game.toQuestion();
        game.click(game.controls().mas2[game.wrongAnswer()]);
        game.click(game.controls().retr);
        Game::settle();
        game.winAllLevels();
        game.clock.advance(2000 + 850 * 13 + 10000);
        game.w().close();
        Game::settle();

        std::vector<std::string> expected{R"(play "atari.mp3")", R"(play "hazure.mp3")", R"(close "endb.mid")"};
        expected.insert(expected.end(), 5, R"(play "atari.mp3")");
        expected.insert(expected.end(), 12, R"(play "b.mp3")");
        expected.push_back(R"(play "endb.mid")");
        expected.push_back(R"(close "endb.mid")");
        QCOMPARE(game.sound.commands, expected);
    }

    void playingAFileReallySounds_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("mp3 cue") << QStringList{cues::hit};
        QTest::newRow("midi tune") << QStringList{cues::music};
        QTest::newRow("midi tune again after a close") << QStringList{cues::music, cues::closeMusic, cues::music};
    }
    void playingAFileReallySounds()
    {
        QFETCH(QStringList, commands);
        const QByteArray mixed = record(QDir(folder.path()), commands, 1500).all;
        QVERIFY2(mixed.size() > 44100, "the disk driver recorded less than a quarter second");
        QVERIFY2(rms(mixed) > 0.01, qPrintable(QStringLiteral("rms %1").arg(rms(mixed))));
    }

    void cuesOverlapTheMusic()
    {
        // Each recording from its first sound on, over a window that holds
        // the whole step cue: the cue adds its energy to the music's.
        const qsizetype window = 3 * bytesPerSecond;
        const auto sounding = [this](const QStringList& commands) {
            const QByteArray all = record(QDir(folder.path()), commands, 3500).all;
            return all.mid(std::max<qsizetype>(firstSound(all), 0), window);
        };
        const QByteArray both = sounding({cues::music, cues::step});
        const QByteArray music = sounding({cues::music});
        const QByteArray cue = sounding({cues::step});
        QCOMPARE(both.size(), window);
        QCOMPARE(music.size(), window);
        const double added = energy(both) - energy(music);
        qInfo("music %.1f, cue %.1f, added %.1f", energy(music), energy(cue), added);
        QVERIFY2(added > energy(cue) / 2, qPrintable(QStringLiteral("music %1, cue %2, music and cue %3")
                                                         .arg(energy(music)).arg(energy(cue)).arg(energy(both))));
    }

    void closingTheMusicSilencesIt()
    {
        const Mixed mixed = record(QDir(folder.path()), {R"(play "endb.mid")", R"(close "endb.mid")"}, 800);
        // Buffers mixed before the close may still be on their way to the
        // file (the device's and the file's buffer): skip four of them.
        const QByteArray after = mixed.afterHandled(4 * 4096);
        QVERIFY(after.size() > bytesPerSecond / 2);
        QCOMPARE(rms(after), 0.0);
    }

    void badInputIsSilent_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("missing file") << R"(play "nothing.mp3")";
        QTest::newRow("random bytes as mp3") << R"(play "junk.mp3")";
        QTest::newRow("text as midi") << R"(play "junk.mid")";
        QTest::newRow("a tune cut short") << R"(play "cut.mid")";
        QTest::newRow("a folder") << R"(play "folder.mp3")";
        QTest::newRow("a folder as the tune") << R"(play "folder.mid")";
        QTest::newRow("unknown command") << R"(open "atari.mp3")";
        QTest::newRow("close what never played") << R"(close "endb.mid")";
        QTest::newRow("a path outside the folder") << R"(play "../atari.mp3")";
    }
    void badInputIsSilent()
    {
        QFETCH(QString, command);
        const QByteArray mixed = record(QDir(folder.path()), {command}, 300).all;
        QCOMPARE(rms(mixed), 0.0);
    }

    void withoutADeviceOrSoundfontNothingBreaks()
    {
        // No such driver: opening fails, every command is dropped quietly.
        const QByteArray none = record(QDir(folder.path()), {R"(play "atari.mp3")", R"(play "endb.mid")", R"(close "endb.mid")"},
                                       50, "no-such-driver").all;
        QVERIFY(none.isEmpty());
        // No soundfont, or a file that is none: the tune is silent, the cue
        // still plays.
        for (const QString& soundFont : {QStringLiteral("/nonexistent/none.sf2"), QDir(folder.path()).filePath(QStringLiteral("junk.sf2"))}) {
            QCOMPARE(rms(record(QDir(folder.path()), {cues::music}, 600, "disk", soundFont.toStdString()).all), 0.0);
            const QByteArray cueOnly = record(QDir(folder.path()), {cues::music, cues::step}, 600, "disk", soundFont.toStdString()).all;
            QVERIFY(rms(cueOnly) > 0.005);
        }
    }

    void theStreamCarriesTheGamesName()
    {
        record(QDir(folder.path()), {cues::hit}, 0, "dummy");
        for (const char* hint : {SDL_HINT_APP_NAME, SDL_HINT_AUDIO_DEVICE_APP_NAME, SDL_HINT_AUDIO_DEVICE_STREAM_NAME})
            QCOMPARE(SDL_GetHint(hint), "Vorlane");
    }

    // The real module on SDL's disk driver, which stops the device when it
    // cannot write (a full disk here): SDL reports it, and a later play
    // opens the device again, on a file that takes the audio this time.
    void aStoppedDeviceIsOpenedAgainOnALaterPlay()
    {
        const QString output = QDir(folder.path()).filePath(QStringLiteral("reopened.raw"));
        QFile::remove(output);
        const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        const ScopedEnv fullDisk("SDL_DISKAUDIOFILE", "/dev/full");
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder.path());
        {
            SdlSound sound({}, VORLANE_MIXER_MODULE, std::chrono::milliseconds(20));
            sound.send(cues::hit);
            sound.flush();
            // Read only when the device opens; the worker waits for commands.
            qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
            QVERIFY(waitFor([&] {
                sound.send(cues::step);
                sound.flush();
                return QFileInfo(output).size() > 0;
            }));
        }
        QDir::setCurrent(before);
    }

    // The worker on a stand-in module: a device that failed to open, or
    // that stopped after it had played, is opened again on a later play,
    // but not before the retry interval has passed since the last try.
    void aLostDeviceIsOpenedAgainOnALaterPlay_data()
    {
        QTest::addColumn<bool>("playedFirst");
        QTest::addColumn<int>("retryAfterMs");
        const int hour = 3600 * 1000;
        QTest::newRow("failed to open, within the interval") << false << hour;
        QTest::newRow("failed to open, after the interval") << false << 20;
        QTest::newRow("stopped after playing, within the interval") << true << hour;
        QTest::newRow("stopped after playing, after the interval") << true << 20;
        // The interval the game's player gets: three seconds.
        QTest::newRow("stopped after playing, the game's interval") << true << -1;
    }
    void aLostDeviceIsOpenedAgainOnALaterPlay()
    {
        QFETCH(bool, playedFirst);
        QFETCH(int, retryAfterMs);
        StubMixerState* stub = stubState();
        QVERIFY(stub);
        stub->reset(playedFirst ? 0 : 1, false);
        std::optional<SdlSound> made;
        if (retryAfterMs < 0)
            made.emplace(std::string(), VORLANE_STUB_MIXER);
        else
            made.emplace(std::string(), VORLANE_STUB_MIXER, std::chrono::milliseconds(retryAfterMs));
        SdlSound& sound = *made;
        const auto opened = std::chrono::steady_clock::now();
        sound.send(cues::hit);
        sound.flush();
        {
            std::lock_guard lock(stub->mutex);
            QCOMPARE(stub->played.size(), size_t(playedFirst ? 1 : 0));
        }
        if (playedFirst)
            stub->stopDevice();
        const size_t shutdowns = playedFirst ? 1 : 0;
        if (retryAfterMs > 60000) {
            // However many cues the game plays meanwhile.
            for (int i = 0; i < 5; ++i) {
                sound.send(cues::miss);
                sound.flush();
            }
            std::lock_guard lock(stub->mutex);
            QCOMPARE(stub->opens, 1);
            QCOMPARE(size_t(stub->shutdowns), shutdowns);
            QCOMPARE(stub->played.size(), size_t(playedFirst ? 1 : 0));
            return;
        }
        // The game goes on playing cues; one of them finds the device back.
        QVERIFY(waitFor([&] {
            sound.send(cues::step);
            sound.flush();
            std::lock_guard lock(stub->mutex);
            return !stub->played.empty() && stub->played.back() == "b.mp3";
        }));
        const auto back = std::chrono::steady_clock::now() - opened;
        std::lock_guard lock(stub->mutex);
        QCOMPARE(stub->opens, 2);
        QCOMPARE(size_t(stub->shutdowns), shutdowns);
        if (retryAfterMs < 0)  // not before three seconds, nor long after (the wait's patience)
            QVERIFY2(back >= std::chrono::milliseconds(3000), qPrintable(QStringLiteral("%1 ms").arg(std::chrono::duration_cast<std::chrono::milliseconds>(back).count())));
    }

    // Closing the game with commands queued behind a device call: an open
    // that hangs (a wedged audio server) or one that fails.
    void closingDoesNotWaitOnSound_data()
    {
        QTest::addColumn<bool>("hangs");
        QTest::newRow("open hangs") << true;
        QTest::newRow("no device") << false;
    }
    void closingDoesNotWaitOnSound()
    {
        QFETCH(bool, hangs);
        StubMixerState* stub = stubState();
        QVERIFY(stub);
        stub->reset(hangs ? 0 : 1000, true);
        // An interval longer than the test: every queued cue would find the
        // device due for another try if the worker went on with them.
        auto sound = std::make_unique<SdlSound>(std::string(), VORLANE_STUB_MIXER, std::chrono::hours(1));
        sound->send(cues::hit);
        QVERIFY(waitForStub(*stub, [](const StubMixerState& s) { return s.opens == 1; }));
        for (int i = 0; i < 10000; ++i)
            sound->send(cues::step);
        if (!hangs)
            stub->release();
        auto closing = std::async(std::launch::async, [&sound] {
            const auto start = std::chrono::steady_clock::now();
            sound.reset();
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        });
        const bool closed = closing.wait_for(patience) == std::future_status::ready;
        int returnedWhileClosing;
        {
            std::lock_guard lock(stub->mutex);
            returnedWhileClosing = stub->openReturned;
        }
        stub->release();
        QVERIFY2(closed, "closing waited for the sound thread");
        qInfo("closing took %.0f ms", closing.get());
        if (hangs)
            QCOMPARE(returnedWhileClosing, 0);  // it did not wait for the hung open
        // The worker finishes by itself and carries out none of the queued cues.
        QVERIFY(waitForStub(*stub, [](const StubMixerState& s) { return s.openReturned == 1; }));
        if (hangs)
            QVERIFY(waitForStub(*stub, [](const StubMixerState& s) { return s.shutdowns == 1; }));
        std::lock_guard lock(stub->mutex);
        QCOMPARE(stub->opens, 1);  // not once for every queued cue
        QVERIFY(std::count(stub->played.begin(), stub->played.end(), std::string("b.mp3")) == 0);
    }
};

QTEST_MAIN(SoundLayer)
#include "sound_layer.moc"
