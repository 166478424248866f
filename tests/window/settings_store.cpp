// The player's choices kept between runs, in vorlane/vorlane.conf of the
// desktop's configuration folder: read back as written; a missing, damaged
// or unwritable file gives the defaults and a game that plays, and nothing
// but that one file is ever written.

#include "app/quit_on_signal.h"
#include "game.h"
#include "scoped_env.h"
#include "settings/regular_file.h"
#include "settings/settings_location.h"
#include "settings/settings_store.h"
#include "settings/settings_table.h"
#include "window/stage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <csignal>
#include <future>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

bool isDefault(const Preferences& p)
{
    return p.soundOn() && !p.contrastChoice() && !p.steadyChoice() && !p.windowSize().isValid() && !p.fullScreen();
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
#ifdef _WIN32
        ScopedEnv appData("APPDATA", QDir::toNativeSeparators(home.path()).toLocal8Bit());
        QCOMPARE(SettingsStore::defaultFile(), home.path() + QStringLiteral("/Vorlane/vorlane.ini"));
#else
        ScopedEnv config("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        QCOMPARE(SettingsStore::defaultFile(), home.path() + QStringLiteral("/vorlane/vorlane.conf"));
#endif
    }

    // Each platform's place: the choice is the folders', not the build's.
    void theFileOnEachPlatform_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("file");
        QTest::newRow("Linux") << false << "/home/ann/.config/vorlane/vorlane.conf";
        QTest::newRow("Windows") << true << "C:/Users/Ann/AppData/Roaming/Vorlane/vorlane.ini";
    }
    void theFileOnEachPlatform()
    {
        QFETCH(bool, windows);
        QFETCH(QString, file);
        QCOMPARE(settings_location::fileIn({windows, "C:/Users/Ann/AppData/Roaming", "/home/ann/.config"}), file);
    }

    void readBackAsWritten()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("vorlane/vorlane.conf"));
        Preferences chosen;
        chosen.setSoundOn(false);
        chosen.setContrastChoice(true);
        chosen.setSteadyChoice(true);
        chosen.setWindowShape(QSize(1221, 995), true);
        QVERIFY(SettingsStore::save(chosen, file));
        Preferences read;
        QVERIFY(SettingsStore::load(read, file));
        QCOMPARE(read.soundOn(), false);
        QCOMPARE(read.contrastChoice(), std::optional<bool>(true));
        QCOMPARE(read.steadyChoice(), std::optional<bool>(true));
        QCOMPARE(read.windowSize(), QSize(1221, 995));
        QCOMPARE(read.fullScreen(), true);
        QCOMPARE(filesUnder(home.path()), QStringList{QStringLiteral("vorlane/vorlane.conf")});
        // Written again, in place of the file, which (where permissions are
        // POSIX's) keeps the permissions the player gave it.
#ifndef _WIN32
        const auto own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QVERIFY(QFile::setPermissions(file, own));
#endif
        chosen.setSoundOn(true);
        QVERIFY(SettingsStore::save(chosen, file));
        QVERIFY(SettingsStore::load(read, file));
        QCOMPARE(read.soundOn(), true);
#ifndef _WIN32
        QCOMPARE(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), own);
