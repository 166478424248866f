// The player's choices kept between runs, in vorlane/vorlane.conf of the
// desktop's configuration folder: read back as written; a missing, damaged
// or unwritable file gives the defaults and a game that plays, and nothing
// but that one file is ever written.

#include "game.h"
#include "scoped_env.h"
#include "settings/settings_store.h"
#include "window/stage.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool isDefault(const Preferences& p)
{
    return p.soundOn() && !p.contrastChoice() && !p.windowSize().isValid() && !p.fullScreen();
}

void write(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// Every file under the folder, by its path inside it.
QStringList filesUnder(const QString& folder)
{
    QStringList found;
    QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isDir() && !entry.isSymLink()) {
            for (const QString& inner : filesUnder(entry.filePath()))
                found << entry.fileName() + QLatin1Char('/') + inner;
        } else {
            found << entry.fileName();
        }
    }
    return found;
}

}  // namespace

class SettingsKept : public QObject {
    Q_OBJECT

private slots:
    void theFileIsInTheDesktopsConfigurationFolder()
    {
        QTemporaryDir home;
        ScopedEnv config("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        QCOMPARE(SettingsStore::defaultFile(), home.path() + QStringLiteral("/vorlane/vorlane.conf"));
    }

    void readBackAsWritten()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("vorlane/vorlane.conf"));
        Preferences chosen;
        chosen.setSoundOn(false);
        chosen.setContrastChoice(true);
        chosen.setWindowShape(QSize(1221, 995), true);
        QVERIFY(SettingsStore::save(chosen, file));
        Preferences read;
        QVERIFY(SettingsStore::load(read, file));
        QCOMPARE(read.soundOn(), false);
        QCOMPARE(read.contrastChoice(), std::optional<bool>(true));
        QCOMPARE(read.windowSize(), QSize(1221, 995));
        QCOMPARE(read.fullScreen(), true);
        QCOMPARE(filesUnder(home.path()), QStringList{QStringLiteral("vorlane/vorlane.conf")});
    }

    void aBadFileGivesTheDefaultsAndAGame_data()
    {
        QTest::addColumn<QByteArray>("contents");  // "missing", "folder" or the bytes
        QTest::addColumn<bool>("underAFile");      // the folder vorlane/ is a file: nothing can be written
        QTest::addColumn<bool>("writable");
        QByteArray noise(4096, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 131 + 7) % 256);
        QTest::newRow("missing") << QByteArray("missing") << false << true;
        QTest::newRow("random bytes") << noise << false << true;
        QTest::newRow("values of the wrong kind")
            << QByteArray("[sound]\non=maybe\n[contrast]\nchosen=purple\n[window]\nwidth=-5\nheight=abc\nfullscreen=2\n")
            << false << true;
        QTest::newRow("half a file") << QByteArray("[window]\nwidth=12") << false << true;
        QTest::newRow("a folder in its place") << QByteArray("folder") << false << false;
        QTest::newRow("unwritable: vorlane is a file") << QByteArray("missing") << true << false;
    }
    void aBadFileGivesTheDefaultsAndAGame()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, underAFile);
        QFETCH(bool, writable);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("vorlane/vorlane.conf"));
        if (underAFile)
            write(home.filePath(QStringLiteral("vorlane")), "not a folder");
        else if (contents == "folder")
            QVERIFY(QDir().mkpath(file));
        else if (contents != "missing")
            write(file, contents);
        const QStringList before = filesUnder(home.path());

        Game game;
        {
            SettingsStore store(game.preferences, file);
            QVERIFY(isDefault(game.preferences));
            QCOMPARE(game.w().size(), QSize(814, 663));
            game.winLevel(0);
            QVERIFY(game.controls().lev[1]->isEnabled());
            // A change is written shortly after, where it can be.
            QTest::keyClick(game.w().windowHandle(), Qt::Key_M, Qt::ControlModifier);
            QVERIFY(!game.preferences.soundOn());
            QTest::qWait(SettingsStore::delayMs * 2);
            game.winLevel(1);
            QVERIFY(game.controls().lev[2]->isEnabled());
        }
        if (writable) {
            QStringList after = before;
            if (!after.contains(QStringLiteral("vorlane/vorlane.conf")))
                after << QStringLiteral("vorlane/vorlane.conf");
            QCOMPARE(filesUnder(home.path()), after);
            Preferences read;
            QVERIFY(SettingsStore::load(read, file));
            QCOMPARE(read.soundOn(), false);
            // Only the game's own keys are left, whatever the file held.
            const QSettings kept(file, QSettings::IniFormat);
            QCOMPARE(kept.allKeys(), (QStringList{QStringLiteral("sound/on"), QStringLiteral("window/fullscreen")}));
        } else {
            QCOMPARE(filesUnder(home.path()), before);
        }
    }

    // Written at the latest when the store goes (as the program ends),
    // with the window's last size.
    void writtenAtTheEnd()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("vorlane/vorlane.conf"));
        Game game;
        {
            SettingsStore store(game.preferences, file);
            game.w().resize(1221, 995);
            Game::settle();
            QCOMPARE(game.preferences.windowSize(), QSize(1221, 995));
        }
        Preferences read;
        QVERIFY(SettingsStore::load(read, file));
        QCOMPARE(read.windowSize(), QSize(1221, 995));
        QCOMPARE(read.fullScreen(), false);
    }
};

QTEST_MAIN(SettingsKept)
#include "settings_store.moc"
