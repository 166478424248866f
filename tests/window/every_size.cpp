// The design drawn big and clear at every size: the bold captions keep
// their weight, the keyboard's focus ring
// and the disc cursor grow with the game's factor.

#include "access/focus_mark.h"
#include "game.h"
#include "scoped_env.h"
#include "window/disc.h"
#include "window/stage.h"

#include <QImage>
#include <QSet>
#include <QTest>
#include <cmath>

namespace {

// What a label draws, as the window shows it: how much of each pixel is
// the caption's colour rather than what lies under it (0 to 1).
struct Ink {
    QImage image;
    QColor under;
    QColor colour;

    double at(int x, int y) const
    {
        const QColor c = image.pixelColor(x, y);
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        const double whole = distance(colour, under);
        return std::clamp(1 - distance(c, colour) / whole, 0.0, 1.0);
    }
    // The strokes' weight in pixels: twice the inked area over the length
    // of its outline, as a stroke of width w and length l has area w l and
    // an outline about 2 l long.
    double strokeWeight() const
    {
        double area = 0;
        int outline = 0;
        const auto inked = [this](int x, int y) {
            return x >= 0 && y >= 0 && x < image.width() && y < image.height() && at(x, y) >= 0.5;
        };
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                area += at(x, y);
                if (inked(x, y) != inked(x + 1, y))
                    ++outline;
                if (inked(x, y) != inked(x, y + 1))
                    ++outline;
            }
        return outline ? 2 * area / outline : 0;
    }
};

// The label's caption without its underline (a line as thick at 21 px as
// at 32, which would hide the strokes' weight): cut at the first row in
// the lower half inked across most of the caption's width.
Ink inkOf(vorlane& w, Label* label)
{
    Ink ink{w.grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32),
            w.palette().color(QPalette::Window), label->foreColor()};
    int left = ink.image.width(), right = -1;
    for (int y = 0; y < ink.image.height(); ++y)
        for (int x = 0; x < ink.image.width(); ++x)
            if (ink.at(x, y) >= 0.5) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    for (int y = ink.image.height() / 2; y < ink.image.height(); ++y) {
        int inked = 0;
        for (int x = 0; x < ink.image.width(); ++x)
            inked += ink.at(x, y) >= 0.5 ? 1 : 0;
        if (right > left && inked > 0.8 * (right - left + 1)) {
            ink.image = ink.image.copy(0, 0, ink.image.width(), y);
            break;
        }
    }
    return ink;
}

void showAt(Game& game, double factor)
{
    game.w().resize(Scale::designSize(factor));
    Game::settle();
    QTRY_VERIFY(std::abs(Stage::of(game.w()).look().scale.factor - factor) < 0.01);
}

Label* caption(Game& game, const QString& name)
{
    const VorlaneControls& c = game.controls();
    if (name == QLatin1String("title"))
        return c.Label1;
    if (name == QLatin1String("read-me link"))
        return c.oyo;
    return c.lev[0];
}

}  // namespace

