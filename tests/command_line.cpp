// The program's command line, run as a process: --help and --version print
// and end with 0, an option that is neither the game's nor Qt's and an
// argument end it with 1 and say what is wrong (a game started instead would
// run on, and the wait for its end would fail), and Qt's own options reach
// Qt. Where a window could open, it opens on the offscreen platform. Where
// no display is set and no platform chosen, the command line is answered
// all the same, and a plain start says in one line that there is no display.

#include <QProcess>
#include <QTest>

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
                                     << QStringLiteral("Unexpected argument: readme.txt (vorlane takes none)\n");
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
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(VORLANE_PROGRAM), arguments);
        QVERIFY(game.waitForStarted());
        const bool ended = game.waitForFinished(60000);
        if (!ended)
            game.kill(), game.waitForFinished();
        QVERIFY2(ended, "the game started rather than answering");
        const QString stdOut = QString::fromLocal8Bit(game.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(game.readAllStandardError());
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), status);
        if (arguments.value(0).startsWith(QStringLiteral("--help"))) {
            QVERIFY2(stdOut.startsWith(QStringLiteral("Usage: ")), qPrintable(stdOut));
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
};

QTEST_APPLESS_MAIN(CommandLine)
#include "command_line.moc"