#endif
        QCOMPARE(filesUnder(home.path()), QStringList{QStringLiteral("vorlane/vorlane.conf")});
    }

    // The table of what is kept: each setting's limits, at their edges and
    // just beyond, and its default as the player's choices start with it.
    void theTableOfSettings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        const auto row = [](const settings::Setting& s, const char* text, bool valid) {
            QTest::addRow("%s=%s", s.key, text) << QString::fromLatin1(s.key) << QString::fromLatin1(text) << valid;
        };
        row(settings::soundOn, "true", true);
        row(settings::soundOn, "false", true);
        row(settings::soundOn, "True", false);
        row(settings::soundOn, "1", false);
        row(settings::soundOn, "", false);
        row(settings::contrastChosen, "high", true);
        row(settings::contrastChosen, "normal", true);
        row(settings::contrastChosen, "HIGH", false);
        row(settings::contrastChosen, "", false);
        for (const settings::Setting* side : {&settings::windowWidth, &settings::windowHeight}) {
            const QByteArray least = QByteArray::number(side->minimum), most = QByteArray::number(side->maximum);
            row(*side, least.constData(), true);
            row(*side, QByteArray::number(side->minimum - 1).constData(), false);
            row(*side, most.constData(), true);
            row(*side, QByteArray::number(side->maximum + 1).constData(), false);
            row(*side, "-5", false);
            row(*side, "12px", false);
        }
        row(settings::fullScreen, "false", true);
        row(settings::fullScreen, "yes", false);
    }
    void theTableOfSettings()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const settings::Setting* setting = nullptr;
        for (const settings::Setting* s : settings::all)
            if (key == QLatin1String(s->key))
                setting = s;
        QVERIFY(setting);
        QCOMPARE(settings::valid(*setting, text).has_value(), valid);
        // A value the file may hold is read as the player wrote it.
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("vorlane.conf"));
        write(file, QStringLiteral("[%1]\n%2=%3\n").arg(key.section('/', 0, 0), key.section('/', 1), text).toUtf8());
        Preferences read;
        QVERIFY(SettingsStore::load(read, file));
        if (!valid)
            QVERIFY(isDefault(read));
    }
    // The defaults the table declares are the ones the player's choices
    // start with, and a file of defaults reads as none.
    void theTablesDefaultsAreThePlayersFirst()
    {
        const Preferences fresh;
        QCOMPARE(fresh.soundOn(), QLatin1String(settings::soundOn.defaultValue) == QLatin1String("true"));
        QCOMPARE(fresh.fullScreen(), QLatin1String(settings::fullScreen.defaultValue) == QLatin1String("true"));
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("vorlane.conf"));
        QString defaults;
        for (const settings::Setting* s : settings::all)
            if (*s->defaultValue)
                defaults += QStringLiteral("[%1]\n%2=%3\n").arg(QString::fromLatin1(s->key).section('/', 0, 0),
                                                               QString::fromLatin1(s->key).section('/', 1),
                                                               QLatin1String(s->defaultValue));
        write(file, defaults.toUtf8());
        Preferences read;
        QVERIFY(SettingsStore::load(read, file));
        QVERIFY(isDefault(read));
    }

    // Whatever is in the file's place, the game starts with the defaults and
    // plays; a regular file (or none) is then replaced by the game's own,
    // anything else is left as it was, and so is everything it points to.
    void aBadFileGivesTheDefaultsAndAGame_data()
    {
        QTest::addColumn<QString>("setup");  // what is put in the file's place
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("writable");
        QByteArray noise(4096, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 131 + 7) % 256);
        // Settings the game would take, made too large by a comment.
        const QByteArray oversized = "[sound]\non=false\n;" + QByteArray(SettingsStore::largestFile, 'x') + '\n';
        const QByteArray theGamesOwn = "[sound]\non=false\n\n[window]\nfullscreen=true\n";
        QTest::newRow("missing") << "missing" << QByteArray() << true;
        QTest::newRow("random bytes") << "file" << noise << true;
        QTest::newRow("values of the wrong kind")
            << "file"
            << QByteArray("[sound]\non=maybe\n[contrast]\nchosen=purple\n[target]\nchosen=still\n[window]\nwidth=-5\nheight=abc\nfullscreen=2\n")
            << true;
        QTest::newRow("half a file") << "file" << QByteArray("[window]\nwidth=12") << true;
        QTest::newRow("larger than the game's file can be") << "file" << oversized << true;
        QTest::newRow("a folder in its place") << "folder" << QByteArray() << false;
        QTest::newRow("unwritable: vorlane is a file") << "under a file" << QByteArray() << false;
