// The read-me and home-page links: what reaches the opener, and that a
// missing opener or file changes nothing but the path that was tried.

#include "game.h"
#include "scoped_env.h"
#include "shell_in_folder.h"
#include "desktop/language.h"
#include "links/addresses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString readMe = QStringLiteral("お読みくださいvorlane.txt");

// A stand-in xdg-open, first on PATH, that writes each argument it gets on
// a line of its own, and its working directory last.
QString installRecordingOpener(const QTemporaryDir& bin, const QString& log)
{
    const QString path = QDir(bin.path()).filePath(QStringLiteral("xdg-open"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\nprintf 'cwd:%s\\n' \"$(pwd)\" >> '%1'\n")
                     .arg(log)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The opener's lines, once it has written the last one (its working
// directory); empty after a generous timeout.
QStringList waitForLines(const QString& log)
{
    QStringList lines;
    const auto complete = [&] {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QString text = QString::fromUtf8(file.readAll());
        lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return text.endsWith(QLatin1Char('\n')) && !lines.isEmpty() && lines.last().startsWith(QStringLiteral("cwd:"));
    };
    if (!QTest::qWaitFor(complete, 30000))
        lines.clear();
    return lines;
}

struct Opened {
    QStringList lines;  // what the opener received, its working directory last
    QString text1;      // what the window's Text1 then held
};

// Clicks a link (oyo_Click or hp_Click) of a window's game on the given real shell,
// with the recording opener first on PATH.
Opened clickThroughRecordingOpener(XdgShell& shell, void (GameModel::*link)())
{
    QTemporaryDir bin, logs;
    const QString log = QDir(logs.path()).filePath(QStringLiteral("opened.txt"));
    if (installRecordingOpener(bin, log).isEmpty())
        return {};
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit() + ":" + path);
    ManualClock clock;
    ClockRandom random(1);
    RecordingSound sound;
    vorlane w({clock, random, sound, shell});
    (w.model().*link)();
    qputenv("PATH", path);
    return {waitForLines(log), w.model().Text1()};
}

}  // namespace

