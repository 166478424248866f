// The game alone, without a window: virtual time, a scripted generator,
// recorded cues; what it holds and what its signals carry. The same rules
// through the window, beside this file: each level's timeline in
// level_start.cpp, the verdicts and the unlock chain in answer.cpp, the
// finale's schedule in finale.cpp.

#include "fakes.h"
#include "manual_clock.h"
#include "desktop/clock_random.h"
#include "play/game_model.h"

#include <QSignalSpy>
#include <algorithm>
#include <QTest>

namespace {

using Phase = GameModel::Phase;
const std::string hit = R"(play "atari.mp3")", miss = R"(play "hazure.mp3")", step = R"(play "b.mp3")",
                  music = R"(play "endb.mid")", closeMusic = R"(close "endb.mid")";

// A game on virtual time with a generator that draws from a script first.
struct Table {
    ManualClock clock;
    ClockRandom base{1, [this] { return std::uint64_t(clock.now()); }};
    ScriptedRandom random{base};
    RecordingSound sound;
    RecordingShell shell;
    std::unique_ptr<GameModel> current = std::make_unique<GameModel>(GameModel::Services{clock, random, sound, shell});
    GameModel& game() const { return *current; }

    // Retry: this game ends and a fresh one with the same services takes
    // its place.
    void retry()
    {
        game().Form_Unload();
        current = std::make_unique<GameModel>(GameModel::Services{clock, random, sound, shell});
    }

    int uncovered() const
    {
        int n = 0;
        for (int i = 0; i < board::cells; ++i)
            n += !game().covered(i);
        return n;
    }
    // Starts the level and answers as the question opens, right or wrong.
    void play(int level, bool right)
    {
        game().lev_Click(level);
        clock.advance(GameModel::maskInterval);
        const int answer = game().dealt(game().Text3());
        game().mas2_Click(right ? answer : (answer + 1) % board::candidates);
    }
    void winAll()
    {
        for (int level = 0; level < board::levels; ++level)
            play(level, true);
    }
};

}  // namespace

class GameModelTest : public QObject {
    Q_OBJECT

private slots:
    void aFreshGameWaitsForLevelOne()
    {
        Table t;
        const GameModel& g = t.game();
        QCOMPARE(g.phase(), Phase::Idle);
        for (int k = 0; k < board::levels; ++k) {
            QVERIFY(g.levelShown(k));
            QCOMPARE(g.levelOpen(k), k == 0);
        }
        for (int i = 0; i < board::cells; ++i) {
            QVERIFY(g.covered(i) && g.cellShown(i) && !g.lit(i));
            QCOMPARE(g.dealt(i), GameModel::none);
            QCOMPARE(g.cover(i), GameModel::Cover::Plain);
        }
        QVERIFY(!g.candidatesShown() && !g.showcaseShown() && !g.promptShown());
        QCOMPARE(g.caption(), GameModel::Caption::Prompt);
        QCOMPARE(g.promptColour(), GameModel::none);
        QCOMPARE(g.endCnt(), 0);
        for (const Timer* timer : g.timers())
            QVERIFY(!timer->isRunning());
        QVERIFY(t.sound.commands.empty());
    }

