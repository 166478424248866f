// Sound: the commands the game sends, how they are read, and what SDL's
// disk driver records when they are carried out.

#include "game.h"
#include "sound/command.h"
#include "sound/sdl_sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cmath>

namespace {

// Root-mean-square of signed 16-bit samples, 0..1.
double rms(const QByteArray& raw)
{
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    // Two bytes make a sample; an odd last byte is left out by the integer division.
    const qsizetype count = raw.size() / 2;
    // An empty recording would otherwise give 0/0, which is not a number and fails every
    // comparison with a threshold.
    if (count == 0)
        return 0;
    // Summed as double because a square can reach 2^30, so two of them would already overflow an
    // int.
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    // Dividing by 32768 makes the result a fraction of full scale: samples that are all 16384 give
    // 0.5.
    return std::sqrt(sum / double(count)) / 32768.0;
}

// Runs commands through a real mixer on SDL's disk driver in a folder of
// its own, keeps it open for the given time, and returns what was mixed.
QByteArray record(const QDir& folder, const QStringList& commands, int listenMs,
                  const char* driver = "disk", std::string soundFont = {})
{
    const QString output = folder.filePath(QStringLiteral("mixed.raw"));
    // The tests share one folder, so a run that records nothing must not hand back the recording
    // of the run before it.
    QFile::remove(output);
    // Both variables must be set before SdlSound is built, since SDL takes its audio driver and
    // the disk driver's output file from the environment.
    qputenv("SDL_AUDIODRIVER", driver);
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    // Commands carry bare file names, so the run takes place with the sounds' folder as the
    // working folder. The old one is put back afterwards because it belongs to the whole process.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
        // The inner scope destroys the sound before the working folder changes back and before the
        // recording is read.
        SdlSound sound(std::move(soundFont));
        for (const QString& command : commands)
            sound.send(command.toStdString());
        sound.flush();
        QThread::msleep(listenMs);
    }
    QDir::setCurrent(before);
    QFile file(output);
    // No output file gives an empty array, which is how a run without a working driver shows
    // itself to the caller.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace

class SoundLayer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // The tests play copies under their bare names, next to the bad files made below, so the
        // assets folder is never written to.
        for (const char* name : {"atari.mp3", "hazure.mp3", "b.mp3", "endb.mid"})
            QVERIFY(QFile::copy(QStringLiteral(VORLANE_ASSETS_DIR "/sounds/") + QLatin1String(name),
                                QDir(folder.path()).filePath(QLatin1String(name))));
        QFile junk(QDir(folder.path()).filePath(QStringLiteral("junk.mp3")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        QByteArray bytes(64 * 1024, '\0');
        // A fixed seed gives the same junk on each run. The unsigned product wraps at 2^32, and
        // the shift keeps the top eight bits, which repeat far less soon than the low ones.
        quint32 x = 12345;
        for (char& b : bytes)
            b = char((x = x * 1103515245u + 12345u) >> 24);
        junk.write(bytes);
        junk.close();
        QFile notMidi(QDir(folder.path()).filePath(QStringLiteral("junk.mid")));
        QVERIFY(notMidi.open(QIODevice::WriteOnly));
        notMidi.write("this is not a tune");
        notMidi.close();
        // The name is that of a sound file, so the command reads as valid and it is the loading
        // that has to cope with a folder.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.mp3")));
    }

    void commandsAreReadStrictly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("play");
        QTest::addColumn<QString>("file");
        QTest::newRow("play a cue") << R"(play "atari.mp3")" << true << true << "atari.mp3";
        QTest::newRow("close the music") << R"(close "endb.mid")" << true << false << "endb.mid";
        QTest::newRow("unknown verb") << R"(stop "endb.mid")" << false << false << "";
        QTest::newRow("no quotes") << R"(play atari.mp3)" << false << false << "";
        QTest::newRow("two spaces") << R"(play  "atari.mp3")" << false << false << "";
        QTest::newRow("trailing text") << R"(play "atari.mp3" wait)" << false << false << "";
        QTest::newRow("empty name") << R"(play "")" << false << false << "";
        QTest::newRow("a folder") << R"(play "../atari.mp3")" << false << false << "";
        QTest::newRow("an absolute path") << R"(play "/tmp/atari.mp3")" << false << false << "";
        QTest::newRow("a backslash folder") << R"(play "sounds\atari.mp3")" << false << false << "";
        QTest::newRow("nothing") << "" << false << false << "";
    }
    void commandsAreReadStrictly()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, play);
        QFETCH(QString, file);
        const auto command = sound::parseCommand(text.toStdString());
        QCOMPARE(command.has_value(), valid);
        // A refused command has nothing to look into, so the play and file columns of the invalid
        // rows are fillers that are not compared.
        if (valid) {
            QCOMPARE(command->verb == sound::Verb::Play, play);
            QCOMPARE(QString::fromStdString(command->file), file);
        }
    }

    void theGameSendsItsCommandsInOrder()
    {
        Game game;
        // Level 0 is won and level 1 lost, which accounts for the first two expected commands; the
        // click on retr then brings the first close of the music.
        game.winLevel(0);
        game.startLevel(1);
        game.toQuestion();
        game.click(game.w().mas2[game.wrongAnswer()]);
        game.click(game.w().retr);
        // Retry replaces the window, and the old one is deleted later; settling finishes that
        // before the new game is played.
        Game::settle();
        game.winAllLevels();
        // This moves the virtual clock by 2000 + 11050 + 10000 = 23050, far enough for the cues
        // after the last win and the start of the tune, with no real waiting.
        game.clock.advance(2000 + 850 * 13 + 10000);
        game.w().close();
        Game::settle();

        std::vector<std::string> expected{R"(play "atari.mp3")", R"(play "hazure.mp3")", R"(close "endb.mid")"};
        expected.insert(expected.end(), 5, R"(play "atari.mp3")");
        expected.insert(expected.end(), 12, R"(play "b.mp3")");
        expected.push_back(R"(play "endb.mid")");
        expected.push_back(R"(close "endb.mid")");
        // The whole list is compared, 3 + 5 + 12 + 2 = 22 commands, so one that is extra, missing
        // or out of order fails the test.
        QCOMPARE(game.sound.commands, expected);
    }

    void playingAFileReallySounds_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("mp3 cue") << R"(play "atari.mp3")";
        QTest::newRow("midi tune") << R"(play "endb.mid")";
    }
    void playingAFileReallySounds()
    {
        QFETCH(QString, command);
        const QByteArray mixed = record(QDir(folder.path()), {command}, 1500);
        // At 44100 frames a second, 16-bit stereo takes 176400 bytes, so 44100 bytes are a quarter
        // second. The size is checked first, to tell a device that hardly ran from one that
        // recorded silence.
        QVERIFY2(mixed.size() > 44100, "the disk driver recorded less than a quarter second");
        QVERIFY2(rms(mixed) > 0.01, qPrintable(QStringLiteral("rms %1").arg(rms(mixed))));
    }

    void cuesOverlapTheMusic()
    {
        const QByteArray both = record(QDir(folder.path()), {R"(play "endb.mid")", R"(play "b.mp3")"}, 1200);
        const QByteArray musicOnly = record(QDir(folder.path()), {R"(play "endb.mid")"}, 1200);
        // The step cue adds to the music instead of replacing it.
        const qsizetype firstQuarter = 44100;  // bytes: a quarter second of 16-bit stereo
        // left() returns whatever there is when the data is shorter, so without this check the two
        // levels could cover different stretches of time.
        QVERIFY(both.size() >= firstQuarter && musicOnly.size() >= firstQuarter);
        QVERIFY(rms(both.left(firstQuarter)) > rms(musicOnly.left(firstQuarter)));
    }

    void closingTheMusicSilencesIt()
    {
        const QByteArray mixed = record(QDir(folder.path()), {R"(play "endb.mid")", R"(close "endb.mid")"}, 800);
        // The level is exactly zero only when every sample is zero, so a single note slipping out
        // before the close would fail this.
        QCOMPARE(rms(mixed), 0.0);
    }

    void badInputIsSilent_data()
    {
        QTest::addColumn<QString>("command");
        // The rows fail at different stages: the unknown verb and the path with a folder are
        // refused when the command is read, while the missing, junk and folder names are well
        // formed and get past that.
        QTest::newRow("missing file") << R"(play "nothing.mp3")";
        QTest::newRow("random bytes as mp3") << R"(play "junk.mp3")";
        QTest::newRow("text as midi") << R"(play "junk.mid")";
        QTest::newRow("a folder") << R"(play "folder.mp3")";
        QTest::newRow("unknown command") << R"(open "atari.mp3")";
        QTest::newRow("close what never played") << R"(close "endb.mid")";
        QTest::newRow("a path outside the folder") << R"(play "../atari.mp3")";
    }
    void badInputIsSilent()
    {
        QFETCH(QString, command);
        const QByteArray mixed = record(QDir(folder.path()), {command}, 300);
        QCOMPARE(rms(mixed), 0.0);
    }

    void withoutADeviceOrSoundfontNothingBreaks()
    {
        // No such driver: opening fails, every command is dropped quietly.
        const QByteArray none = record(QDir(folder.path()), {R"(play "atari.mp3")", R"(play "endb.mid")", R"(close "endb.mid")"},
                                       50, "no-such-driver");
        // With no driver nothing creates the output file, and record() removed any earlier one, so
        // empty is the expected result.
        QVERIFY(none.isEmpty());
        // No soundfont: the tune is silent, the cue still plays.
        const QByteArray cueOnly = record(QDir(folder.path()), {R"(play "endb.mid")", R"(play "b.mp3")"}, 600, "disk",
                                          "/nonexistent/none.sf2");
        QVERIFY(rms(cueOnly) > 0.005);
    }
};

QTEST_MAIN(SoundLayer)
#include "sound_layer.moc"
