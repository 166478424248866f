// Screens at a device pixel ratio other than 1: the pictures' pixmap cache
// and the disc cursor. Runs at ratio 2 itself (QT_SCALE_FACTOR), as a
// window on such a screen does.

#include "game.h"
#include "window/disc.h"
#include "window/picture.h"
#include "window/picture_box.h"
#include "assets/icon/disc-32.xpm"
#include "assets/icon/disc-48.xpm"
#include "assets/icon/disc-64.xpm"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QTest>

namespace {

struct Drawn {
    qint64 cacheKey;
    qreal ratio;
    QSize pixels;
};

// Writes down every pixmap drawn on it, and draws nothing.
class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap& pixmap, const QRectF&) override
    {
        drawn.push_back({pixmap.cacheKey(), pixmap.devicePixelRatio(), pixmap.size()});
    }
    Type type() const override { return User; }

    std::vector<Drawn> drawn;
};

// A paint device of a given pixel ratio, as a widget on a scaled screen.
class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(qreal ratio) : ratio_(ratio) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<Drawn>& drawn() const { return engine_.drawn; }

    // Paints the picture to fill a box of that size; what was drawn.
    Drawn paint(const Picture& picture, QSize box)
    {
        const size_t before = engine_.drawn.size();
        QPainter painter(this);
        picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(box)));
        painter.end();
        return engine_.drawn.size() == before + 1 ? engine_.drawn.back() : Drawn{0, 0, {}};
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 500;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return qRound(ratio_);
        case PdmDevicePixelRatioScaled:
            return qRound(ratio_ * devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    qreal ratio_;
    mutable RecordingEngine engine_;
};

QSet<QRgb> colours(const QImage& image)
{
    QSet<QRgb> found;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            found.insert(argb.pixel(x, y));
    return found;
}

}  // namespace

class PixelRatio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qGuiApp->devicePixelRatio(), 2.0); }
    void init() { QPixmapCache::clear(); }

    // Painted again, a picture is the very pixmap the cache holds, drawn at
    // the device's ratio: not a copy made to set the ratio on.
    void aPicturePaintedAgainIsTheCachedPixmap_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 1.25") << 1.25;
        QTest::newRow("ratio 2") << 2.0;
    }
    void aPicturePaintedAgainIsTheCachedPixmap()
    {
        QFETCH(qreal, ratio);
        const Picture picture(QStringLiteral(":/illustrations/00.svg"));
        const QSize box(63, 63);
        RecordingDevice device(ratio);
        const Drawn first = device.paint(picture, box);
        const Drawn second = device.paint(picture, box);
        QPixmap cached;
        QVERIFY(QPixmapCache::find(picture.cacheKey(QSizeF(box), ratio), &cached));
        QCOMPARE(first.cacheKey, cached.cacheKey());
        QCOMPARE(second.cacheKey, cached.cacheKey());
        QCOMPARE(cached.devicePixelRatio(), ratio);
        QCOMPARE(second.pixels, (QSizeF(box) * ratio).toSize());
    }

    // The same number of pixels at two ratios are two pictures: one of them
    // drawn with the other's ratio would come out at half or twice its size.
    void aRatioHasPixmapsOfItsOwn()
    {
        const Picture picture(QStringLiteral(":/illustrations/05.svg"));
        RecordingDevice atTwo(2), atOne(1);
        const Drawn small = atTwo.paint(picture, QSize(50, 50));
        const Drawn large = atOne.paint(picture, QSize(100, 100));
        QCOMPARE(small.pixels, QSize(100, 100));
        QCOMPARE(large.pixels, QSize(100, 100));
        QCOMPARE(small.ratio, 2.0);
        QCOMPARE(large.ratio, 1.0);
        QCOMPARE(atTwo.paint(picture, QSize(50, 50)).cacheKey, small.cacheKey);
        QCOMPARE(atOne.paint(picture, QSize(100, 100)).cacheKey, large.cacheKey);
    }

    // Every illustration in a cell, among the candidates and in the
    // finale's showcase, at the window's ratio, then all of them again:
    // none is drawn anew, the cache holds them all.
    void everyPictureTheWindowShowsStaysCached()
    {
        Game game;
        vorlane& w = game.w();
        const std::vector<QSize> boxes{w.controls().mas[0]->pictureRect().size(),
                                       w.controls().mas2[0]->pictureRect().size(),
                                       w.controls().mas3[0]->pictureRect().size()};
        RecordingDevice device(qGuiApp->devicePixelRatio());
        std::vector<qint64> firstKeys;
        for (int round = 0; round < 2; ++round) {
            int k = 0;
            for (const QSize& box : boxes) {
                for (PictureBox* candidate : w.controls().mas2) {
                    const Drawn drawn = device.paint(*candidate->picture(), box);
                    QVERIFY(drawn.cacheKey != 0);
                    if (round == 0)
                        firstKeys.push_back(drawn.cacheKey);
                    else
                        QVERIFY2(drawn.cacheKey == firstKeys[k],
                                 qPrintable(QStringLiteral("picture %1 at %2x%3 was drawn again")
                                                .arg(k % 21).arg(box.width()).arg(box.height())));
                    ++k;
                }
            }
        }
    }

    // The cursor's drawing of exactly its size where there is one; between
    // two sizes, a smooth reduction of the larger one, with blended edges
    // that no drawing has.
    void theCursorUsesTheDrawingOfItsSize_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("drawing");  // 0: none of that size
        QTest::newRow("100 %") << 1.0 << 32 << 32;
        QTest::newRow("125 %") << 1.25 << 40 << 0;
        QTest::newRow("150 %") << 1.5 << 48 << 48;
        QTest::newRow("175 %") << 1.75 << 56 << 0;
        QTest::newRow("200 %") << 2.0 << 64 << 64;
    }
    void theCursorUsesTheDrawingOfItsSize()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, size);
        QFETCH(int, drawing);
        const QPixmap cursor = discCursor(ratio).pixmap();
        QCOMPARE(cursor.size(), QSize(size, size));
        QCOMPARE(cursor.devicePixelRatio(), ratio);
        QImage image = cursor.toImage().convertToFormat(QImage::Format_ARGB32);
        image.setDevicePixelRatio(1);  // the pixels alone
        if (drawing) {
            const QImage exact = QPixmap(drawing == 32 ? disc32 : drawing == 48 ? disc48 : disc64)
                                     .toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image, exact);
            return;
        }
        const QSet<QRgb> drawn = colours(QPixmap(disc48).toImage()) + colours(QPixmap(disc64).toImage());
        int blended = 0;
        for (QRgb colour : colours(image))
            blended += drawn.contains(colour) ? 0 : 1;
        QVERIFY2(blended > 0, "every colour of the cursor is one of a drawing's: scaled without smoothing");
    }
};

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    PixelRatio test;
    return QTest::qExec(&test, argc, argv);
}

#include "pixel_ratio.moc"
