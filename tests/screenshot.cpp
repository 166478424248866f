// What a player sees in a fresh window, pixel by pixel.

#include "game.h"

#include <QTest>

// Renders the game's window and its covers off screen and checks single pixels or counts of them
// against fixed colours. One test draws the whole window at two scales, reading it through a
// helper that takes window coordinates, so both rows share the same positions and thresholds. The
// other wins the game, moves its clock on by hand and grabs each cover in two phases.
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
        // The pixmap needs both the enlarged size and the ratio: at scale 2 without the ratio, the
        // window would be painted into the top left quarter only.
        QPixmap pixmap(w.size() * scale);
        pixmap.setDevicePixelRatio(scale);
        w.render(&pixmap);
        const QImage shot = pixmap.toImage();
        // Reads one device pixel per window coordinate: at scale 2, (20, 600) reads pixel (40,
        // 1200). Counts therefore don't grow with the scale.
        const auto at = [&](int x, int y) { return shot.pixelColor(QPointF(x * scale, y * scale).toPoint()); };

        const QColor windowColour(0x80, 0x80, 0xFF), black(0, 0, 0), face(0xF0, 0xF0, 0xF0);
        QCOMPARE(at(20, 600), windowColour);
        QCOMPARE(at(800, 400), windowColour);
        // Every cell: a black line, then a margin of the empty box, then the cover.
        for (const PictureBox* cell : w.mas) {
            const QRect box = cell->geometry();
            const int midY = box.center().y();
            QCOMPARE(at(box.left(), midY), black);
            // QRect's right() is left + width - 1, the last column still inside the cell.
            QCOMPARE(at(box.right(), midY), black);
            QCOMPARE(at(box.center().x(), box.top()), black);
            QCOMPARE(at(box.left() + 1, midY), face);
            QCOMPARE(at(box.center().x(), box.top() + 1), face);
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
        // Only exact yellow counts, so blended pixels at the edges of the letters are left out.
        QVERIFY(yellowPixels(w.lev[0]->geometry()) > 60);
        QCOMPARE(yellowPixels(w.lev[1]->geometry()), 0);
        // The title is there, in its green.
        int green = 0;
        const QRect title = w.Label1->geometry();
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x)
                green += at(x, y) == QColor(0x80, 0xFF, 0x80);
        QVERIFY(green > 300);
    }

    void eachSpelledCharacterFitsWholeInItsCover()
    {
        Game game;
        game.winAllLevels();
        game.clock.advance(2000 + 850 * 12);
        vorlane& w = game.w();
        for (int phase = 0; phase < 2; ++phase) {
            for (Label* cover : w.mask) {
                const QImage shot = cover->grab().toImage();
                int ink = 0;
                bool touchesEdge = false;
                for (int y = 0; y < shot.height(); ++y)
                    for (int x = 0; x < shot.width(); ++x) {
                        // Whatever isn't exactly the cover's background is ink, blended edge
                        // pixels included.
                        if (shot.pixelColor(x, y) == QColor(0x80, 0x80, 0xFF))
                            continue;
                        ++ink;
                        touchesEdge |= x == 0 || y == 0 || x == shot.width() - 1 || y == shot.height() - 1;
                    }
                // Without this, a blank cover would pass the edge check below.
                QVERIFY2(ink > 300, qPrintable(cover->caption()));
                QVERIFY2(!touchesEdge, qPrintable(QStringLiteral("%1 is cut off").arg(cover->caption())));
            }
            game.clock.advance(850);  // on to the slogan
        }
    }
};

QTEST_MAIN(Screenshot)
#include "screenshot.moc"
