// The picture boxes and the covers draw every pixel of their own from a
// picture kept once per size, ratio and colour: nothing beneath them shows
// through, the kept picture follows the colours it is drawn in, and work
// put off until the window's first paint runs after it.

#include "game.h"
#include "window/first_paint.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// The control drawn alone, at a device pixel ratio, onto an image first
// filled with the key colour; nothing of the window around it.
QImage drawnOn(QWidget& control, qreal ratio, const QColor& key)
{
    QImage image(control.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(key);
    control.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The window's controls without the window's own background, at a device
// pixel ratio, onto an image first filled with the key colour: each
// control at its place, where a ratio can put its edges between pixels.
QImage controlsOn(QWidget& window, qreal ratio, const QColor& key)
{
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(key);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Where the drawing of a control leaves a key colour showing: the pixels of
// its place that differ when the controls are drawn onto two keys.
int pixelsShowingThrough(QWidget& control, qreal ratio)
{
    QWidget& window = *control.window();
    const QImage onRed = controlsOn(window, ratio, Qt::red), onGreen = controlsOn(window, ratio, Qt::green);
    const QRect place = control.geometry();
    const QRect pixels(QPoint(int(std::ceil(place.left() * ratio)), int(std::ceil(place.top() * ratio))),
                       QPoint(int(std::floor((place.right() + 1) * ratio)) - 1, int(std::floor((place.bottom() + 1) * ratio)) - 1));
    int through = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            through += onRed.pixel(x, y) != onGreen.pixel(x, y);
    return through;
}

QSet<QRgb> coloursOf(const QImage& image)
{
    QSet<QRgb> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found.insert(image.pixel(x, y));
    return found;
}

}  // namespace

class OpaqueDrawing : public QObject {
    Q_OBJECT

private slots:
    void init() { QPixmapCache::clear(); }

    // Each kind of box and cover, empty and holding its picture or
    // character, at whole ratios and at ratios that round the pixels (at
    // 1.75 a candidate's 63 pixels are 110.25, its picture 110 wide).
    void everyBoxAndCoverDrawsEachOfItsPixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 1.25") << 1.25;
        QTest::newRow("ratio 1.75") << 1.75;
        QTest::newRow("ratio 2") << 2.0;
    }
    void everyBoxAndCoverDrawsEachOfItsPixels()
    {
        QFETCH(qreal, ratio);
        Game game;
        const auto check = [&](QWidget* control, const char* what) {
            QVERIFY2(control->testAttribute(Qt::WA_OpaquePaintEvent), what);
            QVERIFY2(pixelsShowingThrough(*control, ratio) == 0, what);
        };
        check(game.controls().mas[0], "an empty cell");
        check(game.controls().mask[0], "a blank cover");
        game.startLevel(0);
        check(game.controls().mas[0], "a dealt cell");
        check(game.controls().mas2[0], "a candidate");
        game.winAllLevels();
        game.clock.advance(2000 + 850 * 13 + 3000);
        check(game.controls().mask[0], "a cover with the slogan's character");
        check(game.controls().mas3[0], "the showcase with its picture");
    }

    // Where a picture has nothing, a box shows the window's colour, in
    // either contrast: the kept picture is laid on the colour that the
    // window has now. (The game's illustrations fill their boxes; a drawing
    // with its right half empty shows it.)
    void aPictureLiesOnTheWindowsColourInEitherContrast()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("half.svg"));
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                  "<rect x='0' y='0' width='5' height='10' fill='#ff0000'/></svg>");
        svg.close();
        const Picture half(file);
        QVERIFY(half.isValid());

        Game game;
        PictureBox* cell = game.controls().mas[0];
        cell->setPicture(&half);
        const QRect inside = cell->pictureRect();
        const QPoint left = inside.topLeft() + QPoint(inside.width() / 4, inside.height() / 2);
        const QPoint right = inside.topLeft() + QPoint(inside.width() * 3 / 4, inside.height() / 2);
        for (bool high : {false, true, false}) {
            game.preferences.setContrastChoice(high);
            const QImage shot = drawnOn(*cell, 1, Qt::green);
            QCOMPARE(shot.pixelColor(left), QColor(Qt::red));
            QCOMPARE(shot.pixelColor(right), game.w().palette().color(QPalette::Window));
        }
        QVERIFY(game.w().palette().color(QPalette::Window) != QColor(Qt::green));
        cell->setPicture(nullptr);
    }

    // A cover blinking between two colours draws each in its own colour,
    // and the same pixels each time it comes back to one; what the window
    // shows after each change (repainted only where the ink lies) is the
    // cover drawn whole.
    void aCoverDrawsEachColourItTakes()
    {
        Game game;
        game.winAllLevels();
        game.clock.advance(2000 + 850 * 13);
        Label* cover = game.controls().mask[0];
        QVERIFY(!cover->caption().trimmed().isEmpty());
        const auto shown = [&] {
            return game.w().screen()->grabWindow(game.w().winId(), cover->x(), cover->y(), cover->width(), cover->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const QColor first = cover->foreColor();
        const QImage before = drawnOn(*cover, 1, Qt::red);
        QTRY_COMPARE(shown(), before);
        game.clock.advance(1000);
        const QColor second = cover->foreColor();
        QVERIFY(second != first);
        const QImage after = drawnOn(*cover, 1, Qt::red);
        QVERIFY(coloursOf(before).contains(first.rgb()) && !coloursOf(before).contains(second.rgb()));
        QVERIFY(coloursOf(after).contains(second.rgb()) && !coloursOf(after).contains(first.rgb()));
        QTRY_COMPARE(shown(), after);
        game.clock.advance(1000);
        QCOMPARE(cover->foreColor(), first);
        QCOMPARE(drawnOn(*cover, 1, Qt::red), before);
        QTRY_COMPARE(shown(), before);
    }

    void workWaitsForTheWindowsFirstPaint()
    {
        QWidget window;
        window.resize(100, 100);
        bool painted = false, ran = false, paintedFirst = false;
        struct Paints : QObject {
            bool& painted;
            explicit Paints(bool& p) : painted(p) {}
            bool eventFilter(QObject*, QEvent* event) override
            {
                painted |= event->type() == QEvent::Paint;
                return false;
            }
        } paints(painted);
        window.installEventFilter(&paints);
        first_paint::then(window, [&] {
            paintedFirst = painted;
            ran = true;
        });
        QCoreApplication::processEvents();
        QVERIFY(!ran);
        window.show();
        QTRY_VERIFY(ran);
        QVERIFY(paintedFirst);
        // Once only.
        ran = false;
        window.repaint();
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }

    void workGoesWithAWindowThatNeverPainted()
    {
        bool ran = false;
        {
            QWidget window;
            first_paint::then(window, [&] { ran = true; });
        }
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }
};

QTEST_MAIN(OpaqueDrawing)
#include "opaque_drawing.moc"
