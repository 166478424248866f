// The finale after five right answers, in virtual time from the winning
// pick, played through the window. The game alone on the same schedule:
// game_model.cpp, theFinaleRunsOnItsSchedule.

#include "game.h"

#include <QTest>

namespace {

// Follows the finale on the virtual clock: the board is covered again, a message is spelled one
// cover at a time, then a slogan, music, changing colours and a showcase of drawn pictures run on
// until Retry. Times are counted from the winning pick, and many checks look one millisecond
// before a step and again on it, so a step that comes early or late fails. The second test breaks
// off at three stages and wins again to show that nothing carries over. Message and slogan have
// twelve characters each, one for each cover.
const QString message = QStringLiteral("おめでと完全制覇です！！");
const QString slogan = QStringLiteral("地球環境のことを考えよう");
const QColor magenta(0xFF, 0x00, 0xFF), green(0x00, 0xFF, 0x00), windowColour(0x80, 0x80, 0xFF);
const std::string step = R"(play "b.mp3")", music = R"(play "endb.mid")";

// Reads the covers in cell order as one string. A blank cover counts as "_", so characters keep
// their position: after two ticks the result is "おめ" and ten underscores.
QString covers(const vorlane& w)
{
    QString text;
    for (const Label* cover : w.controls().mask)
        text += cover->caption().isEmpty() ? QStringLiteral("_") : cover->caption();
    return text;
}

}  // namespace

class Finale : public QObject {
    Q_OBJECT

private slots:
    // "Lebel Sp" won with a pick made while the target's cover is lit: the
    // finale's covers are plain all the same.
    void theFinaleRunsOnItsSchedule()
    {
        Game game;
        for (int level = 0; level < 4; ++level)
            game.winLevel(level);
        game.winLevel(4, 1);
        vorlane& w = game.w();
        // Read right after the winning pick, before the clock moves on, because the due times
        // below are all added to it.
        const std::int64_t won = game.clock.now();
        const QString verdict = QStringLiteral("まさかここまでたどり着くとは思いませんでした");

        // Stops one millisecond short of the reset at 2000 ms, when the candidates must still be
        // showing.
        game.clock.advance(1999);
        QVERIFY(w.controls().mas2[0]->isVisible());
        game.clock.advance(1);
        for (int i = 0; i < 12; ++i) {
            QVERIFY(w.controls().mas[i]->isVisible());
            QVERIFY(w.controls().mask[i]->isVisible());
            QCOMPARE(w.controls().mask[i]->backColor(), windowColour);
        }
        for (PictureBox* candidate : w.controls().mas2)
            QVERIFY(candidate->isHidden());
        QVERIFY(!w.model().endT1().isRunning());
        QVERIFY(w.model().endT2().isRunning());

        // One character per 850 ms, each with one step cue; the verdict stays.
        for (int k = 0; k < 12; ++k) {
            // The first character is due 2850 ms after the win and the twelfth at 12200 ms.
            const std::int64_t due = won + 2000 + 850 * (k + 1);
            // advance() takes a step and not a moment, so the present time is subtracted. For the
            // second character that is 3700 - 1 - 2850 = 849 ms.
            game.clock.advance(due - 1 - game.clock.now());
            QCOMPARE(covers(w), message.left(k) + QString(12 - k, QLatin1Char('_')));
            QCOMPARE(game.sound.count(step), k);
            game.clock.advance(1);
            QCOMPARE(covers(w), message.left(k + 1) + QString(11 - k, QLatin1Char('_')));
            QCOMPARE(game.sound.count(step), k + 1);
            QCOMPARE(w.model().endCnt(), k + 1);
            QCOMPARE(w.controls().mask[k]->foreColor(), magenta);
            QVERIFY(w.controls().ate->isVisible());
            QCOMPARE(w.controls().ate->caption(), verdict);
            QCOMPARE(w.controls().ate->foreColor(), QColor(0xFF, 0x00, 0x00));
        }
        // The message is complete by now, but the music belongs to the tick after it.
        QCOMPARE(game.sound.count(music), 0);

        // The thirteenth tick: slogan, music, blank showcase, verdict gone.
        const std::int64_t sloganAt = won + 2000 + 850 * 13;
        game.clock.advance(sloganAt - game.clock.now());
        QCOMPARE(covers(w), slogan);
        QCOMPARE(game.sound.count(music), 1);
        QCOMPARE(game.sound.commands.back(), music);
        QCOMPARE(game.sound.count(step), 12);
        for (PictureBox* showcase : w.controls().mas3) {
            QVERIFY(showcase->isVisible());
            QCOMPARE(showcase->picture(), nullptr);
        }
        QVERIFY(w.controls().ate->isHidden());
        QVERIFY(!w.model().endT2().isRunning());
        QVERIFY(w.model().endT3().isRunning());
        QVERIFY(w.model().endT4().isRunning());
        QCOMPARE(w.model().endCnt(), 13);

        // Colours: magenta at first, green a second later, then back, each held a second.
        for (int second = 0; second < 3; ++second) {
            // The first pass looks at the moment of the slogan itself, so the loop ends 2000 ms
            // after it, not 3000.
            if (second > 0)
                game.clock.advance(1000);
            QCOMPARE(w.controls().mask[0]->foreColor(), second % 2 ? green : magenta);
            for (Label* cover : w.controls().mask)
                QCOMPARE(cover->foreColor(), w.controls().mask[0]->foreColor());
        }

        // Showcase: pictures three seconds after the slogan, new draws every three seconds.
        game.clock.advance(sloganAt + 2999 - game.clock.now());
        QCOMPARE(w.controls().mas3[0]->picture(), nullptr);
        // The first set holds 2 twice: showcase pictures may repeat, unlike uncovered cells, which
        // are drawn again.
        const int picks[2][3] = {{2, 2, 17}, {20, 0, 9}};
        for (const auto& pick : picks) {
            for (int j : pick)
                game.random.pick(j, 21);
            // Each step starts 1 ms before a change, running from 2999 to 5999 ms and then to 8999
            // ms after the slogan, so it takes in just one set of draws, queued beforehand.
            game.clock.advance(3000);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(w.controls().mas3[i]->picture(), w.controls().mas2[pick[i]]->picture());
        }
        QVERIFY(game.random.exhausted());
        // And so on until Retry or close; nothing else sounds.
        game.clock.advance(600000);
        QCOMPARE(game.sound.count(music), 1);
        // Five verdict cues, twelve steps and one start of the music make 18 commands, so ten more
        // minutes added none.
        QCOMPARE(game.sound.commands.size(), size_t(5 + 12 + 1));
    }

