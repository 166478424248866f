// What a player sees in a fresh window, pixel by pixel.

#include "game.h"

#include <QTest>

namespace {

// Pixels are compared with these by exact equality, so a blended, antialiased pixel matches
// neither.
const QColor windowColour(0x80, 0x80, 0xFF), black(0, 0, 0);

// The whole window as drawn at a device pixel ratio, read back in window
// coordinates.
struct Shot {
    // The ratio must be set before render(): the pixmap has size times scale real pixels, and the
    // ratio makes the window paint in its own coordinates across all of them. The image is a
    // snapshot, so a change to the window afterwards needs a new Shot.
    Shot(vorlane& w, qreal scale) : scale(scale)
    {
        QPixmap pixmap(w.size() * scale);
        pixmap.setDevicePixelRatio(scale);
        w.render(&pixmap);
        image = pixmap.toImage();
    }
    // Takes window coordinates and reads one real pixel for each: at scale 2, (20, 600) reads (40,
    // 1200), the top left of the 2 by 2 block that covers that point. Counts made through it
    // therefore stay comparable between scales.
    QColor at(int x, int y) const { return image.pixelColor(QPointF(x * scale, y * scale).toPoint()); }
    qreal scale;
    QImage image;
};

// The column's name and type must match the QFETCH in the tests that use it, and each value must
// be a qreal: an integer 1 would fail Qt Test's type check.
void addScales()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("96 dpi") << 1.0;
    QTest::newRow("192 dpi") << 2.0;
}

}  // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. Each test builds its own Game, so no state passes from one to the next.
class Screenshot : public QObject {
    Q_OBJECT

private slots:
    void theFreshWindowLooksAsDesigned_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("96 dpi") << 1.0;
        QTest::newRow("192 dpi") << 2.0;
    }
    void theFreshWindowLooksAsDesigned()
    {
        QFETCH(qreal, scale);
        Game game;
        vorlane& w = game.w();
        QPixmap pixmap(w.size() * scale);
        pixmap.setDevicePixelRatio(scale);
        w.render(&pixmap);
        const QImage shot = pixmap.toImage();
        const auto at = [&](int x, int y) { return shot.pixelColor(QPointF(x * scale, y * scale).toPoint()); };

        QCOMPARE(at(20, 600), windowColour);
        QCOMPARE(at(800, 400), windowColour);
        // Every cell: a black line, then the window's colour through the empty
        // box, then the cover.
        for (const PictureBox* cell : w.controls().mas) {
            const QRect box = cell->geometry();
            // QRect's right() and bottom() are the last column and row inside the box, so the
            // outline is expected on them and the window's colour one pixel further in.
            const int midY = box.center().y();
            QCOMPARE(at(box.left(), midY), black);
            QCOMPARE(at(box.right(), midY), black);
            QCOMPARE(at(box.center().x(), box.top()), black);
            QCOMPARE(at(box.left() + 1, midY), windowColour);
            QCOMPARE(at(box.center().x(), box.top() + 1), windowColour);
            QCOMPARE(at(box.right() - 1, box.bottom() - 1), windowColour);
            QCOMPARE(at(box.center().x(), box.center().y()), windowColour);
        }
        // The enabled "Lebel 1" is drawn in yellow; a disabled label has no yellow.
        const auto yellowPixels = [&](const QRect& r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += at(x, y) == QColor(0xFF, 0xFF, 0x00);
            return n;
        };
        QVERIFY(yellowPixels(w.controls().lev[0]->geometry()) > 60);
        QCOMPARE(yellowPixels(w.controls().lev[1]->geometry()), 0);
        // A locked level is drawn greyed: grey text over a white shadow, and
        // none of its own colour.
        const auto pixelsOf = [&](const QRect& r, const QColor& colour) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += at(x, y) == colour;
            return n;
        };
        // Starts at 1 because level 0 is the enabled one, checked for yellow above.
        for (int k = 1; k < design::board::levels; ++k) {
            const QRect label = w.controls().lev[k]->geometry();
            QCOMPARE(pixelsOf(label, w.controls().lev[k]->foreColor()), 0);
            QVERIFY2(pixelsOf(label, QColor(0x80, 0x80, 0x80)) > 30, qPrintable(w.controls().lev[k]->caption()));
            QVERIFY2(pixelsOf(label, QColor(0xFF, 0xFF, 0xFF)) > 30, qPrintable(w.controls().lev[k]->caption()));
        }
        // The title is there, in its green.
        int green = 0;
        const QRect title = w.controls().Label1->geometry();
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x)
                green += at(x, y) == QColor(0x80, 0xFF, 0x80);
        QVERIFY(green > 300);
    }

    void aCoveredCellWithAPictureShowsItsEdgeInsideTheOutline_data() { addScales(); }
    void aCoveredCellWithAPictureShowsItsEdgeInsideTheOutline()
    {
        QFETCH(qreal, scale);
        Game game;
        game.startLevel(0);
        vorlane& w = game.w();
        const Shot shot(w, scale);
        int covered = 0;
        for (int i = 0; i < design::board::cells; ++i) {
            // isHidden() tells whether the cover itself was hidden, whereas isVisible() would also
            // depend on its parents being shown.
            if (w.controls().mask[i]->isHidden())
                continue;
            ++covered;
            const QRect box = w.controls().mas[i]->geometry();
            const QRect cover = w.controls().mask[i]->geometry();
            QCOMPARE(shot.at(box.left(), box.center().y()), black);
            QCOMPARE(shot.at(box.center().x(), box.bottom()), black);
            // The margin between the outline and the cover is the picture's edge.
            int margin = 0, showingWindow = 0;
            // Samples the strip above the cover, then the one to its left. Both include the top
            // left corner, so its pixels count twice in both totals; the right and bottom margins
            // are not sampled.
            for (int x = box.left() + 1; x < box.right(); ++x)
                for (int y = box.top() + 1; y < cover.top(); ++y, ++margin)
                    showingWindow += shot.at(x, y) == windowColour;
            for (int y = box.top() + 1; y < box.bottom(); ++y)
                for (int x = box.left() + 1; x < cover.left(); ++x, ++margin)
                    showingWindow += shot.at(x, y) == windowColour;
            // Without margin > 0, a cover that fills the box would fail with no hint why; the
            // message then reads "0 of 0".
            QVERIFY2(margin > 0 && showingWindow < margin / 2,
                     qPrintable(QStringLiteral("cell %1: %2 of %3 margin pixels show the window").arg(i).arg(showingWindow).arg(margin)));
        }
        // Keeps the loop from passing with every cover hidden and nothing checked.
        QCOMPARE(covered, 9);
    }

    void theShowcaseIsBlankWhenTheSloganAppears_data() { addScales(); }
    void theShowcaseIsBlankWhenTheSloganAppears()
    {
        QFETCH(qreal, scale);
        Game game;
        game.winAllLevels();
        // 2000 + 850 * 13 = 13050 ms after the win.
        game.clock.advance(2000 + 850 * 13);
        vorlane& w = game.w();
        // Visible yet without a picture: a hidden showcase would also leave the window's colour in
        // the pixels below.
        for (const PictureBox* showcase : w.controls().mas3)
            QVERIFY(showcase->isVisible() && !showcase->picture());
        const Shot shot(w, scale);
        for (const PictureBox* showcase : w.controls().mas3) {
            const QRect box = showcase->geometry();
            // Every seventh pixel each way is enough to find a picture, at about 1/49 of the
            // reads.
            for (int y = box.top(); y <= box.bottom(); y += 7)
                for (int x = box.left(); x <= box.right(); x += 7)
                    QCOMPARE(shot.at(x, y), windowColour);
        }
        // Three seconds later the pictures are there.
        game.clock.advance(3000);
        const Shot later(w, scale);
        const QRect first = w.controls().mas3[0]->geometry();
        int showingWindow = 0, sampled = 0;
        for (int y = first.top(); y <= first.bottom(); y += 7)
            for (int x = first.left(); x <= first.right(); x += 7, ++sampled)
                showingWindow += later.at(x, y) == windowColour;
        QVERIFY(showingWindow < sampled / 2);
    }

    // Needs no scale rows: grab() draws the label alone, and the loops run over the image's real
    // pixels, whatever its ratio.
    void eachSpelledCharacterFitsWholeInItsCover()
    {
        Game game;
        game.winAllLevels();
        // 12200 ms, one 850 ms step before the slogan; the advance at the end of the first phase
        // reaches 13050 ms, the moment the showcase test looks at.
        game.clock.advance(2000 + 850 * 12);
        vorlane& w = game.w();
        for (int phase = 0; phase < 2; ++phase) {
            for (Label* cover : w.controls().mask) {
                const QImage shot = cover->grab().toImage();
                int ink = 0;
                bool touchesEdge = false;
                for (int y = 0; y < shot.height(); ++y)
                    for (int x = 0; x < shot.width(); ++x) {
                        if (shot.pixelColor(x, y) == QColor(0x80, 0x80, 0xFF))
                            continue;
                        // Any pixel that is not exactly the background is ink, blended edges
                        // included, so even a faint trace on the outermost row or column counts as
                        // touching.
                        ++ink;
                        touchesEdge |= x == 0 || y == 0 || x == shot.width() - 1 || y == shot.height() - 1;
                    }
                // Also catches a blank cover, which could never touch an edge and would pass the
                // next check.
                QVERIFY2(ink > 300, qPrintable(cover->caption()));
                QVERIFY2(!touchesEdge, qPrintable(QStringLiteral("%1 is cut off").arg(cover->caption())));
            }
            game.clock.advance(850);  // on to the slogan
        }
    }
};

QTEST_MAIN(Screenshot)
#include "screenshot.moc"
