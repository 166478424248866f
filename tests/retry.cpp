// Retry and closing: whatever the phase, Retry gives a fresh window, and
// leaving a window always closes the finale music once.

#include "game.h"

#include <QTest>

// Checks Retry and closing from phases defined here: playTo() brings a new Game to the wanted
// point by clicks and virtual time, then the test acts on the window and reads the sound log, the
// timers and the window's state. The data slots hand over a Phase as an int. A QPointer held
// across Game::settle() tells whether the window was really destroyed.
class Retry : public QObject {
    Q_OBJECT

private:
    // Judged is a right pick at the first level, Missed a wrong one; Message and Slogan lie in the
    // finale.
    enum Phase { Idle, Memorize, Question, Judged, Missed, Message, Slogan };

    static void playTo(Game& game, Phase phase)
    {
        switch (phase) {
        case Idle: return;
        case Memorize: game.startLevel(0); game.clock.advance(2000); return;
        case Question: game.startLevel(0); game.toQuestion(); game.clock.advance(750); return;
        case Judged: game.winLevel(0); return;
        case Missed: game.startLevel(0); game.toQuestion(); game.click(game.w().mas2[game.wrongAnswer()]); return;
        // 6250 in all: the opening wait of 2000, then five of the twelve characters at 850 each.
        case Message: game.winAllLevels(); game.clock.advance(2000 + 850 * 5); return;
        // 17550 in all: the slogan stands from 2000 + 850 * 13 = 13050, and 4500 more runs into
        // its blinking.
        case Slogan: game.winAllLevels(); game.clock.advance(2000 + 850 * 13 + 4500); return;
        }
    }

private slots:
    void retryGivesAFreshWindowFromAnyPhase_data()
    {
        QTest::addColumn<int>("phase");
        QTest::newRow("idle") << int(Idle);
        QTest::newRow("memorize") << int(Memorize);
        QTest::newRow("question") << int(Question);
        QTest::newRow("judged right") << int(Judged);
        QTest::newRow("judged wrong") << int(Missed);
        QTest::newRow("finale message") << int(Message);
        QTest::newRow("finale slogan") << int(Slogan);
    }
    void retryGivesAFreshWindowFromAnyPhase()
    {
        QFETCH(int, phase);
        Game game;
        playTo(game, Phase(phase));
        QPointer<vorlane> old = game.window();
        const int closesBefore = game.sound.count(R"(close "endb.mid")");
        QCOMPARE(closesBefore, 0);

        game.click(game.w().retr);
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
        // Far longer than the 13050 the finale takes to reach its slogan, so a tick left from the
        // old window would show.
        game.clock.advance(60000);
        QCOMPARE(game.sound.commands.size(), sounds);
        QVERIFY(differencesFromFresh(game.w()).isEmpty());
    }

    void theFreshWindowPlaysLikeTheFirst()
    {
        Game game;
        game.winLevel(0);
        game.click(game.w().retr);
        Game::settle();
        game.winLevel(0);
        // A fresh window starts with this level shut, so only the second win can have opened it.
        QVERIFY(game.w().lev[1]->isEnabled());
        QCOMPARE(game.sound.count(R"(play "atari.mp3")"), 2);
    }

    void closingTheWindowClosesTheMusicOnce_data()
    {
        QTest::addColumn<int>("phase");
        QTest::newRow("music never started") << int(Idle);
        QTest::newRow("music playing") << int(Slogan);
    }
    void closingTheWindowClosesTheMusicOnce()
    {
        QFETCH(int, phase);
        Game game;
        playTo(game, Phase(phase));
        QPointer<vorlane> w = game.window();
        QVERIFY(w->close());
        Game::settle();
        QVERIFY(w.isNull());
        // Counted after the window is gone, so a second close sent during its destruction would be
        // seen.
        QCOMPARE(game.sound.count(R"(close "endb.mid")"), 1);
        QCOMPARE(game.sound.commands.back(), std::string(R"(close "endb.mid")"));
        QCOMPARE(game.clock.runningTimers(), 0);
    }

    // The prefix test, rfind at position 0, lets play commands through and holds each command
    // starting with close to the music's.
    void retryLeavesEarlierCuesAlone()
    {
        Game game;
        game.winLevel(0);
        game.click(game.w().retr);
        // Only the music is closed; the hit cue is never closed.
        for (const std::string& command : game.sound.commands)
            QVERIFY(command.rfind("close", 0) != 0 || command == R"(close "endb.mid")");
    }
};

QTEST_MAIN(Retry)
#include "retry.moc"
