// High contrast, asked for by the desktop's portal (a fake one on a bus of
// the test's own) or by key: every caption measured on the window's
// picture at 4.5 : 1 or more against what lies around it, the cells'
// outlines and the blinking target plain to see; without it, the design's
// own colours, pixel for pixel.

#include "game.h"
#include "window/contrast.h"
#include "desktop/contrast_portal.h"
#include "desktop/language.h"
#include "window/stage.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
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

// The desktop's portal, as much of it as the game asks: the setting
// "contrast" of "org.freedesktop.appearance", read with ReadOne (or, on a
// portal before version 2, with Read alone) and told as it changes.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    FakePortal(QDBusConnection bus, uint contrast, bool readOne)
        : bus_(std::move(bus)), contrast_(contrast), readOne_(readOne)
    {
        bus_.registerObject(ContrastPortal::path, this, QDBusConnection::ExportAllSlots);
        bus_.registerService(ContrastPortal::service);
    }
    void change(uint contrast)
    {
        contrast_ = contrast;
        QDBusMessage told = QDBusMessage::createSignal(ContrastPortal::path, ContrastPortal::interface,
                                                       QStringLiteral("SettingChanged"));
        told << ContrastPortal::appearance << ContrastPortal::contrastKey
             << QVariant::fromValue(QDBusVariant(QVariant::fromValue(contrast)));
        bus_.send(told);
    }

public slots:
    QDBusVariant ReadOne(const QString& group, const QString& key, const QDBusMessage& message)
    {
        if (!readOne_) {
            message.setDelayedReply(true);
            bus_.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne here")));
            return {};
        }
        return QDBusVariant(value(group, key));
    }
    QDBusVariant Read(const QString& group, const QString& key)
    {
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value(group, key))));
    }

private:
    QVariant value(const QString& group, const QString& key) const
    {
        return group == ContrastPortal::appearance && key == ContrastPortal::contrastKey
                   ? QVariant::fromValue(contrast_)
                   : QVariant::fromValue(0u);
    }
    QDBusConnection bus_;
    uint contrast_;
    bool readOne_;
};

// A session bus of the test's own.
class PrivateBus {
public:
    PrivateBus()
    {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (daemon_.waitForStarted() && daemon_.waitForReadyRead(10000))
            address_ = QString::fromLocal8Bit(daemon_.readLine().trimmed());
    }
    ~PrivateBus()
    {
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        daemon_.kill();
        daemon_.waitForFinished();
    }
    QString address() const { return address_; }
    QDBusConnection connect(const QString& name)
    {
        names_ << name;
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess daemon_;
    QString address_;
    QStringList names_;
};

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
        QCOMPARE(game.w().grab().toImage(), before);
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
        ContrastPortal portal(bus.connect(QStringLiteral("game")));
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