class Links : public QObject {
    Q_OBJECT

private slots:
    void theReadMeLinkOpensTheReadMeBesideTheProgram_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("windir");
        QTest::newRow("plain folder") << "/opt/vorlane" << "";
        QTest::newRow("folder ending in a separator") << "/opt/vorlane/" << "";
        QTest::newRow("windir set") << "/opt/vorlane" << "/var/tmp";
    }
    void theReadMeLinkOpensTheReadMeBesideTheProgram()
    {
        QFETCH(QString, folder);
        QFETCH(QString, windir);
        Game game;
        game.shell.folder = folder;
        if (!windir.isEmpty())
            game.shell.env.insert(QStringLiteral("windir"), windir);
        const QString expected = QStringLiteral("/opt/vorlane/") + readMe;

        game.click(game.controls().oyo);
        game.click(game.controls().oyo);
        QCOMPARE(game.w().model().Text1(), expected);
        QCOMPARE(game.w().model().myPath(), QStringLiteral("/opt/vorlane/"));
        QCOMPARE(game.shell.folderLookups, 1);
        QCOMPARE(game.shell.opened.size(), size_t(2));
        for (const auto& open : game.shell.opened) {
            QCOMPARE(open.verb, QStringLiteral("open"));
            QCOMPARE(open.file, expected);
            QCOMPARE(open.workingDir, windir);
        }
    }

    // The read-me in the language spoken, where it lies beside the program;
    // the Japanese one otherwise.
    void theReadMeIsTheOneInTheLanguageSpoken_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("besideTheProgram");
        QTest::addColumn<QString>("opened");
        const QString english = QStringLiteral("readme-vorlane.txt");
        QTest::newRow("Japanese") << "ja" << QStringList{readMe, english} << readMe;
        QTest::newRow("English") << "en" << QStringList{readMe, english} << english;
        QTest::newRow("English, its read-me missing") << "en" << QStringList{readMe} << readMe;
        QTest::newRow("English, neither there") << "en" << QStringList{} << readMe;
    }
    void theReadMeIsTheOneInTheLanguageSpoken()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, besideTheProgram);
        QFETCH(QString, opened);
        QTemporaryDir folder;
        for (const QString& name : besideTheProgram) {
            QFile file(QDir(folder.path()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(language::use(language));
        Game game;
        game.shell.folder = folder.path();
        game.click(game.controls().oyo);
        language::use(language::source);
        QCOMPARE(game.shell.opened.size(), size_t(1));
        QCOMPARE(game.shell.opened[0].file, QDir(folder.path()).filePath(opened));
    }

    // In every language, F1 opens that language's own read-me, which the
    // build put beside the program: a catalogue whose read-me was forgotten
    // (or names another language's) fails here.
    void everyLanguagesReadMeIsBesideTheProgramAndOpenedByF1_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : QStringList{language::source} + language::catalogues())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyLanguagesReadMeIsBesideTheProgramAndOpenedByF1()
    {
        QFETCH(QString, language);
        const QString folder = QStringLiteral(VORLANE_BINARY_DIR);
        QVERIFY(language::use(language));
        Game game;
        game.shell.folder = folder;
        game.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.w()));
        QTest::keyClick(game.w().windowHandle(), Qt::Key_F1);
        const QString own = QDir(folder).filePath(links::readMeName());
        language::use(language::source);
        QCOMPARE(game.shell.opened.size(), size_t(1));
        QCOMPARE(game.shell.opened[0].file, own);
        QFile file(own);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(own));
        const QByteArray text = file.readAll();
        QVERIFY(!text.isEmpty());
        // Its own words: not a copy of the Japanese read-me.
        QFile japanese(QDir(folder).filePath(readMe));
        QVERIFY(japanese.open(QIODevice::ReadOnly));
        QCOMPARE(text == japanese.readAll(), language == language::source);
    }

    void theHomePageLinkOpensTheAddress()
    {
        Game game;
        game.shell.env.insert(QStringLiteral("windir"), QStringLiteral("/var/tmp"));
        // A right click, or a press released off the link, opens nothing.
        game.click(game.controls().hp, Qt::RightButton);
        game.pressAndLeave(game.controls().hp);
        QVERIFY(game.shell.opened.empty());
        game.click(game.controls().hp);
        QCOMPARE(game.shell.opened.size(), size_t(1));
        QCOMPARE(game.shell.opened[0].verb, QStringLiteral("open"));
        QVERIFY(game.shell.opened[0].file.startsWith(QStringLiteral("https://")));
        QVERIFY(game.shell.opened[0].workingDir.isEmpty());
        QVERIFY(game.w().model().Text1().isEmpty());
    }

    // The address is a build setting: ctest hands the value this build was
    // configured with, a build with another address hands that one.
    void theHomePageLinkHandsTheConfiguredAddressToTheOpener()
    {
        const QString expected = qEnvironmentVariable("VORLANE_EXPECT_HOME_PAGE");
        QVERIFY2(!expected.isEmpty(), "VORLANE_EXPECT_HOME_PAGE names the address this build should open");
        XdgShell shell;
        const QStringList lines = clickThroughRecordingOpener(shell, &GameModel::hp_Click).lines;
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], expected);
    }

    void aFailedOpenChangesNothingButTheTriedPath()
    {
        Game game;
        game.shell.result = false;
        game.startLevel(0);
        game.click(game.controls().oyo);
        game.click(game.controls().hp);
        QCOMPARE(game.w().model().Text1(), QStringLiteral("/opt/vorlane/") + readMe);
        QVERIFY(game.w().model().maskT().isRunning());
        game.toQuestion();
        QVERIFY(game.w().model().maskT2().isRunning());
    }

    void anAwkwardFolderNameReachesTheOpenerAsOneUnchangedArgument()
    {
        QTemporaryDir root;
        const QString folder = QDir(root.path()).filePath(QStringLiteral("my \"game\" 'folder'; rm -rf ~ $(id) 遊び"));
        QVERIFY(QDir().mkpath(folder));

        ShellInFolder shell(folder);
        const Opened opened = clickThroughRecordingOpener(shell, &GameModel::oyo_Click);
        const QStringList& lines = opened.lines;
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], folder + QLatin1Char('/') + readMe);
        QCOMPARE(opened.text1, lines[0]);
    }

    // The real shell finds the read-me in the running program's own folder,
    // wherever the game was started from (an installed game started from a
    // menu, or from a terminal in another folder).
    void theReadMeIsLookedForBesideTheRunningProgram()
    {
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        XdgShell shell;
        const Opened opened = clickThroughRecordingOpener(shell, &GameModel::oyo_Click);
        QDir::setCurrent(before);
        QCOMPARE(opened.lines.value(0), QCoreApplication::applicationDirPath() + QLatin1Char('/') + readMe);
    }

    // The opener is started to open a file, and for nothing else.
    void theOpenerOpensAFileAndDoesNothingElse_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("started");
        const QString file = QStringLiteral("/opt/vorlane/") + readMe;
        QTest::newRow("open a file") << "open" << file << true;
        QTest::newRow("another verb") << "edit" << file << false;
        QTest::newRow("open in capitals") << "OPEN" << file << false;
        QTest::newRow("no verb") << "" << file << false;
        QTest::newRow("an empty file") << "open" << "" << false;
    }
    void theOpenerOpensAFileAndDoesNothingElse()
    {
        QFETCH(QString, verb);
        QFETCH(QString, file);
        QFETCH(bool, started);
        QTemporaryDir bin, logs;
        const QString log = QDir(logs.path()).filePath(QStringLiteral("opened.txt"));
        QVERIFY(!installRecordingOpener(bin, log).isEmpty());
        const ScopedEnv path("PATH", bin.path().toLocal8Bit() + ":" + qgetenv("PATH"));
        XdgShell shell;
        QCOMPARE(shell.open(verb, file, QString()), started);
        if (started)
            QCOMPARE(waitForLines(log).value(0), file);
    }

    void withoutAnOpenerTheClickIsSilentAndTheGameGoesOn()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());
        XdgShell shell;
        QVERIFY(!shell.open(QStringLiteral("open"), QStringLiteral("/nonexistent/file.txt"), QString()));
        ManualClock clock;
        ClockRandom random(1);
        RecordingSound sound;
        vorlane w({clock, random, sound, shell});
        w.show();
        w.model().oyo_Click();
        w.model().hp_Click();
        qputenv("PATH", path);
        QVERIFY(w.model().Text1().endsWith(readMe));
        w.model().lev_Click(0);
        QVERIFY(w.model().maskT().isRunning());
    }
};

QTEST_MAIN(Links)
#include "links.moc"