    void retryInTheFinaleStopsItAndTheNextWinStartsItAfresh_data()
    {
        // Milliseconds from the winning pick to Retry: 1000 falls before the board's reset at
        // 2000, 7100 is the sixth character's tick, and 20050 is 7000 after the slogan, with the
        // showcase already changing.
        QTest::addColumn<int>("afterWin");
        QTest::newRow("board reset pending") << 1000;
        QTest::newRow("message half spelled") << 2000 + 850 * 6;
        QTest::newRow("slogan") << 2000 + 850 * 13 + 7000;
    }
    void retryInTheFinaleStopsItAndTheNextWinStartsItAfresh()
    {
        QFETCH(int, afterWin);
        Game game;
        game.winAllLevels();
        game.clock.advance(afterWin);
        game.click(game.controls().retr);
        Game::settle();
        // The music is closed in all three cases, including the two where it had not started yet.
        QCOMPARE(game.sound.commands.back(), std::string(R"(close "endb.mid")"));
        const QStringList faults = differencesFromFresh(game.w());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));

        // The command list is not cleared by Retry, so the second finale is measured as a
        // difference. In the middle case six step cues are already in it.
        const int musicBefore = game.sound.count(music), stepsBefore = game.sound.count(step);
        game.winAllLevels();
        // Reaches the second finale's first tick. One character and a count of 1 show that the
        // spelling began anew and did not go on from where Retry cut it off.
        game.clock.advance(2000 + 850);
        QCOMPARE(covers(game.w()), QStringLiteral("お___________"));
        QCOMPARE(game.w().model().endCnt(), 1);
        // Twelve more ticks make thirteen: eleven finish the message and the last one brings the
        // slogan and the music.
        game.clock.advance(850 * 12);
        QCOMPARE(covers(game.w()), slogan);
        QCOMPARE(game.sound.count(step), stepsBefore + 12);
        QCOMPARE(game.sound.count(music), musicBefore + 1);
    }
};

// Unlike a test of plain functions, this one shows a real window, so it needs the GUI application
// that QTEST_MAIN creates.
QTEST_MAIN(Finale)
#include "finale.moc"
