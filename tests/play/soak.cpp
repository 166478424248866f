// A player bot: plays many levels in virtual time with right and wrong
// answers at random, presses Retry at random moments of every phase, closes
// and reopens the window, and checks the rules of the game after every
// event. Levels to play: VORLANE_SOAK_LEVELS (default 2000). Prints the
// memory growth over 1000 Retries at the end.

#include "game.h"

#include <QFile>
#include <QTest>
#include <random>

namespace {

// Runs a long random session and a memory measurement against the game in virtual time. One seeded
// generator decides every move; after an event, check() asks broken() for a violated rule and
// fails with its text, an empty string meaning none. Each pass of the session either presses Retry
// or reopens the window, or starts the one open level and plays it as far as the dice allow. The
// memory test compares resident size before and after 1000 Retries.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // From "VmRSS:   51200 kB", mid(6) drops the six-character label, trimmed() the blanks, and
    // the first word left is 51200.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

int levelsToPlay()
{
    // An unset or non-numeric variable reads as 0, so it falls back to 2000, as a negative one
    // does.
    const int fromEnv = qEnvironmentVariableIntValue("VORLANE_SOAK_LEVELS");
    return fromEnv > 0 ? fromEnv : 2000;
}

// Indexed by level: level 0 shows 3 cells and so keeps 9 covered, level 4 shows all 12.
const int cellsUncovered[] = {3, 5, 7, 9, 12};

}  // namespace

class Soak : public QObject {
    Q_OBJECT

private:
    // The fixed seed repeats the same draws on each run, so a failure can be replayed with the
    // same level count; adding or removing one draw shifts all that follow.
    std::mt19937 dice{20261213};
    bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(dice) < p; }
    int upTo(int n) { return std::uniform_int_distribution<>(0, n - 1)(dice); }

    // The rules that hold after every event, whatever the phase.
    static QString broken(const vorlane& w)
    {
        int open = 0;
        for (const Label* label : w.controls().lev)
            open += label->isVisible() && label->isEnabled();
        if (open > 1)
            return QStringLiteral("%1 level labels can be clicked").arg(open);
        const bool memorize = w.model().maskT().isRunning(), question = w.model().maskT2().isRunning();
        const bool finale = w.model().endT1().isRunning() || w.model().endT2().isRunning() || w.model().endT3().isRunning() || w.model().endT4().isRunning();
        // The four finale timers count as one phase, because endT3 and endT4 run together. A sum
        // of 0 is allowed, as in a fresh window.
        if (int(memorize) + int(question) + int(finale) > 1)
            return QStringLiteral("timers of two phases run");
        int covered = 0, candidatesShown = 0, candidatesEnabled = 0;
        for (const Label* cover : w.controls().mask)
            covered += cover->isVisible();
        for (const PictureBox* c : w.controls().mas2) {
            candidatesShown += c->isVisible();
            candidatesEnabled += c->isVisible() && c->isEnabled();
        }
        if (memorize) {
            const int L = w.model().Text2();
            if (12 - covered != cellsUncovered[L])
                return QStringLiteral("memorize shows %1 cells at level %2").arg(12 - covered).arg(L);
            if (candidatesShown || w.controls().ate->isVisible())
                return QStringLiteral("memorize shows candidates or the prompt");
        }
        if (question) {
            // All twelve covers must count as visible at any point of the blinking, so the
            // target's cover cannot blink by being hidden.
            if (covered != 12 || candidatesEnabled != 21 || !w.controls().ate->isVisible()
                || w.controls().mas[w.model().Text3()]->isVisible())
                return QStringLiteral("question state incomplete");
        } else if (candidatesEnabled && !memorize) {
            return QStringLiteral("candidates can be clicked outside the question");
        }
        if (w.model().endT3().isRunning() != w.model().endT4().isRunning())
            return QStringLiteral("slogan timers apart");
        if ((w.model().endT3().isRunning() && w.model().endCnt() != 13) || w.model().endCnt() < 0 || w.model().endCnt() > 13)
            return QStringLiteral("endCnt %1").arg(w.model().endCnt());
        return {};
    }

    void check(Game& game, const char* after)
    {
        const QString fault = broken(game.w());
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("after %1: %2").arg(QLatin1String(after), fault)));
    }

