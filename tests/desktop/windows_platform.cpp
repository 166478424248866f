// The Windows layers, on Windows itself (here Wine): the high-contrast
// and animation settings read from Windows and followed through its
// setting-change message, the opener's refusals, the media control interface answering.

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
    // Read at once; a setting-change message, as Qt's windows hand it to
    // the application's native event filters, makes it read again, and a
    // change is told once. (Windows sends the message, with a pointer in
    // it, to top-level windows: no queue to post it to, and on Qt's
    // offscreen platform no window of Qt's to receive it, so the filter is
    // handed it here as Qt's window procedure hands it.)
    void highContrastFollowsTheSettingChangeMessage()
    {
        bool high = true;
        WindowsLook look([&] { return high; });
        QCOMPARE(look.highContrast(), std::optional<bool>(true));
        QSignalSpy told(&look, &WindowsLook::highContrastChanged);
        const auto deliver = [&](UINT message, WPARAM w, const wchar_t* section) {
            MSG msg{};
            msg.message = message;
            msg.wParam = w;
            msg.lParam = reinterpret_cast<LPARAM>(section);
            qintptr result = 0;
            // Never swallowed: the rest of the program sees it too.
            QVERIFY(!look.nativeEventFilter("windows_generic_MSG", &msg, &result));
        };

        high = false;
        deliver(WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, nullptr);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).toBool(), false);
        QCOMPARE(look.highContrast(), std::optional<bool>(false));

        // A change that leaves it as it was tells nothing; nor does another message.
        deliver(WM_SETTINGCHANGE, 0, L"intl");
        high = true;
        deliver(WM_TIMECHANGE, 0, nullptr);
        deliver(WM_PAINT, 0, nullptr);
        QCOMPARE(told.size(), 1);
        // Some senders name only the section, or change the colours.
        deliver(WM_SYSCOLORCHANGE, 0, nullptr);
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.at(1).at(0).toBool(), true);
        high = false;
        deliver(WM_SETTINGCHANGE, 0, L"WindowMetrics");
        QCOMPARE(told.size(), 3);
    }

    // Less motion, from the client-area animation setting, is read at once
    // and again on the same messages, each change told once; the cursor's
    // size is not told.
    void reducedMotionFollowsTheSettingChangeMessage()
    {
        bool still = true;
        WindowsLook look([] { return false; }, [&] { return still; });
        QCOMPARE(look.reducedMotion(), std::optional<bool>(true));
        QCOMPARE(look.cursorSize(), std::optional<int>());
        QSignalSpy told(&look, &WindowsLook::reducedMotionChanged);
        MSG msg{};
        msg.message = WM_SETTINGCHANGE;
        msg.wParam = SPI_SETCLIENTAREAANIMATION;
        qintptr result = 0;
        still = false;
        QVERIFY(!look.nativeEventFilter("windows_generic_MSG", &msg, &result));
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).toBool(), false);
        QVERIFY(!look.nativeEventFilter("windows_generic_MSG", &msg, &result));
        QCOMPARE(told.size(), 1);
        QCOMPARE(look.highContrast(), std::optional<bool>(false));
    }

    // The real setting, as SystemParametersInfo gives it, set and read back.
    void reducedMotionIsWindowsOwnSetting()
    {
        BOOL before = TRUE;
        QVERIFY(SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &before, 0));
        const auto set = [](BOOL on) {
            return SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<PVOID>(static_cast<INT_PTR>(on)), 0);
        };
        if (!set(FALSE))
            QSKIP("this Windows does not let a program set the animations");
        QVERIFY(WindowsLook::systemStill()());
        QVERIFY(set(TRUE));
        QVERIFY(!WindowsLook::systemStill()());
        set(before);
    }

    // Installed on the application: what its event loop hands the filters
    // reaches it (a message posted to this thread's queue).
    void theFilterIsTheApplications()
    {
        bool high = false;
        WindowsLook look([&] { return high; });
        QSignalSpy told(&look, &WindowsLook::highContrastChanged);
        const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        QVERIFY(window);
        high = true;
        QVERIFY(PostMessageW(window, WM_SYSCOLORCHANGE, 0, 0));
        QTRY_COMPARE(told.size(), 1);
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
