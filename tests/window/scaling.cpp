// The design at any size: one factor for the whole window, centred, that
// drawing, clicks, keys and assistive technology all follow; the size the
// window opens at; fullscreen and the zoom keys; Retry keeping them.

#include "access/focus_mark.h"
#include "game.h"
#include "window/stage.h"

#include <QAccessible>
#include <QTest>

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

void key(Game& game, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(game.w().windowHandle(), Qt::Key(k), modifiers);
    Game::settle();
}

}  // namespace

class Scaling : public QObject {
    Q_OBJECT

private slots:
    // Where cell 5 (row 2, column 2), candidate 9 and "Lebel 1" land, and
    // the caption's font, at each size of the window; a click there acts.
    void theDesignAtEachSize_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QRect>("candidate");
        QTest::addColumn<QPoint>("level");
        QTest::addColumn<int>("font");
        QTest::newRow("design") << QSize(814, 663) << 1.0 << QRect(310, 163, 88, 88) << QRect(304, 504, 63, 63)
                                << QPoint(676, 320) << 21;
        QTest::newRow("1.5") << QSize(1221, 995) << 1.5 << QRect(465, 245, 132, 132) << QRect(456, 756, 95, 95)
                             << QPoint(1014, 480) << 32;
        QTest::newRow("wide, centred") << QSize(1628, 663) << 1.0 << QRect(717, 163, 88, 88)
                                       << QRect(711, 504, 63, 63) << QPoint(1083, 320) << 21;
        QTest::newRow("tall, centred") << QSize(814, 1326) << 1.0 << QRect(310, 494, 88, 88)
                                       << QRect(304, 835, 63, 63) << QPoint(676, 651) << 21;
        QTest::newRow("half") << QSize(407, 332) << 0.5 << QRect(155, 82, 44, 44) << QRect(152, 252, 32, 32)
                              << QPoint(338, 160) << 11;
        QTest::newRow("the test screen") << QSize(1280, 1024) << 1.5445 << QRect(490, 252, 136, 136)
                                         << QRect(481, 778, 97, 97) << QPoint(1055, 494) << 32;
    }
    void theDesignAtEachSize()
    {
        QFETCH(QSize, window);
        QFETCH(double, factor);
        QFETCH(QRect, cell);
        QFETCH(QRect, candidate);
        QFETCH(QPoint, level);
        QFETCH(int, font);
        Game game;
        vorlane& w = game.w();
        w.resize(window);
        Game::settle();
        QCOMPARE(w.size(), window);
        QVERIFY(qAbs(Stage::of(w).look().scale.factor - factor) < 1e-4);
        QCOMPARE(w.controls().mas[5]->geometry(), cell);
        QCOMPARE(w.controls().mas2[9]->geometry(), candidate);
        QCOMPARE(w.controls().lev[0]->pos(), level);
        QCOMPARE(w.controls().lev[0]->font().pixelSize(), font);
        // The cover keeps its margin of the cell's outline, the outline as
        // wide as the scale makes a pixel.
        QVERIFY(w.controls().mas[5]->geometry().contains(w.controls().mask[5]->geometry()));
        QVERIFY(w.controls().mask[5]->geometry().left() - cell.left() >= w.controls().mas[5]->borderWidth());
        QCOMPARE(w.controls().mas[5]->borderWidth(), std::max(1, qRound(factor)));

        // Clicks at those places act: the level starts, the candidate is picked.
        game.clickAt(level + QPoint(qRound(20 * factor), qRound(10 * factor)));
        QVERIFY(w.controls().lev[0]->isHidden());
        game.toQuestion();
        game.clickAt(candidate.center());
        QCOMPARE(w.model().Text4(), 9);
    }

    // At 1.5 and fullscreen, a click and a key reach the right control,
    // the focus mark rings it where it is drawn, and assistive technology
    // is told each control's place and size as drawn.
    void clickKeyAndExtentsScaled_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("1.5") << false;
        QTest::newRow("fullscreen") << true;
    }
    void clickKeyAndExtentsScaled()
    {
        QFETCH(bool, fullScreen);
        Game game;
        vorlane& w = game.w();
        if (fullScreen) {
            key(game, Qt::Key_F11);
            QTRY_VERIFY(w.isFullScreen());
            QTRY_COMPARE(w.size(), w.screen()->geometry().size());
        } else {
            w.resize(1221, 995);
            Game::settle();
        }
        const double factor = Stage::of(w).look().scale.factor;
        QVERIFY(factor > 1.4);

        // A key: Enter on the focused "Lebel 1" starts it; the arrows and
        // Enter pick the answer.
        QCOMPARE(w.focusWidget(), w.controls().lev[0]);
        key(game, Qt::Key_Return);
        QVERIFY(w.controls().lev[0]->isHidden());
        game.toQuestion();
        for (QWidget* control :
             std::initializer_list<QWidget*>{w.controls().lev[1], w.controls().ate, w.controls().oyo, w.controls().retr,
                                             w.controls().mas[5], w.controls().mas2[9]}) {
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(control);
            QVERIFY(told);
            QCOMPARE(told->rect(), QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));
        }
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(game.access().cell(5));
        QCOMPARE(cell->rect(), QRect(w.controls().mas[5]->mapToGlobal(QPoint(0, 0)), w.controls().mas[5]->size()));
        QVERIFY(w.controls().mas[5]->width() >= qRound(88 * factor) - 1);
        QCOMPARE(w.focusWidget(), w.controls().mas2[0]);
        QCOMPARE(game.access().mark().geometry().center(), w.controls().mas2[0]->geometry().center());
        QVERIFY(game.access().mark().geometry().contains(w.controls().mas2[0]->geometry()));
        key(game, Qt::Key_Right);
        QCOMPARE(w.focusWidget(), w.controls().mas2[1]);
        // A click where candidate 2 is drawn picks it.
        game.clickAt(w.controls().mas2[2]->geometry().center());
        QCOMPARE(w.model().Text4(), 2);
    }

    // The factor the window opens at on a screen's available area, with
    // room for the title bar: the design's size where it fits.
    void openingFactor_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<double>("factor");
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 1.0;
        QTest::newRow("1280 x 720, no panel") << QRect(0, 0, 1280, 720) << 1.0;
        QTest::newRow("1280 x 720, a 32 px panel") << QRect(0, 32, 1280, 688) << 648.0 / 663;
        QTest::newRow("1024 x 600") << QRect(0, 0, 1024, 600) << 560.0 / 663;
        QTest::newRow("narrow") << QRect(0, 0, 700, 1000) << 700.0 / 814;
        QTest::newRow("tiny: half the design") << QRect(0, 0, 320, 240) << 0.5;
    }
    void openingFactor()
    {
        QFETCH(QRect, available);
        QFETCH(double, factor);
        QVERIFY2(qAbs(Stage::openingFactor(available) - factor) < 1e-9,
                 qPrintable(QString::number(Stage::openingFactor(available))));
    }

    void zoomSteps_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("design") << 1.0 << 2.2 << 1.25 << 0.75;
        QTest::newRow("between steps") << 0.9 << 2.2 << 1.0 << 0.75;
        QTest::newRow("near the screen's largest") << 1.5 << 1.6 << 1.6 << 1.25;
        QTest::newRow("at the screen's largest") << 1.6 << 1.6 << 1.6 << 1.5;
        QTest::newRow("at half") << 0.5 << 2.2 << 0.75 << 0.5;
        QTest::newRow("at the last step") << 4.0 << 9.0 << 4.0 << 3.0;
    }
    void zoomSteps()
    {
        QFETCH(double, from);
        QFETCH(double, largest);
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(Stage::stepAfter(from, largest), in);
        QCOMPARE(Stage::stepBefore(from), out);
    }

    // Every key that zooms, from the design's size; Ctrl+0 back to it.
    void zoomKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QSize>("size");
        const QSize larger(1018, 829), smaller(611, 497);
        QTest::newRow("Ctrl+plus") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ControlModifier) << larger;
        QTest::newRow("Ctrl+Shift+= (plus on a US keyboard)")
            << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << larger;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << Qt::KeyboardModifiers(Qt::ControlModifier) << larger;
        QTest::newRow("Ctrl+keypad plus")
            << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier) << larger;
        QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::ControlModifier) << smaller;
        QTest::newRow("Ctrl+keypad minus")
            << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier) << smaller;
        QTest::newRow("plus alone") << int(Qt::Key_Plus) << Qt::KeyboardModifiers() << QSize(814, 663);
    }
    void zoomKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QSize, size);
        Game game;
        const QPoint centre = game.w().geometry().center();
        ::key(game, key, modifiers);
        QTRY_COMPARE(game.w().size(), size);
        QVERIFY((game.w().geometry().center() - centre).manhattanLength() <= 2);
        // The focus mark, shown since the key, rings "Lebel 1" where it now is.
        QVERIFY(game.access().mark().isVisible());
        QCOMPARE(game.access().mark().geometry().center(), game.controls().lev[0]->geometry().center());
        ::key(game, Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(game.w().size(), QSize(814, 663));
    }

    // Retry's fresh window takes the size, place, fullscreen and contrast
    // of the window it replaces.
    void retryKeepsTheWindowsShape_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("1.5") << false;
        QTest::newRow("fullscreen") << true;
    }
    void retryKeepsTheWindowsShape()
    {
        QFETCH(bool, fullScreen);
        Game game;
        game.w().setGeometry(QRect(40, 50, 1221, 995));
        key(game, Qt::Key_H, Qt::ControlModifier);
        if (fullScreen)
            key(game, Qt::Key_F11);
        QTRY_COMPARE(game.w().isFullScreen(), fullScreen);
        const QRect before = game.w().geometry();
        vorlane* old = game.window();
        game.click(game.controls().retr);
        Game::settle();
        QVERIFY(game.window() != old);
        QTRY_COMPARE(game.w().isFullScreen(), fullScreen);
        QCOMPARE(game.w().geometry(), before);
        QVERIFY(Stage::of(game.w()).highContrast());
        QCOMPARE(game.controls().mas[5]->geometry(), Stage::of(game.w()).look().scale.rect(QRect(310, 163, 88, 88)));
        if (fullScreen) {
            key(game, Qt::Key_F11);
            QTRY_COMPARE(game.w().geometry(), QRect(40, 50, 1221, 995));
        }
    }
};

QTEST_MAIN(Scaling)
#include "scaling.moc"