#ifndef _WIN32
        // Links, FIFOs and devices as POSIX makes them.
        QTest::newRow("a link to a file of the player's") << "link" << QByteArray("the player's own\n") << false;
        QTest::newRow("a link to settings elsewhere") << "link" << theGamesOwn << false;
        QTest::newRow("a dangling link") << "dangling link" << QByteArray() << false;
        QTest::newRow("a FIFO") << "fifo" << QByteArray() << false;
        QTest::newRow("a device (as /dev/null)") << "device" << QByteArray() << false;
#endif
    }
    void aBadFileGivesTheDefaultsAndAGame()
    {
        QFETCH(QString, setup);
        QFETCH(QByteArray, contents);
        QFETCH(bool, writable);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("vorlane/vorlane.conf"));
        const QString elsewhere = home.filePath(QStringLiteral("elsewhere/target"));
        QDir().mkpath(home.filePath(QStringLiteral("vorlane")));
        if (setup == QLatin1String("under a file")) {
            QDir(home.path()).rmdir(QStringLiteral("vorlane"));
            write(home.filePath(QStringLiteral("vorlane")), "not a folder");
        } else if (setup == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file));
        } else if (setup == QLatin1String("file")) {
            write(file, contents);
#ifndef _WIN32
        } else if (setup == QLatin1String("link")) {
            write(elsewhere, contents);
            QVERIFY(QFile::link(QStringLiteral("../elsewhere/target"), file));
        } else if (setup == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(QStringLiteral("../elsewhere/target"), file));
        } else if (setup == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0644) == 0);
        } else if (setup == QLatin1String("device")) {
            if (::mknod(QFile::encodeName(file).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("making a device needs root");
#endif
        }
        const QStringList before = filesUnder(home.path());

        // Reading never waits: were it to wait for a writer, a writer comes
        // after a generous while, and the row fails.
        {
            Preferences read;
            auto loading = std::async(std::launch::async, [&] { return SettingsStore::load(read, file); });
            if (loading.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
#ifndef _WIN32
                const int writer = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK);
                loading.wait();
                ::close(writer);
#else
                loading.wait();
#endif
                QFAIL("reading the settings waited");
            }
            QVERIFY(isDefault(read));
        }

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
            QVERIFY(!QFileInfo(file).isSymLink() && QFileInfo(file).isFile());
            Preferences read;
            QVERIFY(SettingsStore::load(read, file));
            QCOMPARE(read.soundOn(), false);
            // Only the game's own keys are left, whatever the file held.
            const QSettings kept(file, QSettings::IniFormat);
            QCOMPARE(kept.allKeys(), (QStringList{QStringLiteral("sound/on"), QStringLiteral("window/fullscreen")}));
        } else {
            QCOMPARE(filesUnder(home.path()), before);
        }
#ifndef _WIN32
        // A link is still the same link, and what it points to, if anything,
        // is unchanged byte for byte.
        if (setup.contains(QLatin1String("link"))) {
            QCOMPARE(QFileInfo(file).symLinkTarget(), QFileInfo(elsewhere).absoluteFilePath());
            QFile target(elsewhere);
            if (setup == QLatin1String("dangling link")) {
                QVERIFY(!target.exists());
            } else {
                QVERIFY(target.open(QIODevice::ReadOnly));
                QCOMPARE(target.readAll(), contents);
            }
        }
        // A FIFO or a device is still that, not replaced by a file.
        struct stat left {};
        if (setup == QLatin1String("fifo"))
            QVERIFY(::lstat(QFile::encodeName(file).constData(), &left) == 0 && S_ISFIFO(left.st_mode));
        if (setup == QLatin1String("device"))
            QVERIFY(::lstat(QFile::encodeName(file).constData(), &left) == 0 && S_ISCHR(left.st_mode));
