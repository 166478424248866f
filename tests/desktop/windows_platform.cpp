// The Windows layers, on Windows itself (here Wine): the high-contrast
// setting read from Windows and followed through its setting-change
// message, the opener's refusals, the media control interface answering.

#include "desktop/windows_look.h"
#include "desktop/windows_shell.h"
#include "sound/mci_sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

class WindowsPlatform : public QObject {
    Q_OBJECT

private slots:
    // Read at start; a setting-change message that reaches the program's
    // event loop makes it read again, and a change is told once.
    void highContrastFollowsTheSettingChangeMessage()
    {
        // A window of this thread's, for messages that Qt's event loop takes
        // from the thread's queue.
        const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        QVERIFY(window);
        const auto post = [&](UINT message, WPARAM w) { return PostMessageW(window, message, w, 0); };
        bool high = true;
        WindowsLook look([&] { return high; });
        QCOMPARE(look.highContrast(), std::optional<bool>(true));
        QSignalSpy told(&look, &WindowsLook::highContrastChanged);

        high = false;
        QVERIFY(post(WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST));
        QTRY_COMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).toBool(), false);
        QCOMPARE(look.highContrast(), std::optional<bool>(false));

        // A message that changes nothing tells nothing; nor does another message.
        QVERIFY(post(WM_SETTINGCHANGE, 0));
        high = true;
        QVERIFY(post(WM_TIMECHANGE, 0));
        QVERIFY(post(WM_USER, 0));
        QCoreApplication::processEvents();
        QCOMPARE(told.size(), 1);
        QVERIFY(post(WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST));
        QTRY_COMPARE(told.size(), 2);
        QCOMPARE(told.at(1).at(0).toBool(), true);
        DestroyWindow(window);
    }

    // The real setting, as SystemParametersInfo gives it, set and read back.
    void highContrastIsWindowsOwnSetting()
    {
        HIGHCONTRASTW before{};
        before.cbSize = sizeof(before);
        QVERIFY(SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(before), &before, 0));
        const auto set = [](bool on) {
            HIGHCONTRASTW setting{};
            setting.cbSize = sizeof(setting);
            setting.dwFlags = on ? HCF_HIGHCONTRASTON : 0;
            return SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof(setting), &setting, 0);
        };
        if (!set(true))
            QSKIP("this Windows does not let a program set high contrast");
        QVERIFY(WindowsLook::systemSetting()());
        QVERIFY(set(false));
        QVERIFY(!WindowsLook::systemSetting()());
        set(before.dwFlags & HCF_HIGHCONTRASTON);
    }

    // Only "open", only something to open; a name that is not a file opens
    // nothing, whatever it holds: it never becomes a command line.
    void theOpenerRefuses_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("file");
        QTest::newRow("another verb") << "print" << "readme.txt";
        QTest::newRow("nothing") << "open" << "";
        QTest::newRow("a missing file") << "open" << "no-such-read-me.txt";
        QTest::newRow("a command in the name") << "open" << "no-such.txt\" & cmd /c exit";
    }
    void theOpenerRefuses()
    {
        QFETCH(QString, verb);
        QFETCH(QString, file);
        QTemporaryDir folder;
        WindowsShell shell;
        QVERIFY(!shell.open(verb, file.isEmpty() ? file : folder.filePath(file), QDir::toNativeSeparators(folder.path())));
    }

    // The game's folder in Windows' own spelling, the links' "windir" as
    // Windows sets it.
    void theProgramsFolderAndWindir()
    {
        WindowsShell shell;
        QCOMPARE(shell.programFolder(), QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
        QVERIFY(!shell.programFolder().contains(QLatin1Char('/')));
        const QString windir = shell.environment(QStringLiteral("windir"));
        QVERIFY(QFileInfo(windir).isDir());
    }

    // winmm answers: a missing file fails, with an error and at once.
    void theMediaControlInterfaceAnswers()
    {
        const auto send = mci::systemSender();
        QVERIFY(send(mci::openRequest("no-such-cue.mp3")) != 0);
        QVERIFY(send(mci::closeRequest("no-such-cue.mp3")) != 0);
    }
};

QTEST_MAIN(WindowsPlatform)
#include "windows_platform.moc"
