// Playing with the keyboard alone: Tab, the arrow keys, Enter and Space,
// the focus that follows the player, and the focus mark.

#include "game.h"
#include "access/focus_chain.h"
#include "access/focus_mark.h"

#include <QAccessible>
#include <QTest>

namespace {

const std::string hit = R"(play "atari.mp3")", miss = R"(play "hazure.mp3")", music = R"(play "endb.mid")";

void press(Game& game, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(game.w().windowHandle(), key, modifiers);
}

QWidget* focused(Game& game)
{
    return game.w().focusWidget();
}

// From the focused candidate to the wanted one with the arrow keys.
void arrowTo(Game& game, int candidate)
{
    vorlane& w = game.w();
    const auto at = [&w](QWidget* widget) {
        for (int j = 0; j < design::board::candidates; ++j)
            if (w.controls().mas2[j] == widget)
                return j;
        return -1;
    };
    int from = at(focused(game));
    QVERIFY(from >= 0);
    while (from / 7 < candidate / 7) press(game, Qt::Key_Down), from = at(focused(game));
    while (from / 7 > candidate / 7) press(game, Qt::Key_Up), from = at(focused(game));
    while (from % 7 < candidate % 7) press(game, Qt::Key_Right), from = at(focused(game));
    while (from % 7 > candidate % 7) press(game, Qt::Key_Left), from = at(focused(game));
    QCOMPARE(focused(game), w.controls().mas2[candidate]);
}

QString nameOf(QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : widget->metaObject()->className();
}

}  // namespace