#endif
    }

    // A window size is kept only within what the window can be, from its
    // smallest up to an 8K screen: out of that, dropped when read, and so
    // not written back.
    void windowSizesWithinBounds_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the design's") << QSize(814, 663) << true;
        QTest::newRow("the smallest") << SettingsStore::smallestWindow << true;
        QTest::newRow("an 8K screen's") << SettingsStore::largestWindow << true;
        QTest::newRow("1 x 1") << QSize(1, 1) << false;
        QTest::newRow("one pixel narrower than the smallest") << QSize(406, 663) << false;
        QTest::newRow("one pixel lower than the smallest") << QSize(814, 331) << false;
        QTest::newRow("32768 wide") << QSize(32768, 900) << false;
        QTest::newRow("one pixel wider than 8K") << QSize(7681, 4320) << false;
        QTest::newRow("one pixel higher than 8K") << QSize(7680, 4321) << false;
    }
    void windowSizesWithinBounds()
    {
        QFETCH(QSize, size);
        QFETCH(bool, kept);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("vorlane/vorlane.conf"));
        write(file, QStringLiteral("[sound]\non=true\n\n[window]\nfullscreen=false\nheight=%1\nwidth=%2\n")
                        .arg(size.height())
                        .arg(size.width())
                        .toLatin1());
        Preferences read;
        QVERIFY(SettingsStore::load(read, file));
        QCOMPARE(read.windowSize(), kept ? size : QSize());
        // Written back after a change: the size only where it was kept.
        {
            SettingsStore store(read, file);
            read.setSoundOn(false);
        }
        const QSettings written(file, QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("sound/on")).toString(), QStringLiteral("false"));
        QCOMPARE(written.contains(QStringLiteral("window/width")), kept);
        QCOMPARE(written.contains(QStringLiteral("window/height")), kept);
    }

    // What a write killed between writing and renaming leaves beside the
    // file goes at the next start: a file of the temporary name, older than
    // a write takes, holding the game's keys (whole, cut short or none).
    // Everything else stays.
    void leftoversOfAnInterruptedWriteGo()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("vorlane"));
        const QByteArray ours = "[sound]\non=false\n\n[window]\nfullscreen=false\n";
        struct Row {
            const char* name;
            QByteArray contents;
            bool aged;
            bool goes;
        };
        const Row rows[] = {
            {"vorlane.conf.aB3xY9", ours, true, true},
            {"vorlane.conf.000000", "[sound]\non=fal", true, true},
            {"vorlane.conf.q7Zk2P", "[window]\nfullscr", true, true},
            {"vorlane.conf.Q7zK2p", "", true, true},
            {"vorlane.conf.Fresh1", ours, false, false},                          // a write of this moment
            {"vorlane.conf.backup", "my notes\nbefore the update\n", true, false},  // the player's
            {"vorlane.conf.before", "[sound]\non=false\nvolume=3\n", true, false},  // not the game's keys alone
            {"vorlane.conf.bak", ours, true, false},
            {"vorlane.conf.a-b_c0", ours, true, false},
#ifndef _WIN32
            {"vorlane.conf.a-b_c.", ours, true, false},  // Windows drops a name's last dot
#endif
            {"other.conf.aB3xY9", ours, true, false},
            {"target", ours, true, false},
        };
        QStringList staying;
        for (const Row& row : rows) {
            const QString path = folder + QLatin1Char('/') + QLatin1String(row.name);
            write(path, row.contents);
            if (row.aged) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadWrite));
                QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-2 * regular_file::leftoverAgeSeconds),
                                      QFileDevice::FileModificationTime));
            }
            if (!row.goes)
                staying << QStringLiteral("vorlane/") + QLatin1String(row.name);
        }
        // Not regular files: a folder and (where links are POSIX's) a link to
        // an old file of ours.
        write(folder + QStringLiteral("/vorlane.conf.Folder/inside"), ours);
        staying << QStringLiteral("vorlane/vorlane.conf.Folder/inside");
#ifndef _WIN32
        QVERIFY(QFile::link(QStringLiteral("target"), folder + QStringLiteral("/vorlane.conf.Linked")));
        staying << QStringLiteral("vorlane/vorlane.conf.Linked");
