// The fresh window, control by control, against its design.

#include "game.h"
#include "window/design.h"

#include <QTest>

namespace {

// Turns a rectangle in the design's units into pixels, at 15 units to the pixel. The four values
// are rounded separately, so a size doesn't depend on where the rectangle lies: 1320 gives 88
// wherever it is used.
QRect px(int left, int top, int width, int height)
{
    // The division must be by 15.0: with integers the fraction would be lost before qRound saw it.
    // 4645 / 15.0 is 309.67 and becomes 310, where integer division would give 309. No whole
    // number over 15 ends in exactly one half, so ties don't arise.
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0));
}

}  // namespace

// Qt Test runs the private slots as tests, except those ending in _data, which fill the table for
// the test of the same name; that test then runs once per row. Each test builds its own Game, so
// what it clicks or shows can't reach another; candidatesAndShowcase alone shares one between its
// rows, and so must only read it.
class WindowInventory : public QObject {
    Q_OBJECT

private slots:
    // It opens at the design's size on a screen that holds it; it can be
    // resized (down to half the design) and maximised.
    void theWindowOpensAt814By663AndCanBeResizedAndMaximised()
    {
        Game game;
        vorlane& w = game.w();
        QCOMPARE(w.windowTitle(), QStringLiteral("vorlane"));
        QCOMPARE(w.size(), QSize(814, 663));
        // Half of 814 x 663 is 407 x 331.5, and the odd height is rounded up.
        QCOMPARE(w.minimumSize(), QSize(407, 332));
        // QWIDGETSIZE_MAX is Qt's value for a widget with no upper limit, so a fixed or capped
        // size fails here.
        QVERIFY(w.maximumWidth() >= QWIDGETSIZE_MAX && w.maximumHeight() >= QWIDGETSIZE_MAX);
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0x80, 0x80, 0xFF));
        // The icon comes once the window's first frame is shown.
        QTRY_VERIFY(!w.windowIcon().isNull());
        // The icon is the theme's disc, pixel for pixel, at every size it carries.
        for (int size : {16, 32, 48, 64}) {
            // arg() replaces both %1 marks with the one number, giving 16x16 for the first size.
            const QImage theme(QStringLiteral(VORLANE_ASSETS_DIR "/icon/hicolor/%1x%1/apps/vorlane.png").arg(size));
            // An image file that can't be read loads as a null image, so this tells a missing
            // asset apart from a wrong picture.
            QVERIFY(!theme.isNull());
            // Images in different formats don't compare equal even when they look alike, so both
            // sides are brought to the same one first.
            QCOMPARE(w.windowIcon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
                     theme.convertToFormat(QImage::Format_ARGB32));
        }
        const QRect screen = w.screen()->availableGeometry();
        // Centred, give or take the window frame's margins.
        QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 4);
        QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 4);
    }

    // Cells are numbered row by row, four to a row: i % 4 picks the column and i / 4 the row. Cell
    // 6 is column 2, row 1: its picture is at 416, 163 and 88 pixels square, its cover at 418, 166
    // and 83 square.
    void boardCellsAndCovers_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QRect>("cover");
        const int cellLeft[] = {3045, 4645, 6245, 7845}, coverLeft[] = {3090, 4680, 6270, 7890};
        const int cellTop[] = {840, 2445, 4050}, coverTop[] = {870, 2490, 4080};
        for (int i = 0; i < 12; ++i)
            QTest::addRow("cell %d", i) << i << px(cellLeft[i % 4], cellTop[i / 4], 1320, 1320)
                                       << px(coverLeft[i % 4], coverTop[i / 4], 1245, 1245);
    }
    void boardCellsAndCovers()
    {
        QFETCH(int, cell);
        QFETCH(QRect, picture);
        QFETCH(QRect, cover);
        Game game;
        vorlane& w = game.w();
        QCOMPARE(w.controls().mas[cell]->geometry(), picture);
        QVERIFY(w.controls().mas[cell]->isVisible());
        QVERIFY(w.controls().mas[cell]->hasBorder());
        QCOMPARE(w.controls().mas[cell]->picture(), nullptr);
        Label* m = w.controls().mask[cell];
        QCOMPARE(m->geometry(), cover);
        QVERIFY(m->isVisible());
        QVERIFY(m->isOpaque());
        // The same colour as the window's own background, so a blank cover looks like a hole in
        // the board rather than a tile.
        QCOMPARE(m->backColor(), QColor(0x80, 0x80, 0xFF));
        QCOMPARE(m->foreColor(), QColor(0xFF, 0x00, 0xFF));
        QCOMPARE(m->caption(), QString());
        QCOMPARE(m->font().pixelSize(), 80);  // 60 pt at 96 dpi
        // The cover lies inside its cell, leaving a margin of the cell showing, and is drawn on top.
        QVERIFY(picture.contains(cover));
        // contains() also accepts an equal rectangle, so the margin needs this second check.
        QVERIFY(cover != picture);
        QCOMPARE(w.childAt(cover.center()), m);
    }

    // The rows carry pointers to the widgets themselves, so the Game that owns them has to outlive
    // this function; it is handed to keep for that.
    void candidatesAndShowcase_data()
    {
        QTest::addColumn<QWidget*>("box");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("border");
        Game* game = new Game;
        keep.reset(game);
        const int lefts[] = {2408, 3483, 4558, 5633, 6708, 7783, 8858};
        // The top row has its own lefts, up to 10 units away from the other rows', yet they round
        // to the same pixels: 3473 and 3483 both give 232.
        const int row0[] = {2408, 3473, 4553, 5633, 6698, 7778, 8858};
        const int tops[] = {6300, 7560, 8820};
        for (int j = 0; j < 21; ++j) {
            const int left = j < 7 ? row0[j % 7] : lefts[j % 7];
            QTest::addRow("mas2(%d)", j) << static_cast<QWidget*>(game->controls().mas2[j])
                                         << px(left, tops[j / 7], 945, 945) << false;
        }
        const int showLeft[] = {1478, 4913, 8348};
        for (int i = 0; i < 3; ++i)
            QTest::addRow("mas3(%d)", i) << static_cast<QWidget*>(game->controls().mas3[i])
                                         << px(showLeft[i], 6750, 2385, 2385) << false;
    }
    void candidatesAndShowcase()
    {
        QFETCH(QWidget*, box);
        QFETCH(QRect, geometry);
        QFETCH(bool, border);
        QCOMPARE(box->geometry(), geometry);
        // The column is typed QWidget* to hold candidates and showcases alike; the cast back is
        // valid because every row was filled from a PictureBox.
        QCOMPARE(static_cast<PictureBox*>(box)->hasBorder(), border);
        // isHidden() asks about the box itself, whereas isVisible() would also be false if only a
        // parent were hidden.
        QVERIFY(box->isHidden());
        QVERIFY(box->isEnabled());
    }

    void everyCandidateHoldsItsOwnIllustration()
    {
        Game game;
        // A set drops repeats, so 21 entries at the end mean that no two candidates share a
        // Picture object.
        QSet<const Picture*> seen;
        for (PictureBox* candidate : game.controls().mas2) {
            QVERIFY(candidate->picture() != nullptr);
            seen.insert(candidate->picture());
        }
        QCOMPARE(seen.size(), 21);
        for (PictureBox* showcase : game.controls().mas3)
            QCOMPARE(showcase->picture(), nullptr);
    }

    void showcaseIsDrawnOverTheCandidates()
    {
        Game game;
        vorlane& w = game.w();
        // childAt() passes over hidden widgets, and both groups start hidden, so they have to be
        // shown before the stacking can be seen.
        for (auto* box : w.controls().mas2)
            box->show();
        for (auto* box : w.controls().mas3)
            box->show();
        // Candidate 7 (row 1, column 0) lies under showcase 0.
        const QPoint overlap = w.controls().mas2[7]->geometry().center();
        // Guards the premise: candidate 7's centre is at 192, 535, and showcase 0 covers 99 to 257
        // across and 450 to 608 down. Without an overlap the next check would prove nothing.
        QVERIFY(w.controls().mas3[0]->geometry().contains(overlap));
        QCOMPARE(w.childAt(overlap), w.controls().mas3[0]);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("discCursor");
        QTest::addColumn<int>("pixelSize");
        // Captions go through fromUtf8 because several are Japanese. The colours are plain
        // 0xRRGGBB numbers; QColor ignores the empty alpha byte and makes them opaque.
        const auto row = [](const char* name, const char* caption, QColor colour, QRect r, bool visible, bool enabled, bool disc, int size) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption) << colour << r << visible << enabled << disc << size;
        };
        row("lev0", "Lebel 1", QColor(0xFFFF00), px(10140, 4800, 1095, 315), true, true, true, 21);
        row("lev1", "Lebel 2", QColor(0x00FF00), px(10170, 4155, 1095, 315), true, false, true, 21);
        row("lev2", "Lebel 3", QColor(0x00FFFF), px(10140, 3510, 1095, 315), true, false, true, 21);
        row("lev3", "Lebel 4", QColor(0xFF00FF), px(10140, 2865, 1095, 315), true, false, true, 21);
        row("lev4", "Lebel Sp", QColor(0xFF0000), px(10140, 2220, 1275, 315), true, false, true, 21);
        row("Label1", "Vorlane", QColor(0x80FF80), px(4853, 30, 2505, 720), true, true, true, 48);
        row("ate", "点滅している環境イラストを当ててください", QColor(0xFFFF00), px(2798, 5610, 6615, 315), false, true, false, 21);
        row("oyo", "お読みください", QColor(0xFF8000), px(840, 240, 2055, 315), true, true, true, 21);
        row("retr", "リ ト ラ イ", QColor(0x00FF00), px(9675, 720, 1365, 315), true, true, true, 21);
        row("hp", "ホームページ", QColor(0xFFFF00), px(9405, 240, 1905, 315), true, true, true, 21);
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QFETCH(QRect, design);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QFETCH(bool, discCursor);
        QFETCH(int, pixelSize);
        Game game;
        vorlane& w = game.w();
        // Rows name their label instead of pointing to it, since each row gets a new Game. An
        // unknown name yields null, which is caught before the label is used.
        const QMap<QString, Label*> byName{{"lev0", w.controls().lev[0]}, {"lev1", w.controls().lev[1]},
                                           {"lev2", w.controls().lev[2]}, {"lev3", w.controls().lev[3]},
                                           {"lev4", w.controls().lev[4]}, {"Label1", w.controls().Label1},
                                           {"ate", w.controls().ate},     {"oyo", w.controls().oyo},
                                           {"retr", w.controls().retr},   {"hp", w.controls().hp}};
        Label* label = byName.value(name);
        QVERIFY(label);
        QCOMPARE(label->caption(), caption);
        QCOMPARE(label->foreColor(), colour);
        QVERIFY(!label->isOpaque());
        QCOMPARE(label->isVisible(), visible);
        QCOMPARE(label->isEnabled(), enabled);
        QCOMPARE(label->font().pixelSize(), pixelSize);
        // A cursor made from a picture reports the shape BitmapCursor, so this tells whether the
        // label has one, not which picture it is.
        QCOMPARE(label->cursor().shape() == Qt::BitmapCursor, discCursor);
        label->show();  // a hidden label is fitted to its caption when shown
        // Sized to text: the design's left and top, at least the caption's
        // advance and line height (its ink may ask for more), which in our
        // fonts stays close to the design's extent.
        QCOMPARE(label->pos(), design.topLeft());
        const QFontMetricsF metrics(label->font());
        QVERIFY(label->width() >= qCeil(metrics.horizontalAdvance(caption)));
        // The tolerance is a fifth of the design's width in whole pixels: "Lebel 1" is 73 wide by
        // design, so 59 to 87 passes.
        QVERIFY2(qAbs(label->width() - design.width()) <= design.width() / 5,
                 qPrintable(QStringLiteral("width %1 against %2").arg(label->width()).arg(design.width())));
        QVERIFY(label->height() >= qCeil(metrics.height()));
        QVERIFY(label->height() <= qCeil(metrics.height()) + 6);
    }

    void theLevelFontsAreTheGameFonts()
    {
        Game game;
        // QFontInfo reports the font really in use, while QFont::family() only repeats the one
        // asked for and would hide a fallback.
        QCOMPARE(QFontInfo(game.controls().lev[0]->font()).family(), QStringLiteral("Vorlane Gothic"));
        QVERIFY(game.controls().lev[0]->font().bold());
        QVERIFY(game.controls().lev[0]->font().underline());
        QCOMPARE(QFontInfo(game.controls().mask[0]->font()).family(), QStringLiteral("RocknRoll One"));
        QCOMPARE(QFontInfo(game.controls().ate->font()).family(), QStringLiteral("RocknRoll One"));
        QVERIFY(game.controls().oyo->font().italic());
    }

    // A widget with no cursor of its own takes its parent's, so the window is checked along with
    // its children.
    void theBoardAndCandidatesKeepTheNormalArrow()
    {
        Game game;
        vorlane& w = game.w();
        for (QWidget* plain :
             std::initializer_list<QWidget*>{&w, w.controls().mas[0], w.controls().mask[0], w.controls().mas2[0],
                                             w.controls().mas3[0], w.controls().ate})
            QCOMPARE(plain->cursor().shape(), Qt::ArrowCursor);
    }

    void allSixTimersStopWithTheirIntervals()
    {
        Game game;
        vorlane& w = game.w();
        const GameModel& m = w.model();
        const std::pair<const Timer*, int> timers[] = {{&m.maskT(), 5000}, {&m.maskT2(), 500},
                                                       {&m.endT1(), 2000}, {&m.endT2(), 850},
                                                       {&m.endT3(), 3000}, {&m.endT4(), 1000}};
        for (auto [timer, interval] : timers) {
            QCOMPARE(timer->interval(), interval);
            QVERIFY(!timer->isRunning());
        }
        QCOMPARE(w.model().endCnt(), 0);
        QVERIFY(w.model().myPath().isEmpty());
    }

    void clicksOnTheBoardTitleAndPromptDoNothing()
    {
        Game game;
        vorlane& w = game.w();
        for (QWidget* inert :
             std::initializer_list<QWidget*>{w.controls().mask[0], w.controls().mask[11], w.controls().Label1})
            game.click(inert);
        QCOMPARE(game.clock.runningTimers(), 0);
        QVERIFY(game.sound.commands.empty());
        QVERIFY(game.shell.opened.empty());
        QVERIFY(w.controls().lev[0]->isVisible());
    }

    // The last click matters to the earlier ones: it shows that a click does reach a level label,
    // so the zero before it comes from the labels being disabled.
    void onlyLebel1CanBeClickedInAFreshWindow()
    {
        Game game;
        for (int k = 1; k < 5; ++k)
            game.click(game.controls().lev[k]);
        QCOMPARE(game.clock.runningTimers(), 0);
        game.click(game.controls().lev[0]);
        QVERIFY(game.w().model().maskT().isRunning());
    }

private:
    // Owns the Game behind the rows of candidatesAndShowcase. It lasts until the test object is
    // destroyed, which QTEST_MAIN does before the application goes, as widgets need.
    std::unique_ptr<Game> keep;
};

// The class is declared in a .cpp file, so the code moc generates for it has to be included below,
// after the declaration.
QTEST_MAIN(WindowInventory)
#include "window_inventory.moc"
