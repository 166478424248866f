// SIGTERM (the desktop's session ending) and SIGINT (Ctrl+C in a terminal)
// end the real game as closing its window does: through its event loop, to
// the end of main(), with exit status 0, rather than as a signal ends a
// process (status 143 or 130, nothing written). That a change made just
// before is written then is held in tests/window/settings_store.cpp.

#include "fake_portal.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class SignalsEndTheGame : public QObject {
    Q_OBJECT

private slots:
    void throughItsEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void throughItsEventLoop()
    {
        QFETCH(int, signal);
        PrivateBus bus;
        QVERIFY2(!bus.address().isEmpty(), "dbus-daemon did not start");
        FakePortal fake(bus.connect(QStringLiteral("desktop")), 0, true);
        QTemporaryDir config;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        QProcess game;
        game.setProcessEnvironment(env);
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(QStringLiteral(VORLANE_PROGRAM), QStringList());
        QVERIFY(game.waitForStarted());
        // Once the game asks the desktop's portal, its window is made and
        // its loop is about to run.
        QTRY_VERIFY_WITH_TIMEOUT(fake.reads > 0, 60000);
        QCOMPARE(::kill(pid_t(game.processId()), signal), 0);
        QVERIFY(game.waitForFinished(60000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }
};

QTEST_MAIN(SignalsEndTheGame)
#include "signals_end_the_game.moc"