#endif
        staying.sort();
        Preferences preferences;
        SettingsStore store(preferences, folder + QStringLiteral("/vorlane.conf"));
        QStringList found = filesUnder(home.path());
        found.sort();
        QCOMPARE(found, staying);
    }

#ifndef _WIN32
    // The folder as the XDG base directory rules name it: a
    // relative or empty $XDG_CONFIG_HOME is ignored, and without an
    // absolute $HOME there is none.
    void theFolderAsTheDesktopNamesIt_data()
    {
        QTest::addColumn<QByteArray>("config");  // "unset" or the value
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/x/conf") << QByteArray("/h") << "/x/conf/vorlane/vorlane.conf";
        QTest::newRow("XDG_CONFIG_HOME, a slash at its end") << QByteArray("/x/conf/") << QByteArray("unset")
                                                               << "/x/conf/vorlane/vorlane.conf";
        QTest::newRow("XDG_CONFIG_HOME unset") << QByteArray("unset") << QByteArray("/h") << "/h/.config/vorlane/vorlane.conf";
        QTest::newRow("XDG_CONFIG_HOME empty") << QByteArray("") << QByteArray("/h") << "/h/.config/vorlane/vorlane.conf";
        QTest::newRow("XDG_CONFIG_HOME relative") << QByteArray("conf") << QByteArray("/h") << "/h/.config/vorlane/vorlane.conf";
        QTest::newRow("XDG_CONFIG_HOME relative, HOME unset") << QByteArray("./conf") << QByteArray("unset") << QString();
        QTest::newRow("HOME unset") << QByteArray("unset") << QByteArray("unset") << QString();
        QTest::newRow("HOME empty") << QByteArray("unset") << QByteArray("") << QString();
        QTest::newRow("HOME relative") << QByteArray("unset") << QByteArray("home") << QString();
        QTest::newRow("HOME the root") << QByteArray("unset") << QByteArray("/") << "/.config/vorlane/vorlane.conf";
    }
    void theFolderAsTheDesktopNamesIt()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        ScopedEnv configEnv("XDG_CONFIG_HOME", config);
        ScopedEnv homeEnv("HOME", home);
        if (config == "unset")
            qunsetenv("XDG_CONFIG_HOME");
        if (home == "unset")
            qunsetenv("HOME");
        QCOMPARE(SettingsStore::defaultFile(), expected);
    }
#else
    // The folder as Windows names it: %APPDATA% where it is an absolute
    // path, in either kind of separator; relative, empty or unset, none.
    void theFolderAsWindowsNamesIt_data()
    {
        QTest::addColumn<QByteArray>("appData");  // "unset" or the value
        QTest::addColumn<QString>("expected");
        QTest::newRow("APPDATA") << QByteArray("C:\\Users\\Ann\\AppData\\Roaming")
                                 << "C:/Users/Ann/AppData/Roaming/Vorlane/vorlane.ini";
        QTest::newRow("APPDATA, a separator at its end") << QByteArray("C:\\Users\\Ann\\AppData\\Roaming\\")
                                                         << "C:/Users/Ann/AppData/Roaming/Vorlane/vorlane.ini";
        QTest::newRow("APPDATA with slashes") << QByteArray("D:/profiles/ann") << "D:/profiles/ann/Vorlane/vorlane.ini";
        QTest::newRow("APPDATA unset") << QByteArray("unset") << QString();
        QTest::newRow("APPDATA empty") << QByteArray("") << QString();
        QTest::newRow("APPDATA relative") << QByteArray("AppData\\Roaming") << QString();
        QTest::newRow("APPDATA relative to a drive") << QByteArray("C:AppData") << QString();
        QTest::newRow("APPDATA on the current drive") << QByteArray("\\Users\\Ann") << QString();
        QTest::newRow("APPDATA on a share") << QByteArray("\\\\server\\ann") << "//server/ann/Vorlane/vorlane.ini";
    }
    void theFolderAsWindowsNamesIt()
    {
        QFETCH(QByteArray, appData);
        QFETCH(QString, expected);
        ScopedEnv appDataEnv("APPDATA", appData);
        if (appData == "unset")
            qunsetenv("APPDATA");
        QCOMPARE(SettingsStore::defaultFile(), expected);
    }
