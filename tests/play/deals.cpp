// The deals a seed gives, written out: for three seeds, a game won level by
// level on a fixed timeline (each level started a second after the last
// verdict, picked as the question opens), each level's pictures by cell
// (candidate indices), the cells uncovered and the target, then the
// finale's first three showcases. Any change to the draws, their order or
// the reseeds changes a row here.

#include "game.h"

#include <QTest>

namespace {

struct Deal {
    std::array<int, 12> pictures;
    std::vector<int> uncovered;  // ascending
    int target;

    bool operator==(const Deal&) const = default;
};
using Showcase = std::array<int, 3>;

struct Recorded {
    std::uint64_t seed;
    std::array<Deal, 5> levels;
    std::array<Showcase, 3> showcases;
};

const Recorded recorded[] = {
    {1,
     {{
         {{18, 2, 17, 0, 20, 5, 20, 20, 9, 2, 9, 1}, {6, 8, 9}, 8},
         {{9, 2, 5, 10, 5, 2, 13, 16, 19, 2, 2, 5}, {1, 2, 6, 8, 9}, 6},
         {{12, 2, 10, 7, 17, 8, 8, 19, 18, 13, 1, 18}, {0, 3, 6, 7, 8, 9, 11}, 8},
         {{17, 14, 4, 9, 11, 12, 6, 10, 18, 7, 8, 18}, {2, 4, 5, 6, 7, 8, 9, 10, 11}, 2},
         {{0, 18, 19, 8, 19, 17, 18, 10, 18, 7, 2, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 9}
     }},
     {{{10, 20, 11}, {3, 11, 6}, {11, 14, 18}}}},
    {7,
     {{
         {{0, 17, 9, 6, 7, 19, 11, 4, 7, 16, 5, 6}, {4, 5, 11}, 11},
         {{11, 16, 4, 10, 18, 15, 6, 4, 0, 3, 11, 20}, {1, 2, 3, 4, 10}, 4},
         {{5, 6, 10, 14, 20, 4, 15, 18, 7, 13, 0, 3}, {0, 1, 3, 4, 5, 6, 11}, 6},
         {{0, 13, 10, 18, 11, 18, 14, 7, 10, 1, 2, 10}, {2, 3, 5, 6, 7, 8, 9, 10, 11}, 10},
         {{14, 7, 16, 3, 18, 4, 17, 11, 14, 12, 19, 12}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 4}
     }},
     {{{3, 11, 13}, {18, 17, 1}, {13, 7, 2}}}},
    {42,
     {{
         {{14, 5, 14, 15, 1, 3, 19, 12, 19, 8, 1, 4}, {2, 5, 8}, 2},
         {{8, 4, 11, 11, 0, 1, 2, 16, 20, 7, 17, 11}, {3, 4, 5, 7, 10}, 7},
         {{8, 1, 13, 13, 1, 0, 19, 5, 14, 5, 9, 1}, {0, 1, 4, 5, 8, 9, 11}, 1},
         {{10, 9, 5, 18, 11, 5, 13, 11, 4, 7, 5, 6}, {0, 1, 4, 5, 6, 7, 8, 9, 11}, 9},
         {{9, 3, 4, 0, 15, 16, 15, 10, 20, 16, 12, 12}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 2}
     }},
     {{{20, 19, 0}, {1, 3, 11}, {16, 5, 9}}}},
};

Deal dealNow(Game& game)
{
    Deal deal{};
    for (int i = 0; i < board::cells; ++i)
        deal.pictures[i] = game.answerFor(i);
    const QSet<int> uncovered = game.uncoveredCells();
    deal.uncovered.assign(uncovered.begin(), uncovered.end());
    std::sort(deal.uncovered.begin(), deal.uncovered.end());
    deal.target = game.target();
    return deal;
}

Showcase showcaseNow(Game& game)
{
    const PlayerView view = playerView(game.model());
    return {view.showcase[0], view.showcase[1], view.showcase[2]};
}

}  // namespace

class Deals : public QObject {
    Q_OBJECT

private slots:
    void eachSeedDealsAsRecorded_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(recorded)); ++row)
            QTest::addRow("seed %d", int(recorded[row].seed)) << row;
    }
    void eachSeedDealsAsRecorded()
    {
        QFETCH(int, row);
        const Recorded& expected = recorded[row];
        Game game(expected.seed);
        for (int level = 0; level < board::levels; ++level) {
            game.clock.advance(1000);
            game.startLevel(level);
            const Deal dealt = dealNow(game);
            QVERIFY2(dealt == expected.levels[level], qPrintable(QStringLiteral("level %1").arg(level)));
            game.toQuestion();
            game.click(game.controls().mas2[game.answer()]);
        }
        game.clock.advance(2000 + 850 * 13);
        for (const Showcase& showcase : expected.showcases) {
            game.clock.advance(3000);
            QCOMPARE(showcaseNow(game), showcase);
        }
    }
};

QTEST_MAIN(Deals)
#include "deals.moc"
