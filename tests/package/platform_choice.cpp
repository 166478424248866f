// The Qt platform the game asks for, by the environment it starts in: the
// user's choice stands; X11 (XWayland in a Wayland session) where there is an
// X server, with Wayland behind it; Wayland where there is none. No display
// where nothing names a platform or a display.

#include "app/platform.h"

#include <QTest>

// Feeds platform::chosen and platform::noDisplay a table of environments and compares what each
// returns, then checks platform::chosenHere against this process's real variables. Qt Test runs a
// slot once for each row that the slot of the same name ending in _data adds. The tables tell an
// unset variable from one set empty, and the slots turn that into a null pointer or a pointer to
// "". The last slot changes the environment, so it puts back what it found before it compares
// anything.
class PlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void chooses_data()
    {
        // A null QByteArray for an unset variable; "" for one set empty.
        QTest::addColumn<QByteArray>("userChoice");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QString>("chosen");  // empty: left to Qt
        const QByteArray unset;
        // Built from a literal, this is empty but not null, so isNull() tells it from unset above
        // and the call receives a pointer to "".
        const QByteArray empty("");
        const QString qt;
        QTest::newRow("X11 session") << unset << QByteArray(":0") << unset << QStringLiteral("xcb");
        // Qt reads the semicolon as a list and tries the names in order, so Wayland is used when
        // xcb fails to load.
        QTest::newRow("Wayland session with XWayland") << unset << QByteArray(":0") << QByteArray("wayland-0") << QStringLiteral("xcb;wayland");
        QTest::newRow("Wayland session, no X server") << unset << unset << QByteArray("wayland-0") << QStringLiteral("wayland");
        QTest::newRow("no display at all") << unset << unset << unset << qt;
        QTest::newRow("user chose wayland") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << qt;
        // DISPLAY is unset here, yet the expected result is still null: a named platform is not
        // checked against the displays present.
        QTest::newRow("user chose xcb") << QByteArray("xcb") << unset << QByteArray("wayland-0") << qt;
        QTest::newRow("user chose offscreen") << QByteArray("offscreen") << unset << unset << qt;
        QTest::newRow("empty choice: none, as Qt reads it") << empty << QByteArray(":0") << QByteArray("wayland-0") << QStringLiteral("xcb;wayland");
        QTest::newRow("empty DISPLAY: no X server") << unset << empty << QByteArray("wayland-0") << QStringLiteral("wayland");
        QTest::newRow("empty WAYLAND_DISPLAY") << unset << QByteArray(":1") << empty << QStringLiteral("xcb");
        QTest::newRow("both empty") << unset << empty << empty << qt;
    }

    void chooses()
    {
        QFETCH(QByteArray, userChoice);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QString, chosen);
        // constData() of a null QByteArray points to an empty string and is never nullptr, so
        // unset has to be mapped by hand. The pointer refers to the fetched array's own bytes,
        // which live until the slot ends.
        const auto value = [](const QByteArray& v) { return v.isNull() ? nullptr : v.constData(); };
        const char* result = platform::chosen(value(userChoice), value(display), value(waylandDisplay));
        // A null result becomes a null QString, which is what the rows hold for "left to Qt".
        QCOMPARE(result ? QString::fromLatin1(result) : QString(), chosen);
    }

    void noDisplay_data()
    {
        QTest::addColumn<QByteArray>("userChoice");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("none");
        const QByteArray unset;
        const QByteArray empty("");
        const QStringList plain{"vorlane"};
        QTest::newRow("nothing set") << unset << unset << unset << plain << true;
        QTest::newRow("both set empty") << empty << empty << empty << plain << true;
        QTest::newRow("X11") << unset << QByteArray(":0") << unset << plain << false;
        QTest::newRow("Wayland") << unset << unset << QByteArray("wayland-0") << plain << false;
        QTest::newRow("the user's choice") << QByteArray("offscreen") << unset << unset << plain << false;
        // Differs from the "nothing set" row in its arguments alone, so the false can only come
        // from the command line. The last row drops the name after the switch and expects true
        // again.
        QTest::newRow("-platform") << unset << unset << unset << QStringList{"vorlane", "-platform", "offscreen"}
                                   << false;
        QTest::newRow("--platform") << unset << unset << unset << QStringList{"vorlane", "--platform", "vnc"}
                                    << false;
        QTest::newRow("-platform without its name") << unset << unset << unset << QStringList{"vorlane", "-platform"}
                                                    << true;
    }

    void noDisplay()
    {
        QFETCH(QByteArray, userChoice);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QStringList, arguments);
        QFETCH(bool, none);
        const auto value = [](const QByteArray& v) { return v.isNull() ? nullptr : v.constData(); };
        // argv below stores bare pointers into these arrays, so they must outlive both the loop
        // and the call. Taking constData() straight from the temporary that toUtf8() returns would
        // leave the pointers dangling.
        QList<QByteArray> bytes;
        for (const QString& argument : arguments)
            bytes.append(argument.toUtf8());
        QList<const char*> argv;
        for (const QByteArray& argument : bytes)
            argv.append(argument.constData());
        // The list has no closing null pointer as main()'s argv has, so the count is what bounds
        // it. The program's name is counted too: {"vorlane", "-platform"} gives 2.
        const bool named = platform::namedOnCommandLine(int(argv.size()), argv.constData());
        QCOMPARE(platform::noDisplay(value(userChoice), value(display), value(waylandDisplay), named), none);
    }

    // The same choice, read from this process's environment.
    void readsTheEnvironment()
    {
        const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
        // Kept beside the values so that a variable that was unset is removed again at the end
        // instead of coming back set to an empty string.
        const bool wasSet[] = {qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), qEnvironmentVariableIsSet("DISPLAY"),
                               qEnvironmentVariableIsSet("WAYLAND_DISPLAY")};
        // Has to go first: a test run started with QT_QPA_PLATFORM=offscreen would otherwise get
        // null from the next two calls.
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("DISPLAY", ":7");
        qputenv("WAYLAND_DISPLAY", "wayland-7");
        // fromLatin1 turns a null pointer into a null QString, so a wrong null shows up as a
        // failed comparison below and not as a crash.
        const QString both = QString::fromLatin1(platform::chosenHere());
        qunsetenv("DISPLAY");
        const QString waylandOnly = QString::fromLatin1(platform::chosenHere());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // WAYLAND_DISPLAY is still "wayland-7", which gave "wayland" a moment ago, so a null here
        // is due to the user's choice.
        const bool userChoiceStands = platform::chosenHere() == nullptr;
        const char* names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
        // Runs before the checks because a failing QCOMPARE returns from the slot at once and
        // would leave the changed variables in place.
        for (int i = 0; i < 3; ++i) {
            if (wasSet[i])
                qputenv(names[i], saved[i]);
            else
                qunsetenv(names[i]);
        }
        QCOMPARE(both, QStringLiteral("xcb;wayland"));
        QCOMPARE(waylandOnly, QStringLiteral("wayland"));
        QVERIFY(userChoiceStands);
    }
};

// Starts a QCoreApplication, which loads no platform plugin, so these tests run without a display.
QTEST_GUILESS_MAIN(PlatformChoice)
#include "platform_choice.moc"
