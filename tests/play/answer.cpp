// Judging a pick: hit by identity of the illustration, the cue, the verdict
// for the level, the uncovered answer, and the next level unlocked, played
// through the window. The game alone: game_model.cpp, eachVerdict and
// theUnlockChain.

#include "game.h"

#include <QTest>

namespace {

// Plays whole levels through the window and checks what a pick leaves behind: the sound command,
// the verdict's text and place, the uncovered target, the locked candidates and the levels that
// can be started next. Time moves when a test advances the game's clock, and the first test also
// queues the random draws, so its deal is known cell by cell. Levels open one after another, so a
// test of a later level first wins those before it. Both verdict tables are indexed by level, 0 to
// 4.
const QString rightVerdicts[] = {
    QStringLiteral("当りです。次のレベルをプレイできます"),
    QStringLiteral("当りです。次のレベルをプレイできます"),
    QStringLiteral("当りです。いい流れで次も当てましょう"),
    QStringLiteral("当りです。いよいよ★Lebel Sp★です"),
    QStringLiteral("まさかここまでたどり着くとは思いませんでした"),
};
// Levels 0 and 1 share a text, here as in the table above, so a mix-up between those two would not
// show in the caption.
const QString wrongVerdicts[] = {
    QStringLiteral("はずれです。再プレイはリトライを押してください。めざせ Level Sp"),
    QStringLiteral("はずれです。再プレイはリトライを押してください。めざせ Level Sp"),
    QStringLiteral("はずれです。このレベルはやはり厳しいか"),
    QStringLiteral("はずれです。よくここまで気持ち集中しました"),
    QStringLiteral("はずれです。制覇目前です。がんばれ!"),
};

}  // namespace

class Answer : public QObject {
    Q_OBJECT

private slots:
    // "Lebel 1" dealt so that cell 0 (the target) and cell 1 both hold
    // illustration 5, cell 2 holds illustration 9, and cells 0, 1, 2 are
    // the ones uncovered.
    void aPickIsRightExactlyWhenItIsTheTargetsIllustration_data()
    {
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("hit");
        QTest::newRow("the target's illustration, also in another cell") << 5 << true;
        QTest::newRow("dealt only to another uncovered cell") << 9 << false;
        QTest::newRow("dealt nowhere") << 20 << false;
    }
    void aPickIsRightExactlyWhenItIsTheTargetsIllustration()
    {
        QFETCH(int, pick);
        QFETCH(bool, hit);
        Game game;
        // Listed by cell: cells 0 and 1 get picture 5, cell 2 gets 9, and 20 appears nowhere,
        // which gives the three rows their cases.
        const int deal[12] = {5, 5, 9, 0, 1, 2, 3, 4, 6, 7, 8, 10};
        for (int picture : deal)
            game.random.pick(picture, 21);
        // Four draws yield three cells because a cell already drawn is drawn again. They are
        // queued after the twelve pictures, in the order the deal uses them up.
        for (int cell : {0, 1, 1, 2})  // the repeated 1 is drawn again
            game.random.pick(cell, 12);
        game.startLevel(0);
        // Proves that the deal took exactly these sixteen draws; one draw fewer would leave a
        // value in the queue.
        QVERIFY(game.random.exhausted());
        QCOMPARE(game.uncoveredCells(), (QSet<int>{0, 1, 2}));
        QCOMPARE(game.target(), 0);
        game.toQuestion();
        game.clock.advance(500);  // the cover is light yellow now
        vorlane& w = game.w();

        // A right click, or a press released off the candidate, picks nothing.
        game.click(w.controls().mas2[pick], Qt::RightButton);
        game.pressAndLeave(w.controls().mas2[pick]);
        QVERIFY(game.sound.commands.empty());
        // The timer still running shows that the question is still open after both attempts, so
        // the real click below is the first pick.
        QVERIFY(w.model().maskT2().isRunning());

        game.click(w.controls().mas2[pick]);
        QCOMPARE(w.model().Text4(), pick);
        QVERIFY(!w.model().maskT2().isRunning());
        // Compares the whole list, so a second sound or a stray one fails as well as a wrong one.
        QCOMPARE(game.sound.commands, std::vector<std::string>{hit ? R"(play "atari.mp3")" : R"(play "hazure.mp3")"});
        QCOMPARE(w.controls().ate->caption(), hit ? rightVerdicts[0] : wrongVerdicts[0]);
        QVERIFY(w.controls().ate->isVisible());
        // The target's cell is uncovered after a miss too, so the player sees the answer either
        // way.
        QVERIFY(w.controls().mas[0]->isVisible());
        QVERIFY(w.controls().mask[0]->isHidden());
        for (PictureBox* candidate : w.controls().mas2) {
            QVERIFY(candidate->isVisible());
            QVERIFY(!candidate->isEnabled());
        }
        QCOMPARE(w.controls().lev[1]->isEnabled(), hit);

        // A second pick is ignored.
        const QString verdict = w.controls().ate->caption();
        // Takes the opposite outcome: after a hit it clicks 9, a wrong picture, and after a miss
        // it clicks 5, the right one. Neither may alter the verdict already given.
        game.click(w.controls().mas2[hit ? 9 : 5]);
        QCOMPARE(game.sound.commands.size(), size_t(1));
        QCOMPARE(w.controls().ate->caption(), verdict);
        QCOMPARE(w.model().Text4(), pick);
        game.clock.advance(10000);
        QCOMPARE(game.clock.runningTimers(), 0);
    }

