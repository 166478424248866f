// High contrast, asked for by the desktop's portal (a fake one on a bus of
// the test's own) or by key: every caption measured on the window's
// picture at 4.5 : 1 or more against what lies around it, the cells'
// outlines and the blinking target plain to see; without it, the design's
// own colours, pixel for pixel.

#include "fake_portal.h"
#include "game.h"
#include "window/contrast.h"
#include "desktop/desktop_portal.h"
#include "desktop/language.h"
#include "window/stage.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QHash>
#include <QProcess>
#include <QTest>

namespace {

// A caption's contrast as drawn: its most common colour is what lies
// around the text, its ink the pixel that stands out from that the most.
double measured(const QImage& shot, const QRect& where)
{
    QHash<QRgb, int> seen;
    const QRect inside = where.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++seen[shot.pixel(x, y) | 0xFF000000u];
    QRgb around = 0;
    int most = 0;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (it.value() > most)
            most = it.value(), around = it.key();
    double best = 1;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        best = std::max(best, contrast::ratio(QColor(it.key()), QColor(around)));
    return best;
}

// Every caption shown, by its text, with its contrast.
QMap<QString, double> captionContrasts(vorlane& w)
{
    const QImage shot = w.grab().toImage();
    QMap<QString, double> found;
    for (Label* label : w.findChildren<Label*>()) {
        if (!label->isVisible() || label->caption().trimmed().isEmpty())
            continue;
        const QString name = label->caption() + QStringLiteral(" @%1,%2").arg(label->x()).arg(label->y());
        found[name] = measured(shot, label->geometry());
    }
    return found;
}

void key(Game& game, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(game.w().windowHandle(), Qt::Key(k), modifiers);
    Game::settle();
}

}  // namespace