class EverySize : public QObject {
    Q_OBJECT

private slots:
    // Each bold caption's strokes, at each factor from half the design's
    // size to a 4K screen's, as heavy for its size as at the design's size:
    // Qt's synthesised bold, left alone, turns regular from 64 px on (the
    // title at 1.5, the links at 3.26), about two thirds as heavy.
    void boldStaysBold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("factor");
        for (const char* name : {"title", "read-me link", "Lebel 1"})
            for (double factor : {0.5, 1.25, 1.5, 2.0, 3.26, 4.0})
                QTest::addRow("%s at %g", name, factor) << QString::fromLatin1(name) << factor;
    }
    void boldStaysBold()
    {
        QFETCH(QString, name);
        QFETCH(double, factor);
        Game game;
        const Ink design = inkOf(game.w(), caption(game, name));
        showAt(game, factor);
        const Ink scaled = inkOf(game.w(), caption(game, name));
        const double weight = scaled.strokeWeight() / factor, designWeight = design.strokeWeight();
        qInfo("%s: stroke %.2f px at factor 1, %.2f px at %g (%.2f at factor 1's size)", qPrintable(name), designWeight,
              scaled.strokeWeight(), factor, weight);
        QVERIFY2(std::abs(weight / designWeight - 1) < 0.2,
                 qPrintable(QStringLiteral("%1 px for the design's %2").arg(weight).arg(designWeight)));
    }

    // The focus ring's gap and lines at three factors: the design's 2 px
    // gap and four 1 px lines at factor 1 and below, grown in proportion
    // above. Read from the pixels across the ring's left side.
    void theFocusRingGrows_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("line");
        QTest::newRow("half") << 0.5 << 2 << 1;
        QTest::newRow("design") << 1.0 << 2 << 1;
        QTest::newRow("1.5") << 1.5 << 3 << 2;
        QTest::newRow("4K") << 3.26 << 7 << 3;
    }
    void theFocusRingGrows()
    {
        QFETCH(double, factor);
        QFETCH(int, gap);
        QFETCH(int, line);
        Game game;
        showAt(game, factor);
        QWidget* level = game.controls().lev[0];
        QCOMPARE(game.w().focusWidget(), level);
        game.access().mark().setKeyboardUsed(true);
        Game::settle();
        const QFocusFrame& mark = game.access().mark();
        QVERIFY(mark.isVisible());
        const int out = gap + 4 * line;
        QCOMPARE(mark.geometry(), level->geometry().adjusted(-out, -out, out, out));

        const QImage shown = game.w().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int y = level->geometry().center().y();
        QString seen;
        for (int x = mark.geometry().left(); x < level->geometry().left(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            seen += c == FocusMark::dark ? QLatin1Char('d') : c == FocusMark::light ? QLatin1Char('l') : QLatin1Char('.');
        }
        const QString expected = QString(line, QLatin1Char('d')) + QString(2 * line, QLatin1Char('l'))
                                 + QString(line, QLatin1Char('d')) + QString(gap, QLatin1Char('.'));
        QCOMPARE(seen, expected);
    }

    // The cursor over the links at three factors, and with the desktop's
    // own size: the design's 32 px at the game's factor, never below what
    // the desktop asks (24 where it says nothing), its hot spot the disc's
    // centre; the ready-made drawing at the design's size.
    void theCursorGrows_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("environment");  // XCURSOR_SIZE
        QTest::addColumn<int>("portal");           // the portal's cursor-size, 0 for none
        QTest::addColumn<int>("size");
        QTest::newRow("half") << 0.5 << QString() << 0 << 24;
        QTest::newRow("design") << 1.0 << QString() << 0 << 32;
        QTest::newRow("1.5") << 1.5 << QString() << 0 << 48;
        QTest::newRow("4K") << 3.26 << QString() << 0 << 104;
        QTest::newRow("desktop's 48 at the design's") << 1.0 << QStringLiteral("48") << 0 << 48;
        QTest::newRow("desktop's 48 at 1.75") << 1.75 << QStringLiteral("48") << 0 << 56;
        QTest::newRow("half with the desktop's 16") << 0.5 << QStringLiteral("16") << 0 << 16;
        QTest::newRow("nonsense in the environment") << 1.0 << QStringLiteral("big") << 0 << 32;
        QTest::newRow("portal's 96 at 1.5") << 1.5 << QStringLiteral("24") << 96 << 96;
    }
    void theCursorGrows()
    {
        QFETCH(double, factor);
        QFETCH(QString, environment);
        QFETCH(int, portal);
        QFETCH(int, size);
        const ScopedEnv cursorSize("XCURSOR_SIZE", environment.toLatin1());
        if (environment.isEmpty())
            qunsetenv("XCURSOR_SIZE");
        Game game;
        showAt(game, factor);
        if (portal)
            game.w().setDesktopCursorSize(portal);
        for (Label* link : {game.controls().oyo, game.controls().lev[0], game.controls().Label1}) {
            const QCursor cursor = link->cursor();
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.pixmap().size(), QSize(size, size));
            QCOMPARE(cursor.hotSpot(), QPoint(size / 2, size / 2));
        }
        const QImage drawn = game.controls().oyo->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        // The disc fills its square, whatever the size, and its centre hole
        // is clear.
        int left = size, right = -1;
        for (int x = 0; x < size; ++x)
            if (qAlpha(drawn.pixel(x, size / 2 - size / 4)) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        QVERIFY2(left <= size / 8 && right >= size - 1 - size / 8, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
        QCOMPARE(qAlpha(drawn.pixel(size / 2, size / 2)), 0);
    }
};

QTEST_MAIN(EverySize)
#include "every_size.moc"
