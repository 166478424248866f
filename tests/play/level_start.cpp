// Starting a level: the deal, the uncovered cells, the memorize phase and
// the question that follows it, played through the window. The game alone
// on the same timeline: game_model.cpp, eachLevelRunsOnItsTimeline.

#include "game.h"

#include <QTest>

namespace {

// Plays levels in the game's window on virtual time and reads the results back from its controls
// and model. The tests that take a Game win whatever levels come before the wanted one, start it,
// then advance the clock by hand, often to one millisecond short of a change and then onto it. The
// last test builds the window itself, so that it can choose what the generator reads as its clock,
// and tallies thousands of deals against the chi-square limits below. The two colours here are the
// ones a cell's cover alternates between while it blinks.
const QColor windowColour(0x80, 0x80, 0xFF);
const QColor lightYellow(0xFF, 0xFF, 0x80);

// Pearson's chi-square statistic of counts against a uniform expectation.
double chiSquare(const std::vector<int>& counts)
{
    // The 0.0 makes the sum run in double. The counts must not be empty or all zero, since the
    // expectation is a divisor: counts of 8 and 12 expect 10 each and give 0.4 + 0.4 = 0.8.
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    const double expected = total / double(counts.size());
    double sum = 0;
    for (int observed : counts)
        sum += (observed - expected) * (observed - expected) / expected;
    return sum;
}

// Upper 0.1% points of the chi-square distribution.
constexpr double chiSquare001df11 = 31.264;
// Degrees of freedom are one less than the number of bins: 11 for the 12 cells a target can fall
// on, 20 for the 21 pictures a cell can be dealt.
constexpr double chiSquare001df20 = 45.315;

}  // namespace

// Qt Test runs a slot once per row of its _data partner. Each run builds its own window, so no row
// depends on another.
class LevelStart : public QObject {
    Q_OBJECT

private slots:
    void aLevelUncoversItsNumberOfDistinctCellsWithTheTargetAmongThem_data()
    {
        // Levels count from zero, so "Lebel 2" is level 1. The last row uncovers all 12 cells.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("uncovered");
        QTest::newRow("Lebel 1") << 0 << 3;
        QTest::newRow("Lebel 2") << 1 << 5;
        QTest::newRow("Lebel 3") << 2 << 7;
        QTest::newRow("Lebel 4") << 3 << 9;
        QTest::newRow("Lebel Sp") << 4 << 12;
    }
    void aLevelUncoversItsNumberOfDistinctCellsWithTheTargetAmongThem()
    {
        QFETCH(int, level);
        QFETCH(int, uncovered);
        for (std::uint64_t seed : {1, 2, 3}) {
            Game game(seed);
            // A level opens only once the one before it is answered right, so the earlier ones are
            // won in order.
            for (int earlier = 0; earlier < level; ++earlier)
                game.winLevel(earlier);
            game.startLevel(level);
            vorlane& w = game.w();
            const QSet<int> cells = game.uncoveredCells();
            // The cells come as a set, so a cell drawn twice would leave the size short of the
            // expected number.
            QCOMPARE(cells.size(), uncovered);
            QVERIFY(cells.contains(game.target()));
            QCOMPARE(w.model().Text2(), level);
            // Memorize: every cell dealt and shown, no prompt, no candidates, the label gone.
            for (PictureBox* cell : w.controls().mas) {
                QVERIFY(cell->isVisible());
                QVERIFY(cell->picture());
            }
            QVERIFY(w.controls().ate->isHidden());
            for (PictureBox* candidate : w.controls().mas2)
                QVERIFY(candidate->isHidden());
            QVERIFY(w.controls().lev[level]->isHidden());
            QVERIFY(w.model().maskT().isRunning());
            QVERIFY(!w.model().maskT2().isRunning());
        }
    }

    void cellsShowTheVeryIllustrationsOfTheCandidates()
    {
        Game game;
        game.startLevel(0);
        // Pointers are compared, not images: a cell passes only if it holds the same Picture
        // object as a candidate.
        QSet<const Picture*> candidates;
        for (PictureBox* candidate : game.controls().mas2)
            candidates.insert(candidate->picture());
        for (PictureBox* cell : game.controls().mas)
            QVERIFY(candidates.contains(cell->picture()));
    }

    void theQuestionOpensFiveSecondsAfterTheClick_data()
    {
        // The first and last levels uncover 3 and 12 cells; the wait must be the same for both.
        QTest::addColumn<int>("level");
        QTest::newRow("Lebel 1") << 0;
        QTest::newRow("Lebel Sp") << 4;
    }
    void theQuestionOpensFiveSecondsAfterTheClick()
    {
        QFETCH(int, level);
        Game game;
        for (int earlier = 0; earlier < level; ++earlier)
            game.winLevel(earlier);
        game.startLevel(level);
        vorlane& w = game.w();
        const QColor levelColour = w.controls().lev[level]->foreColor();
        game.clock.advance(4999);
        QVERIFY(w.controls().ate->isHidden());
        QVERIFY(!game.uncoveredCells().isEmpty());
        game.clock.advance(1);
        QVERIFY(game.uncoveredCells().isEmpty());
        for (int j = 0; j < design::board::candidates; ++j) {
            QVERIFY(w.controls().mas2[j]->isVisible());
            QVERIFY(w.controls().mas2[j]->isEnabled());
        }
        // The target's picture box is the only one hidden, so nothing but its cover is left to
        // blink there.
        for (int i = 0; i < design::board::cells; ++i)
            QCOMPARE(w.controls().mas[i]->isVisible(), i != game.target());
        QVERIFY(w.controls().ate->isVisible());
        QCOMPARE(w.controls().ate->caption(), QStringLiteral("点滅している環境イラストを当ててください"));
        QCOMPARE(w.controls().ate->foreColor(), levelColour);
        QVERIFY(!w.model().maskT().isRunning());
        QVERIFY(w.model().maskT2().isRunning());
    }

