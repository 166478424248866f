// Retry and closing: whatever the phase, Retry gives a fresh window, and
// leaving a window always closes the finale music once.

#include "game.h"

#include <QTest>

// Plays a Game to a chosen phase, replaces or closes its window, then judges the outcome by the
// recorded sound commands, the virtual clock and the window's state. The _data slots pass each
// phase as an int, and the slot of the same name casts it back to Game::Phase. Each test builds
// its own Game, so no sound or timer carries over. Game::settle() has to run before the check that
// a window is gone.
class Retry : public QObject {
    Q_OBJECT

private slots:
    void retryGivesAFreshWindowFromAnyPhase_data()
    {
        QTest::addColumn<int>("phase");
        QTest::newRow("idle") << int(Game::Phase::Idle);
        QTest::newRow("memorize") << int(Game::Phase::Memorize);
        QTest::newRow("question") << int(Game::Phase::Question);
        QTest::newRow("judged right") << int(Game::Phase::Right);
        QTest::newRow("judged wrong") << int(Game::Phase::Wrong);
        QTest::newRow("finale message") << int(Game::Phase::Message);
        QTest::newRow("finale slogan") << int(Game::Phase::Slogan);
    }
    void retryGivesAFreshWindowFromAnyPhase()
    {
        QFETCH(int, phase);
        Game game;
        game.playTo(Game::Phase(phase));
        QPointer<vorlane> old = game.window();
        const int closesBefore = game.sound.count(R"(close "endb.mid")");
        QCOMPARE(closesBefore, 0);

        game.click(game.controls().retr);
        // Compared before settle(), so both the swap and the close command counted next must come
        // from the click itself.
        QVERIFY(game.window() != old.data());
        QCOMPARE(game.sound.count(R"(close "endb.mid")"), 1);
        QCOMPARE(game.sound.commands.back(), std::string(R"(close "endb.mid")"));
        Game::settle();
        QVERIFY2(old.isNull(), "the old window must be gone");
        QVERIFY(game.w().isVisible());
        const QStringList faults = differencesFromFresh(game.w());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        QCOMPARE(game.clock.runningTimers(), 0);

        // Nothing of the old window ticks on.
        const size_t sounds = game.sound.commands.size();
        // A minute of virtual time lets a timer left from the old window fire; a new sound command
        // or a changed window would give it away.
        game.clock.advance(60000);
        QCOMPARE(game.sound.commands.size(), sounds);
        QVERIFY(differencesFromFresh(game.w()).isEmpty());
    }

    void theFreshWindowPlaysLikeTheFirst()
    {
        Game game;
        game.winLevel(0);
        game.click(game.controls().retr);
        Game::settle();
        game.winLevel(0);
        QVERIFY(game.controls().lev[1]->isEnabled());
        // The sound log belongs to the Game and outlives the window, so it holds one hit cue from
        // each win.
        QCOMPARE(game.sound.count(R"(play "atari.mp3")"), 2);
    }

    void closingTheWindowClosesTheMusicOnce_data()
    {
        QTest::addColumn<int>("phase");
        QTest::newRow("music never started") << int(Game::Phase::Idle);
        QTest::newRow("music playing") << int(Game::Phase::Slogan);
    }
    void closingTheWindowClosesTheMusicOnce()
    {
        QFETCH(int, phase);
        Game game;
        game.playTo(Game::Phase(phase));
        QPointer<vorlane> w = game.window();
        QVERIFY(w->close());
        Game::settle();
        QVERIFY(w.isNull());
        // The close command is expected even when the music never started, so both rows count one.
        QCOMPARE(game.sound.count(R"(close "endb.mid")"), 1);
        QCOMPARE(game.sound.commands.back(), std::string(R"(close "endb.mid")"));
        QCOMPARE(game.clock.runningTimers(), 0);
    }

    // rfind at position 0 matches only the start of a command: play "atari.mp3" passes, while
    // close "atari.mp3" would fail.
    void retryLeavesEarlierCuesAlone()
    {
        Game game;
        game.winLevel(0);
        game.click(game.controls().retr);
        // Only the music is closed; the hit cue is never closed.
        for (const std::string& command : game.sound.commands)
            QVERIFY(command.rfind("close", 0) != 0 || command == R"(close "endb.mid")");
    }
};

QTEST_MAIN(Retry)
#include "retry.moc"
