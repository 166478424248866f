// Memory follows what is on the screen: after a storm of large window
// sizes, back at the design's size (Ctrl+0) the game holds within a few
// megabytes of what it held before the storm. A test of its own, so that
// nothing else it does weighs on the figures.

#include "game.h"
#include "window/stage.h"

#include <QFile>
#include <QTest>
#include <random>

namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Drawn whole at the window's size, every picture it shows included.
void draw(Game& game)
{
    Game::settle();
    QVERIFY(!game.w().grab().isNull());
}

}  // namespace

class MemoryAfterSizes : public QObject {
    Q_OBJECT

private slots:
    void backWithinAFewMegabytesOfAFreshStart()
    {
        Game game;
        game.startLevel(0);
        game.toQuestion();
        // Warmed as a fresh start is: drawn at the design's size, twice.
        draw(game);
        QTest::keyClick(game.w().windowHandle(), Qt::Key_0, Qt::ControlModifier);
        draw(game);
        const long fresh = residentKilobytes();
        QVERIFY(fresh > 0);
        std::mt19937 dice(43);
        std::uniform_int_distribution<int> side(2000, 10000);
        for (int round = 0; round < 4; ++round) {
            for (int i = 0; i < 15; ++i) {
                game.w().resize(side(dice), side(dice));
                draw(game);
            }
            QTest::keyClick(game.w().windowHandle(), Qt::Key_0, Qt::ControlModifier);
            draw(game);
        }
        QCOMPARE(game.w().size(), QSize(814, 663));
        // What was freed goes back to the system shortly after: waited for.
        QTRY_VERIFY2_WITH_TIMEOUT(residentKilobytes() - fresh < boundKilobytes,
                                  qPrintable(QStringLiteral("%1 kB more than fresh").arg(residentKilobytes() - fresh)),
                                  20000);
        qInfo("resident: %ld kB fresh, %ld kB after the storm", fresh, residentKilobytes());
    }

private:
    static constexpr long boundKilobytes = 8 * 1024;
};

QTEST_MAIN(MemoryAfterSizes)
#include "memory_after_sizes.moc"