    void theTargetCoverBlinksEveryHalfSecondOnlyOnceTheQuestionIsOpen()
    {
        Game game;
        game.startLevel(0);
        vorlane& w = game.w();
        const int t = game.target();
        // Looks at 0, 250, up to 4750 ms; the twentieth step lands on 5000, the moment the
        // question opens.
        for (int ms = 0; ms < 5000; ms += 250) {
            for (Label* cover : w.controls().mask)
                QCOMPARE(cover->backColor(), windowColour);
            game.clock.advance(250);
        }
        QCOMPARE(game.clock.now(), 5000);
        // Each change is pinned to its millisecond: at 499 ms after opening the cover is still
        // plain, at 500 yellow, at 999 still yellow, at 1000 plain again.
        for (int tick = 1; tick <= 8; ++tick) {
            game.clock.advance(499);
            QCOMPARE(w.controls().mask[t]->backColor(), tick % 2 ? windowColour : lightYellow);
            game.clock.advance(1);
            QCOMPARE(w.controls().mask[t]->backColor(), tick % 2 ? lightYellow : windowColour);
            for (int i = 0; i < design::board::cells; ++i)
                if (i != t)
                    QCOMPARE(w.controls().mask[i]->backColor(), windowColour);
        }
    }

    // Also when the pick was made while the target's cover was lit.
    void aLaterLevelStartsFromACleanBoard_data()
    {
        QTest::addColumn<int>("blinks");
        QTest::newRow("picked at once") << 0;
        QTest::newRow("picked while the cover is lit") << 1;
    }
    void aLaterLevelStartsFromACleanBoard()
    {
        QFETCH(int, blinks);
        Game game;
        game.winLevel(0, blinks);
        vorlane& w = game.w();
        // The candidates stay up after an answer, so finding them hidden below shows that the new
        // level put them away.
        QVERIFY(w.controls().mas2[0]->isVisible());
        game.startLevel(1);
        for (int i = 0; i < design::board::cells; ++i) {
            QVERIFY(w.controls().mas[i]->isVisible());
            QCOMPARE(w.controls().mask[i]->backColor(), windowColour);
        }
        QCOMPARE(game.uncoveredCells().size(), 5);
        for (PictureBox* candidate : w.controls().mas2)
            QVERIFY(candidate->isHidden());
        QVERIFY(w.controls().ate->isHidden());
        QCOMPARE(w.controls().ate->foreColor(), w.controls().lev[1]->foreColor());
    }

    // The target and the deal are uniform, also when every reseed reads the
    // same clock value: reseeding must never make draws repeat.
    void drawsAreUniform_data()
    {
        QTest::addColumn<bool>("frozenClock");
        QTest::newRow("clock moving") << false;
        QTest::newRow("clock frozen") << true;
    }
    void drawsAreUniform()
    {
        QFETCH(bool, frozenClock);
        std::uint64_t reading = 1'700'000'000'000'000'000ull;
        // The moving clock gains 1000 at each reading, the frozen one repeats its value at every
        // reseed.
        ClockRandom random(20261213, [&] { return frozenClock ? reading : reading += 1000; });
        ManualClock clock;
        RecordingSound sound;
        RecordingShell shell;
        vorlane w({clock, random, sound, shell});

        constexpr int levels = 12000;
        std::vector<int> targets(12), pictures(21);
        int neighboursAlike = 0;
        for (int n = 0; n < levels; ++n) {
            // Virtual time stands still, so each click comes while the previous deal is still
            // being memorized and must deal anew. If repeats were ignored, one cell would collect
            // all 12000 targets and the statistic would be 132000.
            w.model().lev_Click(0);
            ++targets[w.model().Text3()];
            for (int i = 0; i < design::board::cells; ++i) {
                const Picture* dealt = w.controls().mas[i]->picture();
                // Turns the picture back into its candidate number by pointer, relying on every
                // dealt picture being one of the candidates.
                const auto j = std::find_if(w.controls().mas2.begin(), w.controls().mas2.end(),
                                            [&](PictureBox* c) { return c->picture() == dealt; });
                ++pictures[j - w.controls().mas2.begin()];
                // Even totals can hide repeats: a deal giving all its cells one picture could
                // still look uniform over many deals. Comparing each cell with the one before, 11
                // pairs a deal, exposes that.
                if (i > 0 && dealt == w.controls().mas[i - 1]->picture())
                    ++neighboursAlike;
            }
        }
        const double targetChi = chiSquare(targets), pictureChi = chiSquare(pictures);
        QVERIFY2(targetChi < chiSquare001df11, qPrintable(QStringLiteral("target chi-square %1").arg(targetChi)));
        QVERIFY2(pictureChi < chiSquare001df20, qPrintable(QStringLiteral("deal chi-square %1").arg(pictureChi)));
        // Neighbouring cells share an illustration with chance 1/21: about
        // 6286 of 132000 pairs, standard deviation about 77.
        const double expected = levels * 11 / 21.0;
        // Five standard deviations allow 385 either way, so 5901 to 6670 alike pairs pass.
        QVERIFY2(qAbs(neighboursAlike - expected) < 5 * 77,
                 qPrintable(QStringLiteral("%1 alike neighbours, expected about %2").arg(neighboursAlike).arg(expected)));
    }
};

QTEST_MAIN(LevelStart)
#include "level_start.moc"
