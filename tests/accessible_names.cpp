// What assistive technology reads of the window in each phase: roles,
// names, states, and the press action that plays as a click does.

#include "game.h"
#include "window/accessible_controls.h"
#include "window/subjects.h"

#include <QAccessible>
#include <QTest>

namespace {

QAccessibleInterface* read(QWidget* widget)
{
    // The interface belongs to Qt's accessibility cache, so callers use it and never delete it.
    return QAccessible::queryAccessibleInterface(widget);
}

QString name(QWidget* widget)
{
    return read(widget)->text(QAccessible::Name);
}

// Presses through the action interface, as a screen reader does, with no mouse or key event sent.
// The press action has to be listed even for a disabled control, because aLevelReadAloud presses
// one to see that nothing happens. A failed QVERIFY here leaves only this helper, and the calling
// test goes on.
void pressAccessibly(QWidget* widget)
{
    QAccessibleActionInterface* actions = read(widget)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

// Each test builds its own Game, so queued random picks, the clock and recorded sounds do not
// carry over from one test to the next.
class AccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void theWindowAndItsControls()
    {
        Game game;
        vorlane& w = game.w();
        QAccessibleInterface* window = read(&w);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("vorlane"));
        // 46 children in all; a control added to the window or taken from it changes this sum.
        QCOMPARE(window->childCount(), 4 + 12 + 5 + 1 + 21 + 3);
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(QString::number(i)));
            QVERIFY(child->role() != QAccessible::Client && child->role() != QAccessible::NoRole);
            // Child to parent and child to index must agree with index to child, or a reader
            // walking the tree would lose its place.
            QCOMPARE(child->parent()->object(), &w);
            QCOMPARE(window->indexOfChild(child), i);
        }
        // Cell names count rows and columns from 1, four cells to a row: mas[6] is row 6 / 4 + 1 =
        // 2, column 6 % 4 + 1 = 3.
        const struct {
            QWidget* control;
            QAccessible::Role role;
            QString name;
        } controls[] = {
            {w.oyo, QAccessible::Link, QStringLiteral("お読みください")},
            {w.hp, QAccessible::Link, QStringLiteral("ホームページ")},
            {w.retr, QAccessible::Link, QStringLiteral("リトライ")},
            {w.lev[0], QAccessible::Button, QStringLiteral("Lebel 1")},
            {w.lev[4], QAccessible::Button, QStringLiteral("Lebel Sp")},
            {w.Label1, QAccessible::StaticText, QStringLiteral("Vorlane")},
            {w.ate, QAccessible::StaticText, QStringLiteral("点滅している環境イラストを当ててください")},
            {w.mas2[0], QAccessible::Button, QStringLiteral("溶ける氷の上のシロクマ")},
            {w.mas[6], QAccessible::Graphic, QStringLiteral("2行3列 伏せてある")},
            {w.mas3[1], QAccessible::Graphic, QStringLiteral("絵なし")},
        };
        for (const auto& c : controls) {
            QCOMPARE(read(c.control)->role(), c.role);
            QCOMPARE(name(c.control), c.name);
        }
        // Equal names collapse in the set, so its size reaches candidateCount only if no two
        // candidates are named alike.
        QSet<QString> subjects;
        for (PictureBox* candidate : w.mas2)
            subjects.insert(name(candidate));
        QCOMPARE(subjects.size(), vorlane::candidateCount);
        QVERIFY(read(w.lev[0])->state().focusable && !read(w.lev[0])->state().disabled);
        QVERIFY(read(w.lev[1])->state().disabled);
        QVERIFY(read(w.mas2[0])->state().disabled);  // hidden: a click would not act
    }

    // "Lebel 1" dealt so that cells 0 and 1 hold illustration 5 and cell 2
    // illustration 9; cells 0 (the target), 1 and 2 are uncovered.
    void aLevelReadAloud()
    {
        Game game;
        // The picks are queued before the press that deals the level: first twelve pictures, one
        // for each cell, then the cells to uncover.
        for (int picture : {5, 5, 9, 0, 1, 2, 3, 4, 6, 7, 8, 10})
            game.random.pick(picture, 21);
        for (int cell : {0, 1, 2})
            game.random.pick(cell, 12);
        vorlane& w = game.w();
        pressAccessibly(w.lev[0]);
        QCOMPARE(name(w.mas[0]), QStringLiteral("1行1列 ") + subjects::illustration[5]);
        QCOMPARE(name(w.mas[2]), QStringLiteral("1行3列 ") + subjects::illustration[9]);
        QCOMPARE(name(w.mas[3]), QStringLiteral("1行4列 伏せてある"));
        // Candidate j is named after illustration j, so mas2[5] is the right answer for a target
        // holding illustration 5.
        QCOMPARE(name(w.mas2[5]), subjects::illustration[5]);

        game.toQuestion();
        QCOMPARE(name(w.mas[0]), QStringLiteral("1行1列 伏せてある 点滅中"));
        QVERIFY(read(w.mas[0])->state().animated);
        QVERIFY(!read(w.mas[0])->state().invisible);  // its cover shows, though its picture box is hidden
        // Cell 1 holds the same illustration as the target, yet only the target is told as
        // blinking.
        QCOMPARE(name(w.mas[1]), QStringLiteral("1行2列 伏せてある"));
        QVERIFY(!read(w.mas[1])->state().animated);
        QVERIFY(!read(w.mas2[5])->state().disabled);

        pressAccessibly(w.mas2[5]);
        QCOMPARE(game.sound.commands.back(), std::string(R"(play "atari.mp3")"));
        QCOMPARE(name(w.ate), QStringLiteral("当りです。次のレベルをプレイできます"));
        // The end offset is exclusive: 0 to 3 gives the first three characters.
        QCOMPARE(read(w.ate)->textInterface()->text(0, 3), QStringLiteral("当りで"));
        QCOMPARE(name(w.mas[0]), QStringLiteral("1行1列 ") + subjects::illustration[5]);
        QVERIFY(!read(w.mas[0])->state().animated);
        QVERIFY(read(w.mas2[5])->state().disabled);
        QVERIFY(!read(w.lev[1])->state().disabled);

        pressAccessibly(w.mas2[9]);  // disabled: nothing happens
        // The one command is the hit sound from the right answer; a press that acted on the wrong
        // candidate 9 would show up as a second.
        QCOMPARE(game.sound.commands.size(), size_t(1));
    }

    void theFinaleReadAloud()
    {
        Game game;
        game.winAllLevels();
        vorlane& w = game.w();
        // Three steps of 850 after the first 2000 have turned three cells, so the fourth is still
        // read as covered.
        game.clock.advance(2000 + 850 * 3);
        QCOMPARE(name(w.mas[0]) + name(w.mas[1]) + name(w.mas[2]), QStringLiteral("おめで"));
        QCOMPARE(name(w.mas[3]), QStringLiteral("1行4列 伏せてある"));
        // The clock now stands at 2000 + 850 * 13 + 3000 = 16050, when all twelve cells carry the
        // slogan.
        game.clock.advance(850 * 10 + 3000);
        QString slogan;
        for (PictureBox* cell : w.mas)
            slogan += name(cell);
        QCOMPARE(slogan, QStringLiteral("地球環境のことを考えよう"));
        for (PictureBox* showcase : w.mas3) {
            // A showcase is matched to its candidate by the address of the Picture, not by its
            // content, so both must point to the same object. The search relies on such a
            // candidate existing.
            const Picture* shown = showcase->picture();
            QVERIFY(shown);
            int j = 0;
            while (w.mas2[j]->picture() != shown)
                ++j;
            QCOMPARE(name(showcase), subjects::illustration[j]);
        }

        // Retry replaces the window, so w must not be used after the press; later checks ask
        // game.w() again.
        vorlane* old = game.window();
        pressAccessibly(w.retr);
        QVERIFY(game.window() != old);
        Game::settle();
        QVERIFY(differencesFromFresh(game.w()).isEmpty());
    }
};

QTEST_MAIN(AccessibleNames)
#include "accessible_names.moc"