class HighContrast : public QObject {
    Q_OBJECT

private slots:
    void wcag_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a colour on itself") << QColor(0x80, 0x80, 0xFF) << QColor(0x80, 0x80, 0xFF) << 1.0;
        QTest::newRow("the read-me's orange on the lilac") << QColor(0xFF, 0x80, 0x00) << QColor(0x80, 0x80, 0xFF) << 1.293;
        QTest::newRow("greyed text on the lilac") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0xFF) << 1.213;
        QTest::newRow("red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.252;
        QTest::newRow("blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.444;
        QTest::newRow("mid grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.542;
    }
    void wcag()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(contrast::ratio(a, b) - ratio) < 0.001, qPrintable(QString::number(contrast::ratio(a, b))));
        QCOMPARE(contrast::ratio(b, a), contrast::ratio(a, b));
    }

    // Text colours in high contrast: kept where they read, moved just far
    // enough where they do not.
    void textColours_data()
    {
        QTest::addColumn<QColor>("design");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("red on black") << QColor(Qt::red) << QColor(Qt::black) << true;
        QTest::newRow("blue on black") << QColor(Qt::blue) << QColor(Qt::black) << false;
        QTest::newRow("grey on black") << QColor(0x80, 0x80, 0x80) << QColor(Qt::black) << true;
        QTest::newRow("yellow on the blinking target") << QColor(Qt::yellow) << QColor(0xFF, 0xFF, 0x80) << false;
        QTest::newRow("orange on the lilac") << QColor(0xFF, 0x80, 0x00) << QColor(0x80, 0x80, 0xFF) << false;
    }
    void textColours()
    {
        QFETCH(QColor, design);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor shown = contrast::text(design, background);
        QVERIFY(contrast::ratio(shown, background) >= contrast::textMinimum);
        QCOMPARE(shown == design, kept);
        if (!kept) {
            // Just far enough: a step back towards the design falls short.
            const QColor halfway((shown.red() + design.red()) / 2, (shown.green() + design.green()) / 2,
                                 (shown.blue() + design.blue()) / 2);
            QVERIFY(contrast::ratio(halfway, background) < contrast::textMinimum + 0.5);
        }
    }

    // Every caption of every phase, in both languages, at the design's
    // size and at 1.5.
    void everyCaptionReads_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QSize>("size");
        for (const char* language : {"ja", "en"})
            for (const auto& [phase, name] : std::initializer_list<std::pair<Game::Phase, const char*>>{
                     {Game::Phase::Idle, "fresh"},
                     {Game::Phase::Question, "question"},
                     {Game::Phase::Wrong, "miss"},
                     {Game::Phase::Slogan, "slogan"}})
                for (const QSize size : {QSize(814, 663), QSize(1221, 995)})
                    QTest::addRow("%s %s %dx%d", language, name, size.width(), size.height())
                        << QString::fromLatin1(language) << int(phase) << size;
    }
    void everyCaptionReads()
    {
        QFETCH(QString, language);
        QFETCH(int, phase);
        QFETCH(QSize, size);
        language::use(language);
        Game game;
        game.w().resize(size);
        key(game, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(Stage::of(game.w()).highContrast());
        game.playTo(Game::Phase(phase));
        const QMap<QString, double> contrasts = captionContrasts(game.w());
        language::use(QStringLiteral("ja"));
        QVERIFY(!contrasts.isEmpty());
        for (auto it = contrasts.cbegin(); it != contrasts.cend(); ++it) {
            qInfo("%s: %.2f : 1", qPrintable(it.key()), it.value());
            QVERIFY2(it.value() >= contrast::textMinimum, qPrintable(it.key()));
        }
    }

    // In high contrast the outlines show around the covers, and the
    // blinking target stands out from the covers; the window is black.
    void coversOutlinesAndTheTarget()
    {
        Game game;
        key(game, Qt::Key_H, Qt::ControlModifier);
        game.startLevel(0);
        game.toQuestion();
        game.clock.advance(500);
        const QImage shot = game.w().grab().toImage();
        const int target = game.target(), other = target == 0 ? 1 : 0;
        const QRect cell = game.controls().mas[other]->geometry();
        const QColor outline = shot.pixelColor(cell.left(), cell.center().y());
        const QColor cover = shot.pixelColor(game.controls().mask[other]->geometry().center());
        const QColor lit = shot.pixelColor(game.controls().mask[target]->geometry().center());
        QCOMPARE(shot.pixelColor(2, 2), QColor(Qt::black));
        QVERIFY(contrast::ratio(outline, cover) >= 3);
        QVERIFY(contrast::ratio(lit, cover) >= 3);
    }

    // Without high contrast the design's colours, pixel for pixel: the
    // read-me link at its 1.3 : 1, and the same picture before high
    // contrast was switched on and after it was switched off.
    void withoutItTheDesignsOwnPixels()
    {
        Game game;
        key(game, Qt::Key_Shift);  // the focus mark shows once a key is pressed
        const QImage before = game.w().grab().toImage();
        QCOMPARE(before.pixelColor(2, 2), QColor(0x80, 0x80, 0xFF));
        QVERIFY(qAbs(measured(before, game.controls().oyo->geometry()) - 1.293) < 0.01);
        key(game, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(game.w().grab().toImage() != before);
        key(game, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!Stage::of(game.w()).highContrast());
        // Once the notice of the change has gone.
        game.clock.advance(Notice::shownFor);
        QVERIFY(!game.w().notice().isVisible());
        QCOMPARE(game.w().grab().toImage(), before);
    }

    // The setting is an unsigned 32-bit integer, in one variant (ReadOne,
    // SettingChanged) or two (Read); what looks like one but is of another
    // type is passed over, neither high contrast nor none.
    void theSettingsTypeAlone_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("variants");
        QTest::addColumn<int>("asks");  // 1 high, 0 none, -1 passed over
        const auto in = [](const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); };
        QTest::newRow("u 1") << in(QVariant::fromValue(1u)) << 1 << 1;
        QTest::newRow("u 0") << in(QVariant::fromValue(0u)) << 1 << 0;
        QTest::newRow("u 2, not a value the portal names") << in(QVariant::fromValue(2u)) << 1 << 0;
        QTest::newRow("Read: u 1 in two variants") << in(in(QVariant::fromValue(1u))) << 2 << 1;
        QTest::newRow("Read: u 0 in two variants") << in(in(QVariant::fromValue(0u))) << 2 << 0;
        QTest::newRow("a string \"1\"") << in(QStringLiteral("1")) << 1 << -1;
        QTest::newRow("a double 1.0") << in(1.0) << 1 << -1;
        QTest::newRow("a boolean true") << in(true) << 1 << -1;
        QTest::newRow("an int32 1") << in(1) << 1 << -1;
        QTest::newRow("a byte 1") << in(QVariant::fromValue(uchar(1))) << 1 << -1;
        QTest::newRow("a uint64 1") << in(QVariant::fromValue(quint64(1))) << 1 << -1;
        QTest::newRow("u 1 in a variant too many") << in(in(QVariant::fromValue(1u))) << 1 << -1;
        QTest::newRow("Read: u 1 in one variant too few") << in(QVariant::fromValue(1u)) << 2 << -1;
        QTest::newRow("no variant") << QVariant::fromValue(1u) << 1 << -1;
    }
    void theSettingsTypeAlone()
    {
        QFETCH(QVariant, value);
        QFETCH(int, variants);
        QFETCH(int, asks);
        const std::optional<bool> read = DesktopPortal::asksHigh(value, variants);
        QCOMPARE(read ? int(*read) : -1, asks);
    }

    // And so over the bus: a wrongly typed change leaves the contrast as
    // it was; a well typed one after it is followed.
    void aWronglyTypedChangeIsPassedOver_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("a string \"1\"") << QVariant(QStringLiteral("1"));
        QTest::newRow("a double 1.0") << QVariant(1.0);
        QTest::newRow("a boolean true") << QVariant(true);
        QTest::newRow("an int32 1") << QVariant(1);
        QTest::newRow("u 1 in another variant") << QVariant::fromValue(QDBusVariant(QVariant::fromValue(1u)));
    }
    void aWronglyTypedChangeIsPassedOver()
    {
        QFETCH(QVariant, value);
        PrivateBus bus;
        QVERIFY2(!bus.address().isEmpty(), "dbus-daemon did not start");
        FakePortal fake(bus.connect(QStringLiteral("desktop")), 0, true);
        Game game;
        const QDBusConnection connection = bus.connect(QStringLiteral("game"));
        DesktopPortal portal(connection);
        Heard heard(connection);
        QSignalSpy told(&portal, &DesktopLook::highContrastChanged);
        QObject::connect(&portal, &DesktopLook::highContrastChanged, &game.preferences,
                         &Preferences::setDesktopContrast);
        QTRY_COMPARE(told.size(), 1);
        fake.tell(value);
        QTRY_COMPARE(heard.count, 1);
        Game::settle();
        QCOMPARE(told.size(), 1);
        QVERIFY(!Stage::of(game.w()).highContrast());
        fake.change(1);
        QTRY_COMPARE(heard.count, 2);
        QTRY_VERIFY(Stage::of(game.w()).highContrast());
    }

    // A flood of changes (a desktop gone wrong, or a hostile one) is told
    // at most once a frame, and the last value holds once it ends.
    void aFloodIsToldAtMostOnceAFrame()
    {
        PrivateBus bus;
        QVERIFY2(!bus.address().isEmpty(), "dbus-daemon did not start");
        FakePortal fake(bus.connect(QStringLiteral("desktop")), 0, true);
        Game game;
        const QDBusConnection connection = bus.connect(QStringLiteral("game"));
        DesktopPortal portal(connection);
        Heard heard(connection);
        QSignalSpy told(&portal, &DesktopLook::highContrastChanged);
        QObject::connect(&portal, &DesktopLook::highContrastChanged, &game.preferences,
                         &Preferences::setDesktopContrast);
        QTRY_COMPARE(told.size(), 1);
        constexpr int flood = 2000;
        QElapsedTimer took;
        took.start();
        for (int i = 1; i <= flood; ++i)
            fake.change(uint(i % 2));  // the last asks for none, after one that asks for high
        fake.change(1);
        QTRY_COMPARE_WITH_TIMEOUT(heard.count, flood + 1, 60000);
        QTRY_VERIFY(Stage::of(game.w()).highContrast());
        const qint64 frames = took.elapsed() / DesktopPortal::frameMs + 1;
        qInfo("%d changes heard in %lld ms, told %lld times", flood + 1, took.elapsed(), qlonglong(told.size() - 1));
        QVERIFY2(told.size() - 1 <= frames + 1, qPrintable(QStringLiteral("told %1 times in %2 frames")
                                                               .arg(told.size() - 1).arg(frames)));
        QVERIFY(told.size() >= 2);
        QCOMPARE(told.last().constFirst().toBool(), true);
    }

    // The desktop's setting through its portal, read at start and
    // followed as it changes; a choice by key holds until it changes.
    void fromTheDesktopsPortal_data()
    {
        QTest::addColumn<bool>("readOne");
        QTest::newRow("portal with ReadOne") << true;
        QTest::newRow("portal before version 2, Read alone") << false;
    }
    void fromTheDesktopsPortal()
    {
        QFETCH(bool, readOne);
        PrivateBus bus;
        QVERIFY2(!bus.address().isEmpty(), "dbus-daemon did not start");
        FakePortal fake(bus.connect(QStringLiteral("desktop")), 1, readOne);
        Game game;
        DesktopPortal portal(bus.connect(QStringLiteral("game")));
        QObject::connect(&portal, &DesktopLook::highContrastChanged, &game.preferences,
                         &Preferences::setDesktopContrast);
        QTRY_VERIFY(Stage::of(game.w()).highContrast());
        for (double ratio : captionContrasts(game.w()))
            QVERIFY(ratio >= contrast::textMinimum);
        fake.change(0);
        QTRY_VERIFY(!Stage::of(game.w()).highContrast());
        key(game, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(Stage::of(game.w()).highContrast());
        fake.change(1);
        QTRY_VERIFY(game.preferences.desktopContrast());
        fake.change(0);
        QTRY_VERIFY(!Stage::of(game.w()).highContrast());
    }
};

QTEST_MAIN(HighContrast)
#include "high_contrast.moc"