    void theVerdictDependsOnTheLevelAndFitsInTheWindow_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("right");
        for (int level = 0; level < 5; ++level) {
            QTest::addRow("level %d right", level) << level << true;
            QTest::addRow("level %d wrong", level) << level << false;
        }
    }
    void theVerdictDependsOnTheLevelAndFitsInTheWindow()
    {
        QFETCH(int, level);
        QFETCH(bool, right);
        Game game;
        // Level 0 needs no earlier win, so the loop is empty there; level 3 needs levels 0, 1 and
        // 2.
        for (int earlier = 0; earlier < level; ++earlier)
            game.winLevel(earlier);
        game.startLevel(level);
        game.toQuestion();
        vorlane& w = game.w();
        game.click(w.controls().mas2[right ? game.answer() : game.wrongAnswer()]);
        QCOMPARE(w.controls().ate->caption(), right ? rightVerdicts[level] : wrongVerdicts[level]);
        QCOMPARE(w.controls().ate->foreColor(), w.controls().lev[level]->foreColor());
        // Sounds of the levels won on the way are in the list too, so only the last command
        // belongs to this pick.
        QCOMPARE(game.sound.commands.back(), std::string(right ? R"(play "atari.mp3")" : R"(play "hazure.mp3")"));
        // This timer leads into the finale, so it may start for a right pick at the last level and
        // in no other case.
        QCOMPARE(w.model().endT1().isRunning(), right && level == 4);

        // Sized to its text, the verdict stays at the design's place when it
        // fits there clear of the window's edge, and is centred under the
        // board when it does not.
        const QRect label = w.controls().ate->geometry();
        // 2798 / 15 is 186.53, which rounds to 187; the top, 5610 / 15, is exactly 374.
        const int designLeft = qRound(2798 / 15.0);
        QVERIFY(label.width()
                >= qCeil(QFontMetricsF(w.controls().ate->font()).horizontalAdvance(w.controls().ate->caption())));
        QVERIFY(label.left() >= Label::edgeClearance);
        // QRect::right() is left + width - 1, so the strict comparison here sets the same limit as
        // the <= on the design's place below.
        QVERIFY2(label.right() < w.width() - Label::edgeClearance, qPrintable(QStringLiteral("right edge %1").arg(label.right())));
        if (designLeft + label.width() <= w.width() - Label::edgeClearance)
            QCOMPARE(label.left(), designLeft);
        else
            QCOMPARE(label.left(), (w.width() - label.width()) / 2);
        QCOMPARE(label.top(), qRound(5610 / 15.0));
    }

    void rightAnswersUnlockTheLevelsInTurn()
    {
        Game game;
        vorlane& w = game.w();
        for (int level = 0; level < 4; ++level) {
            game.winLevel(level);
            for (int k = 0; k <= level; ++k)
                QVERIFY(w.controls().lev[k]->isHidden());
            // Exactly one label may be both visible and enabled: after level 1 is won that is
            // label 2, while 0 and 1 are hidden and 3 and 4 cannot be started yet.
            for (int k = 0; k < 5; ++k)
                QCOMPARE(w.controls().lev[k]->isVisible() && w.controls().lev[k]->isEnabled(), k == level + 1);
        }
        game.winLevel(4);
        for (Label* label : w.controls().lev)
            QVERIFY(!(label->isVisible() && label->isEnabled()));
    }

    void afterAMissNoLevelCanBeStarted_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 0; level < 5; ++level)
            QTest::addRow("level %d", level) << level;
    }
    void afterAMissNoLevelCanBeStarted()
    {
        QFETCH(int, level);
        Game game;
        for (int earlier = 0; earlier < level; ++earlier)
            game.winLevel(earlier);
        game.startLevel(level);
        game.toQuestion();
        game.click(game.controls().mas2[game.wrongAnswer()]);
        for (Label* label : game.controls().lev)
            QVERIFY(!(label->isVisible() && label->isEnabled()));
        // A minute on, no timer is left that could unlock a level or start anything by itself.
        game.clock.advance(60000);
        QCOMPARE(game.clock.runningTimers(), 0);
    }
};

QTEST_MAIN(Answer)
#include "answer.moc"