    // Each level: how many cells it uncovers, five seconds of memorizing,
    // then the question with the target blinking every half second.
    void eachLevelRunsOnItsTimeline_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("uncovered");
        QTest::newRow("Lebel 1") << 0 << 3;
        QTest::newRow("Lebel 2") << 1 << 5;
        QTest::newRow("Lebel 3") << 2 << 7;
        QTest::newRow("Lebel 4") << 3 << 9;
        QTest::newRow("Lebel Sp") << 4 << 12;
    }
    void eachLevelRunsOnItsTimeline()
    {
        QFETCH(int, level);
        QFETCH(int, uncovered);
        Table t;
        for (int earlier = 0; earlier < level; ++earlier)
            t.play(earlier, true);
        const GameModel& g = t.game();
        QSignalSpy started(&g, &GameModel::levelStarted), opened(&g, &GameModel::questionOpened),
            blinked(&g, &GameModel::blinked);
        // The board the deal replaces: a fresh game's, or the last level's
        // with its answer uncovered.
        GameModel::Deal before;
        for (int i = 0; i < board::cells; ++i) {
            before.pictures[i] = g.dealt(i);
            before.uncovered[i] = !g.covered(i);
        }
        QCOMPARE(int(std::count(before.uncovered.begin(), before.uncovered.end(), true)), level == 0 ? 0 : 1);
        t.game().lev_Click(level);
        const std::int64_t start = t.clock.now();
        QCOMPARE(started.count(), 1);
        QCOMPARE(started[0][0].toInt(), level);
        const auto deal = started[0][1].value<GameModel::Deal>();
        for (int i = 0; i < board::cells; ++i) {
            QCOMPARE(deal.pictures[i], g.dealt(i));
            QCOMPARE(deal.uncovered[i], !g.covered(i));
        }
        QVERIFY(started[0][2].value<GameModel::Deal>() == before);
        QCOMPARE(g.phase(), Phase::Memorize);
        QCOMPARE(t.uncovered(), uncovered);
        QVERIFY(!g.covered(g.Text3()));
        QVERIFY(!g.levelShown(level));
        QVERIFY(!g.candidatesShown() && !g.promptShown());
        QCOMPARE(g.promptColour(), level);

        t.clock.advance(GameModel::maskInterval - 1);
        QCOMPARE(g.phase(), Phase::Memorize);
        QCOMPARE(blinked.count(), 0);
        t.clock.advance(1);
        QCOMPARE(g.phase(), Phase::Question);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened[0][0].toInt(), level);
        QCOMPARE(opened[0][1].toInt(), g.Text3());
        QVERIFY((opened[0][2].value<std::array<bool, board::cells>>() == deal.uncovered));
        QCOMPARE(t.uncovered(), 0);
        for (int i = 0; i < board::cells; ++i)
            QCOMPARE(g.cellShown(i), i != g.Text3());
        QVERIFY(g.candidatesShown() && g.candidatesEnabled() && g.promptShown());
        QCOMPARE(g.caption(), GameModel::Caption::Prompt);

        // Lit at every odd half second, back at every even one.
        for (int half = 1; half <= 4; ++half) {
            t.clock.advance(start + GameModel::maskInterval + GameModel::blinkInterval * half - t.clock.now());
            QCOMPARE(blinked.count(), half);
            QCOMPARE(blinked.last()[0].toInt(), g.Text3());
            QCOMPARE(blinked.last()[1].toBool(), half % 2 == 1);
            QCOMPARE(g.lit(g.Text3()), half % 2 == 1);
        }
    }

    // The deal's draws, in order: per cell a reseed and a picture; then one
    // reseed, the target, and further cells, a cell drawn again (the target
    // included) drawn anew.
    void theDealDrawsInItsOrder()
    {
        Table t;
        const std::array<int, board::cells> pictures{20, 0, 7, 7, 13, 2, 19, 5, 5, 11, 0, 3};
        for (int picture : pictures)
            t.random.pick(picture, board::candidates);
        // "Lebel 2" uncovers five: the target 6, then 1, 10, 3 and 9, the
        // repeats of 6 and 1 drawn anew.
        for (int cell : {6, 6, 1, 6, 1, 10, 3, 9})
            t.random.pick(cell, board::cells);
        t.game().lev_Click(1);
        QVERIFY(t.random.exhausted());
        QCOMPARE(t.random.reseeds, board::cells + 1);
        for (int i = 0; i < board::cells; ++i)
            QCOMPARE(t.game().dealt(i), pictures[i]);
        QCOMPARE(t.game().Text3(), 6);
        const QSet<int> uncovered{6, 1, 10, 3, 9};
        for (int i = 0; i < board::cells; ++i)
            QCOMPARE(t.game().covered(i), !uncovered.contains(i));
    }

    // Each right answer but the last opens the next level, and only it.
    void theUnlockChain_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("unlocked");
        QTest::newRow("Lebel 1") << 0 << 1;
        QTest::newRow("Lebel 2") << 1 << 2;
        QTest::newRow("Lebel 3") << 2 << 3;
        QTest::newRow("Lebel 4") << 3 << 4;
        QTest::newRow("Lebel Sp") << 4 << int(GameModel::none);
    }
    void theUnlockChain()
    {
        QFETCH(int, level);
        QFETCH(int, unlocked);
        Table t;
        for (int earlier = 0; earlier < level; ++earlier)
            t.play(earlier, true);
        QSignalSpy answered(&t.game(), &GameModel::answered);
        t.play(level, true);
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered[0][3].toInt(), unlocked);
        for (int k = 0; k < board::levels; ++k)
            QCOMPARE(t.game().levelOpen(k), k == unlocked);
        QCOMPARE(t.game().endT1().isRunning(), level == board::levels - 1);
    }

    // Each verdict: the cue, what the line under the board holds, the
    // target uncovered, the candidates disabled, the pick kept.
    void eachVerdict_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("right");
        for (int level = 0; level < board::levels; ++level)
            for (bool right : {true, false})
                QTest::addRow("level %d %s", level, right ? "right" : "wrong") << level << right;
    }
    void eachVerdict()
    {
        QFETCH(int, level);
        QFETCH(bool, right);
        Table t;
        for (int earlier = 0; earlier < level; ++earlier)
            t.play(earlier, true);
        t.sound.commands.clear();
        QSignalSpy answered(&t.game(), &GameModel::answered);
        t.play(level, right);
        const GameModel& g = t.game();
        QCOMPARE(t.sound.commands, std::vector<std::string>{right ? hit : miss});
        QCOMPARE(g.phase(), right ? Phase::Right : Phase::Wrong);
        QCOMPARE(g.caption(), right ? GameModel::Caption::Right : GameModel::Caption::Wrong);
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered[0][0].toInt(), level);
        QCOMPARE(answered[0][1].toInt(), g.Text4());
        QCOMPARE(answered[0][2].toBool(), right);
        QCOMPARE(answered[0][4].toInt(), g.Text3());
        QCOMPARE(g.dealt(g.Text3()) == g.Text4(), right);
        QVERIFY(!g.covered(g.Text3()) && g.cellShown(g.Text3()));
        QVERIFY(g.candidatesShown() && !g.candidatesEnabled());
        QVERIFY(!g.maskT2().isRunning());
        QCOMPARE(g.promptColour(), level);
    }

    // From the winning pick: the board reset after 2 s, a character every
    // 850 ms with its cue, the slogan with the tune on the thirteenth tick,
    // then the showcase every 3 s and the colour every second.
    void theFinaleRunsOnItsSchedule()
    {
        Table t;
        for (int level = 0; level < board::levels - 1; ++level)
            t.play(level, true);
        t.play(board::levels - 1, true);
        const GameModel& g = t.game();
        const std::int64_t won = t.clock.now();
        t.sound.commands.clear();
        QSignalSpy started(&g, &GameModel::finaleStarted), written(&g, &GameModel::coverWritten),
            slogan(&g, &GameModel::sloganShown), showcase(&g, &GameModel::showcaseChanged),
            coloured(&g, &GameModel::coloured);

        t.clock.advance(GameModel::finaleStartInterval - 1);
        QCOMPARE(started.count(), 0);
        t.clock.advance(1);
        QCOMPARE(started.count(), 1);
        QCOMPARE(started[0][0].toInt(), g.Text3());  // the answer's cell, covered again
        QCOMPARE(g.phase(), Phase::Message);
        QVERIFY(!g.candidatesShown() && g.promptShown());
        QCOMPARE(t.uncovered(), 0);
        for (int k = 0; k < board::cells; ++k) {
            t.clock.advance(won + 2000 + 850 * (k + 1) - t.clock.now());
            QCOMPARE(written.count(), k + 1);
            QCOMPARE(written.last()[0].toInt(), k);
            QCOMPARE(g.cover(k), GameModel::Cover::Message);
            QCOMPARE(g.endCnt(), k + 1);
            QCOMPARE(t.sound.count(step), k + 1);
        }
        QCOMPARE(slogan.count(), 0);
        t.clock.advance(850);
        QCOMPARE(slogan.count(), 1);
        QCOMPARE(g.phase(), Phase::Slogan);
        QCOMPARE(g.endCnt(), 13);
        QCOMPARE(t.sound.count(music), 1);
        QVERIFY(g.showcaseShown() && !g.promptShown());
        for (int i = 0; i < board::cells; ++i)
            QCOMPARE(g.cover(i), GameModel::Cover::Slogan);
        for (int i = 0; i < board::showcases; ++i)
            QCOMPARE(g.showcase(i), GameModel::none);

        const std::int64_t shown = t.clock.now();
        for (int second = 1; second <= 6; ++second) {
            t.clock.advance(shown + 1000 * second - t.clock.now());
            QCOMPARE(coloured.count(), second);
            QCOMPARE(coloured.last()[0].toBool(), second % 2 == 1);
            QCOMPARE(showcase.count(), board::showcases * (second / 3));
        }
        for (int i = 0; i < board::showcases; ++i) {
            QCOMPARE(showcase[3 + i][0].toInt(), i);
            QCOMPARE(showcase[3 + i][1].toInt(), g.showcase(i));
            // In place of the picture before, none the first time.
            QCOMPARE(showcase[i][2].toInt(), GameModel::none);
            QCOMPARE(showcase[3 + i][2].toInt(), showcase[i][1].toInt());
        }
        QCOMPARE(t.sound.count(step), board::cells);
    }

    // Closing (or Retry) stops every timer and closes the tune, once; a
    // fresh game starts over from level one.
    void closingStopsEverythingAndAFreshGameStartsOver()
    {
        Table t;
        t.winAll();
        t.clock.advance(2000 + 850 * 13 + 5000);
        QVERIFY(t.clock.runningTimers() > 0);
        t.game().Form_Unload();
        QVERIFY(t.game().unloaded());
        QCOMPARE(t.clock.runningTimers(), 0);
        for (int k = 0; k < board::levels; ++k)
            QVERIFY(!t.game().levelOpen(k));
        t.game().Form_Unload();
        QCOMPARE(t.sound.count(closeMusic), 1);

        t.retry();
        const GameModel& fresh = t.game();
        QCOMPARE(fresh.phase(), Phase::Idle);
        QCOMPARE(fresh.endCnt(), 0);
        QCOMPARE(fresh.Text2(), GameModel::none);
        for (int k = 0; k < board::levels; ++k)
            QCOMPARE(fresh.levelOpen(k), k == 0);
        // Its finale plays again from the first character.
        t.winAll();
        t.clock.advance(2000 + 850);
        QCOMPARE(fresh.endCnt(), 1);
        QCOMPARE(fresh.cover(0), GameModel::Cover::Message);
        QCOMPARE(fresh.cover(1), GameModel::Cover::Plain);
    }
};

QTEST_GUILESS_MAIN(GameModelTest)
#include "game_model.moc"