#endif

    // With no folder to keep them in, the choices hold for the run and
    // nothing is written anywhere, least of all where the game started.
    void noFolderWritesNothing()
    {
        QTemporaryDir started;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(started.path()));
#ifdef _WIN32
        ScopedEnv appDataEnv("APPDATA", "AppData");
        const bool rootHadIt = QFileInfo::exists(QStringLiteral("/AppData"));
#else
        ScopedEnv configEnv("XDG_CONFIG_HOME", "conf");
        ScopedEnv homeEnv("HOME", "");
        qunsetenv("HOME");
        const bool rootHadIt = QFileInfo::exists(QStringLiteral("/.config/vorlane"));
#endif
        Game game;
        {
            SettingsStore store(game.preferences);
            QTest::keyClick(game.w().windowHandle(), Qt::Key_M, Qt::ControlModifier);
            QVERIFY(!game.preferences.soundOn());
            game.winLevel(0);
            QVERIFY(game.controls().lev[1]->isEnabled());
        }
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(filesUnder(started.path()), QStringList());
#ifdef _WIN32
        QCOMPARE(QFileInfo::exists(QStringLiteral("/AppData")), rootHadIt);
#else
        QCOMPARE(QFileInfo::exists(QStringLiteral("/.config/vorlane")), rootHadIt);
#endif
    }

    // A change that the file does not hold (the desktop's contrast, asked
    // anew at every start) writes nothing; nor does a change undone before
    // it was written.
    void writtenOnlyWhenWhatItHoldsChanged()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("vorlane/vorlane.conf"));
        Preferences chosen;
        chosen.setContrastChoice(true);
        QVERIFY(SettingsStore::save(chosen, file));
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        const auto age = [&] {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        };
        age();
        Preferences preferences;
        {
            SettingsStore store(preferences, file);
            for (int i = 0; i < 20; ++i)
                preferences.setDesktopContrast(i % 2 == 0);  // the player's choice is dropped once...
            preferences.setContrastChoice(true);             // ...and chosen again
            preferences.setSoundOn(false);
            preferences.setSoundOn(true);
            QTest::qWait(SettingsStore::delayMs * 2);
        }
        QCOMPARE(QFileInfo(file).lastModified(), old);
        // A change it holds is written.
        {
            SettingsStore store(preferences, file);
            preferences.setSoundOn(false);
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).lastModified() != old, 10000);
        }
        Preferences read;
        QVERIFY(SettingsStore::load(read, file));
        QCOMPARE(read.soundOn(), false);
        QCOMPARE(read.contrastChoice(), std::optional<bool>(true));
    }

#ifndef _WIN32
    // SIGTERM (the desktop's session ending) or SIGINT (Ctrl+C) just after
    // a change, well before it would be written: the game ends through its
    // event loop, its window closed, and the change is kept. Were the
    // signal to end the process, this test would end with it.
    void aSignalEndsTheGameAndKeepsTheChange_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void aSignalEndsTheGameAndKeepsTheChange()
    {
        QFETCH(int, signal);
        quit_on_signal::install();
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("vorlane/vorlane.conf"));
        Game game;
        {
            SettingsStore store(game.preferences, file);
            QTest::keyClick(game.w().windowHandle(), Qt::Key_M, Qt::ControlModifier);
            QVERIFY(!game.preferences.soundOn());
            QVERIFY(!QFileInfo::exists(file));
            // The loop is left by the signal, or by this after a generous while.
            QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(2); });
            QCOMPARE(::kill(::getpid(), signal), 0);
            QCOMPARE(QCoreApplication::exec(), 0);
            QVERIFY(!game.window() || !game.w().isVisible());
        }
        Preferences read;
        QVERIFY(SettingsStore::load(read, file));
        QCOMPARE(read.soundOn(), false);
    }
#endif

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
