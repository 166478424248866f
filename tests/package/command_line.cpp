// The program's command line, run as a process: --help and --version print
// and end with 0, an option that is neither the game's nor Qt's and an
// argument end it with 1 and say what is wrong (a game started instead would
// run on, and the wait for its end would fail), and Qt's own options reach
// Qt. Where a window could open, it opens on the offscreen platform. Where
// no display is set and no platform chosen, the command line is answered
// all the same, and a plain start says in one line that there is no display;
// so too where the display named does not answer.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

struct Answer {
    bool ended = false;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int status = -1;
    QString out, error;
};

// Runs the game with the arguments in the environment, and ends it if it
// has not ended within a minute.
Answer run(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(VORLANE_PROGRAM), arguments);
    Answer answer;
    if (!game.waitForStarted())
        return answer;
    answer.ended = game.waitForFinished(60000);
    if (!answer.ended)
        game.kill(), game.waitForFinished();
    answer.exitStatus = game.exitStatus();
    answer.status = game.exitCode();
    answer.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    answer.error = QString::fromLocal8Bit(game.readAllStandardError());
    return answer;
}

}  // namespace

class CommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withoutDisplay");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("error");
        const QString version = QStringLiteral("vorlane " VORLANE_VERSION "\n");
        QTest::newRow("help") << QStringList{"--help"} << false << 0 << QString() << QString();
        QTest::newRow("version") << QStringList{"--version"} << false << 0 << version << QString();
        QTest::newRow("an unknown option") << QStringList{"--level=5"} << false << 1 << QString()
                                           << QStringLiteral("Unknown option 'level'.\n");
        QTest::newRow("an argument") << QStringList{"readme.txt"} << false << 1 << QString()
                                     << QStringLiteral("vorlane: unexpected argument 'readme.txt' (vorlane takes no arguments)\n");
        // No display to fall back on: only Qt's taking -platform lets it start.
        QTest::newRow("a Qt option") << QStringList{"-platform", "offscreen", "--version"} << true << 0 << version
                                     << QString();
        QTest::newRow("help without a display") << QStringList{"--help"} << true << 0 << QString() << QString();
        QTest::newRow("version without a display") << QStringList{"--version"} << true << 0 << version << QString();
        QTest::newRow("Qt's help without a display") << QStringList{"--help-all"} << true << 0 << QString()
                                                     << QString();
        QTest::newRow("an unknown option without a display") << QStringList{"--level=5"} << true << 1 << QString()
                                                             << QStringLiteral("Unknown option 'level'.\n");
        QTest::newRow("a start without a display")
            << QStringList{} << true << 1 << QString()
            << QStringLiteral("vorlane: no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set\n");
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withoutDisplay);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, error);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (withoutDisplay)
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(QString::fromLatin1(name));
        const Answer answer = run(arguments, env);
        QVERIFY2(answer.ended, "the game started rather than answering");
        const QString& stdOut = answer.out;
        const QString& stdErr = answer.error;
        QCOMPARE(answer.exitStatus, QProcess::NormalExit);
        QCOMPARE(answer.status, status);
        if (arguments.value(0).startsWith(QStringLiteral("--help"))) {
            // By its name, not by the path it was started by.
            QVERIFY2(stdOut.startsWith(QStringLiteral("Usage: vorlane [options]\n")), qPrintable(stdOut));
            for (const char* option : {"-h, --help", "--help-all", "-v, --version", "F1", "vorlane(6)", "F11", "Ctrl+plus", "Ctrl+minus", "Ctrl+0", "Ctrl+M", "Ctrl+H"})
                QVERIFY2(stdOut.contains(QLatin1String(option)), option);
            // Qt's own options, which only --help-all lists.
            QCOMPARE(stdOut.contains(QLatin1String("-platform")), arguments.constFirst() == QLatin1String("--help-all"));
        } else {
            QCOMPARE(stdOut, out);
        }
        // Qt may warn of its own on a bare system (no runtime folder, no
        // session bus): the game's message is looked for among its lines.
        QVERIFY2(stdErr.contains(error), qPrintable(stdErr));
    }

    // A display named but not answering (DISPLAY left over in an ssh
    // session, a server gone): the command line is answered, and a start
    // says which displays did not answer.
    void unansweredDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("waylandDisplay");  // empty: unset
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("error");
        const QString version = QStringLiteral("vorlane " VORLANE_VERSION "\n");
        const QString wayland = QStringLiteral("vorlane-none-%1").arg(QCoreApplication::applicationPid());
        QTest::newRow("version") << QStringList{"--version"} << QString() << 0 << version << QString();
        QTest::newRow("a start") << QStringList{} << QString() << 1 << QString()
                                 << QStringLiteral("vorlane: no display: none answers at DISPLAY (%1) or "
                                                   "WAYLAND_DISPLAY (unset)\n").arg(unanswered);
        QTest::newRow("a start, Wayland too") << QStringList{} << wayland << 1 << QString()
                                              << QStringLiteral("vorlane: no display: none answers at DISPLAY (%1) "
                                                                "or WAYLAND_DISPLAY (%2)\n").arg(unanswered, wayland);
    }
    void unansweredDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, waylandDisplay);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, error);
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + unanswered.mid(1)))
            QSKIP("an X server answers at the display this test takes for one that does not");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), unanswered);
        if (waylandDisplay.isEmpty())
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        else
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
        const Answer answer = run(arguments, env);
        QVERIFY2(answer.ended, "the game started rather than answering");
        QCOMPARE(answer.exitStatus, QProcess::NormalExit);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.out, out);
        QVERIFY2(answer.error.contains(error), qPrintable(answer.error));
    }

private:
    // A display no X server answers at (the test skips where one does).
    const QString unanswered = QStringLiteral(":237");
};

QTEST_APPLESS_MAIN(CommandLine)
#include "command_line.moc"