private slots:
    void theRulesHoldThroughARandomSession()
    {
        const int levels = levelsToPlay();
        auto game = std::make_unique<Game>(7);
        int played = 0, rights = 0, wrongs = 0, retries = 0, reopenings = 0, finales = 0;
        while (played < levels) {
            // Fetched anew on each pass, because Retry and reopening replace the window and an
            // older reference would dangle.
            vorlane& w = game->w();
            int open = -1;
            for (int k = 0; k < 5; ++k)
                if (w.controls().lev[k]->isVisible() && w.controls().lev[k]->isEnabled())
                    open = k;
            // A level left midway, a miss or a finale leaves no label open, so the next pass lands
            // here.
            if (open < 0 || chance(0.02)) {
                // Nothing to play, or a whim: Retry, or now and then close and reopen.
                if (chance(0.1)) {
                    w.close();
                    Game::settle();
                    game = std::make_unique<Game>(dice());
                    ++reopenings;
                } else {
                    game->click(w.controls().retr);
                    Game::settle();
                    ++retries;
                    const QStringList faults = differencesFromFresh(game->w());
                    if (!faults.isEmpty())
                        QFAIL(qPrintable(faults.join(", ")));
                }
                QCOMPARE(game->clock.runningTimers(), 0);
                continue;
            }
            game->startLevel(open);
            ++played;
            check(*game, "a level click");
            if (chance(0.05)) {
                game->clock.advance(upTo(5000));
                check(*game, "time in memorize");
                continue;  // Retry in memorize comes next
            }
            game->toQuestion();
            check(*game, "the question");
            game->clock.advance(upTo(3000));
            check(*game, "blinking");
            if (chance(0.03))
                continue;  // Retry in the question
            // Four wins at 0.8 and the last at 0.5 give 0.8^4 * 0.5, about one finale in five
            // attempts, before random Retries and abandoned levels lower it.
            const bool right = chance(open == 4 ? 0.5 : 0.8);
            game->click(game->controls().mas2[right ? game->answer() : game->wrongAnswer()]);
            check(*game, "a pick");
            const QString caption = game->controls().ate->caption();
            // A caption starting with はずれ means a miss, so equality is the contradiction: true and
            // true is a right pick judged wrong. The test relies on the Japanese texts.
            if (caption.startsWith(QStringLiteral("はずれ")) == right)
                QFAIL(qPrintable(QStringLiteral("verdict %1 after a %2 pick").arg(caption, right ? "right" : "wrong")));
            right ? ++rights : ++wrongs;
            if (right && open == 4) {
                ++finales;
                // Walk into the finale and stop at a random moment of it.
                const int until = upTo(2000 + 850 * 13 + 10000);
                // until lies between 0 and 23049: the slogan comes at 13050, the rest is its
                // blinking. Steps of 425, half of a character's 850, also check between ticks.
                for (int t = 0; t < until; t += 425) {
                    game->clock.advance(425);
                    check(*game, "a finale tick");
                }
            }
        }
        qInfo("played %d levels: %d right, %d wrong, %d finales, %d retries, %d reopenings",
              played, rights, wrongs, finales, retries, reopenings);
        // Shows that the session reached each kind of outcome; a very small level count may bring
        // no finale and fail here.
        QVERIFY(rights > 0 && wrongs > 0 && finales > 0 && retries > 0 && reopenings > 0);
    }

    void memoryStaysFlatAcrossRetries()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps freed memory in quarantine; measured in a plain build");
#endif
        Game game;
        const auto retry = [&game] {
            game.startLevel(0);
            game.toQuestion();
            game.click(game.controls().retr);
            Game::settle();
        };
        // The first 100 rounds fill caches and allocator pools, keeping that one-off cost out of
        // the growth.
        for (int i = 0; i < 100; ++i)
            retry();
        const long before = residentKilobytes();
        for (int i = 0; i < 1000; ++i)
            retry();
        const long after = residentKilobytes();
        qInfo("resident memory after 100 Retries: %ld kB, after 1100: %ld kB, growth %ld kB", before, after, after - before);
        // A window left behind by each Retry would add megabytes here.
        QVERIFY2(after - before < 2048, qPrintable(QString::number(after - before)));
    }
};

QTEST_MAIN(Soak)
#include "soak.moc"