class Keyboard : public QObject {
    Q_OBJECT

private slots:
    // Five levels and the finale, then Retry and a miss in the fresh window,
    // with nothing but keys.
    void aWholeRunWithKeysOnly()
    {
        Game game;
        QCOMPARE(focused(game), game.controls().lev[0]);
        for (int level = 0; level < design::board::levels; ++level) {
            vorlane& w = game.w();
            QCOMPARE(focused(game), w.controls().lev[level]);
            press(game, level % 2 ? Qt::Key_Return : Qt::Key_Space);
            QVERIFY(w.controls().lev[level]->isHidden());
            const int uncovered[] = {3, 5, 7, 9, 12};
            QCOMPARE(game.uncoveredCells().size(), uncovered[level]);
            QVERIFY(!w.focusWidget());  // nothing to press while memorizing

            game.toQuestion();
            QCOMPARE(focused(game), w.controls().mas2[0]);
            arrowTo(game, game.answer());
            press(game, level % 2 ? Qt::Key_Space : Qt::Key_Enter);
            QCOMPARE(game.sound.commands.back(), hit);
            QVERIFY(!w.controls().mas2[0]->isEnabled());
            if (level + 1 < design::board::levels) {
                QVERIFY(w.controls().lev[level + 1]->isEnabled());
            }
        }
        QCOMPARE(focused(game), game.controls().retr);
        game.clock.advance(2000 + 850 * 13);
        QCOMPARE(game.controls().mask[0]->caption(), QStringLiteral("地"));
        QCOMPARE(game.sound.count(music), 1);
        QCOMPARE(focused(game), game.controls().retr);
        QVERIFY(game.access().mark().isVisible());

        // Retry by key: a fresh window that answers the keyboard at once.
        vorlane* old = game.window();
        press(game, Qt::Key_Space);
        QVERIFY(game.window() != old);
        Game::settle();
        QVERIFY(differencesFromFresh(game.w()).isEmpty());
        QCOMPARE(focused(game), game.controls().lev[0]);
        QVERIFY(game.access().mark().keyboardUsed());
        QVERIFY(game.access().mark().isVisible());
        QCOMPARE(game.access().mark().ringed(), game.controls().lev[0]);

        press(game, Qt::Key_Return);
        game.toQuestion();
        arrowTo(game, game.wrongAnswer());
        // Enter held down: the repeats do not go on to press Retry, where
        // the focus has gone.
        vorlane* before = game.window();
        QTest::simulateEvent(game.w().windowHandle(), true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
        QCOMPARE(game.sound.commands.back(), miss);
        QCOMPARE(focused(game), game.controls().retr);
        for (int repeat = 0; repeat < 3; ++repeat)
            QTest::simulateEvent(game.w().windowHandle(), true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QTest::simulateEvent(game.w().windowHandle(), false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
        QCOMPARE(game.window(), before);
        press(game, Qt::Key_Return);
        QVERIFY(game.window() != before);
    }

    // In every phase: where the focus lands, what Tab and Shift+Tab visit,
    // and that only a control a click would act on ever takes the focus or
    // is told to assistive technology as focusable and enabled.
    void whatTakesTheFocus_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("lands");
        QTest::addColumn<QStringList>("tabStops");
        const QStringList links{QStringLiteral("およみください"), QStringLiteral("ホームページ"), QStringLiteral("リトライ")};
        QStringList candidates;
        for (int j = 0; j < 21; ++j)
            candidates << QStringLiteral("candidate %1").arg(j);
        QTest::newRow("fresh") << int(Game::Phase::Idle) << "Lebel 1" << links + QStringList{"Lebel 1"};
        QTest::newRow("memorize") << int(Game::Phase::Memorize) << "nothing" << links;
        QTest::newRow("question") << int(Game::Phase::Question) << "candidate 0" << links + candidates;
        QTest::newRow("right answer") << int(Game::Phase::Right) << "Lebel 2" << links + QStringList{"Lebel 2"};
        QTest::newRow("wrong answer") << int(Game::Phase::Wrong) << "リトライ" << links;
        QTest::newRow("finale message") << int(Game::Phase::Message) << "リトライ" << links;
        QTest::newRow("finale slogan") << int(Game::Phase::Slogan) << "リトライ" << links;
    }
    void whatTakesTheFocus()
    {
        QFETCH(int, phase);
        QFETCH(QString, lands);
        QFETCH(QStringList, tabStops);
        Game game;
        game.playTo(Game::Phase(phase));
        vorlane& w = game.w();
        const auto label = [&w](QWidget* widget) {
            for (int j = 0; j < design::board::candidates; ++j)
                if (w.controls().mas2[j] == widget)
                    return QStringLiteral("candidate %1").arg(j);
            return nameOf(widget);
        };
        QCOMPARE(label(focused(game)), lands);
        QVERIFY2(game.access().mark().isHidden(), "no mark before a key is pressed");

        for (QWidget* control : game.access().focusChain().readingOrder()) {
            const QAccessible::State state = QAccessible::queryAccessibleInterface(control)->state();
            const bool acts = !control->isHidden() && control->isEnabled();
            QCOMPARE(bool(state.focusable), acts);
            QCOMPARE(bool(state.disabled), !acts);
        }

        for (bool forward : {true, false}) {
            QStringList visited;
            for (int n = 0; n < tabStops.size() * 2; ++n) {
                press(game, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
                QWidget* now = focused(game);
                QVERIFY(now);
                QVERIFY2(w.canAct(now), qPrintable(label(now)));
                QVERIFY(game.access().mark().isVisible());
                QCOMPARE(game.access().mark().ringed(), now);
                if (!visited.contains(label(now)))
                    visited << label(now);
            }
            QStringList expected = tabStops;
            if (!forward)
                std::reverse(expected.begin(), expected.end());
            // One full round each way, starting from wherever the focus was.
            QCOMPARE(QSet<QString>(visited.begin(), visited.end()), QSet<QString>(expected.begin(), expected.end()));
            const qsizetype start = expected.indexOf(visited.first());
            QStringList rotated = expected.mid(start) + expected.mid(0, start);
            QCOMPARE(visited, rotated);
        }
    }

    // Enter, keypad Enter and Space press the focused control; with Ctrl,
    // Alt or Shift held they do not. F1 presses the read-me link instead,
    // wherever the focus is, and the focus stays.
    void whichKeysPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("presses");
        QTest::addColumn<bool>("opensReadMe");
        const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Return, "Enter"}, {Qt::Key_Enter, "keypad Enter"}, {Qt::Key_Space, "Space"}};
        const std::pair<Qt::KeyboardModifier, const char*> held[] = {
            {Qt::ControlModifier, "Ctrl"}, {Qt::AltModifier, "Alt"}, {Qt::ShiftModifier, "Shift"}};
        for (auto [key, name] : keys) {
            const Qt::KeyboardModifiers plain = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            QTest::addRow("%s", name) << int(key) << int(plain) << true << false;
            for (auto [modifier, modifierName] : held)
                QTest::addRow("%s+%s", modifierName, name) << int(key) << int(plain | modifier) << false << false;
        }
        QTest::addRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << false << true;
    }
    void whichKeysPress()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, presses);
        QFETCH(bool, opensReadMe);
        Game game;
        QCOMPARE(focused(game), game.controls().lev[0]);
        press(game, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(game.controls().lev[0]->isHidden(), presses);  // the level started
        // As the link's press: its handler opens the read-me beside the program.
        QCOMPARE(game.shell.opened.size(), size_t(opensReadMe));
        if (opensReadMe) {
            QCOMPARE(game.shell.opened[0].file, game.w().model().Text1());
            QVERIFY(game.w().model().Text1().endsWith(QStringLiteral("/お読みくださいvorlane.txt")));
            QCOMPARE(focused(game), game.controls().lev[0]);
        }
    }

    // The arrow keys keep to the 7 x 3 strip: they stop at its edges.
    void arrowsMoveByRowAndColumn()
    {
        Game game;
        game.playTo(Game::Phase::Question);
        vorlane& w = game.w();
        const struct {
            Qt::Key key;
            int from, to;
        } moves[] = {{Qt::Key_Right, 0, 1}, {Qt::Key_Down, 1, 8}, {Qt::Key_Down, 8, 15},
                     {Qt::Key_Down, 15, 15}, {Qt::Key_Left, 15, 14}, {Qt::Key_Up, 14, 7},
                     {Qt::Key_Left, 7, 7}, {Qt::Key_Up, 7, 0}, {Qt::Key_Up, 0, 0}};
        for (const auto& move : moves) {
            w.controls().mas2[move.from]->setFocus();
            press(game, move.key);
            QCOMPARE(focused(game), w.controls().mas2[move.to]);
        }
        w.controls().mas2[6]->setFocus();
        press(game, Qt::Key_Right);
        QCOMPARE(focused(game), w.controls().mas2[6]);
    }

    // Pressing the answer moves the focus once, straight to the next level
    // label: the candidates disabled one after another do not pass it along.
    void aPressMovesTheFocusOnce()
    {
        Game game;
        game.playTo(Game::Phase::Question);
        vorlane& w = game.w();
        struct Counter : QObject {
            QList<QObject*> focused;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::FocusIn)
                    focused << watched;
                return false;
            }
        } counter;
        for (QWidget* control : game.access().focusChain().readingOrder())
            control->installEventFilter(&counter);
        arrowTo(game, game.answer());
        counter.focused.clear();
        press(game, Qt::Key_Return);
        QCOMPARE(counter.focused, QList<QObject*>{w.controls().lev[1]});

        counter.focused.clear();
        press(game, Qt::Key_Tab, Qt::ShiftModifier);  // to Retry
        press(game, Qt::Key_Tab, Qt::ShiftModifier);  // to the home-page link
        QCOMPARE(focused(game), w.controls().hp);
        counter.focused.clear();
        press(game, Qt::Key_Space);  // opens the page, and the focus stays
        QCOMPARE(game.shell.opened.size(), size_t(1));
        QCOMPARE(focused(game), w.controls().hp);
        QCOMPARE(counter.focused, QList<QObject*>{w.controls().hp});
    }

    // A mouse player's game never shows the mark, and a click moves no focus
    // that a key would have to undo.
    void aMousePlayerSeesNoMark()
    {
        Game game;
        game.winAllLevels();
        game.clock.advance(2000 + 850 * 13 + 3000);
        QVERIFY(game.access().mark().isHidden());
        QVERIFY(!game.access().mark().keyboardUsed());
        game.click(game.controls().retr);
        Game::settle();
        QVERIFY(game.access().mark().isHidden());
    }
};

QTEST_MAIN(Keyboard)
#include "keyboard.moc"
