// A stand-in for the desktop's portal on the session bus it is given
// (DBUS_SESSION_BUS_ADDRESS): it answers the contrast setting with the
// value asked for, then, after a delay, sends SettingChanged for it at a
// rate, high and none in turn, for the seconds asked; "ready" on its output
// once it is on the bus, "flooding" as it starts, "done" at the end. For
// bench/portal_flood.sh, and for trying the game against a portal that
// answers with the wrong type.
//   portal_flood [ANSWER [PER_SECOND [SECONDS [DELAY_SECONDS]]]]
// ANSWER: u0, u1 (default), s1 (the string "1"), d1, b1, i1, v1 (u 1 in
// one more variant).

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

namespace {

const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");

QVariant value(const QString& answer)
{
    const QString kind = answer.left(1), number = answer.mid(1);
    if (kind == QLatin1String("s"))
        return number;
    if (kind == QLatin1String("d"))
        return number.toDouble();
    if (kind == QLatin1String("b"))
        return number.toInt() != 0;
    if (kind == QLatin1String("i"))
        return number.toInt();
    if (kind == QLatin1String("v"))
        return QVariant::fromValue(QDBusVariant(QVariant::fromValue(number.toUInt())));
    return QVariant::fromValue(number.toUInt());
}

}  // namespace

class Portal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit Portal(QVariant answer) : answer_(std::move(answer)) {}

public slots:
    QDBusVariant ReadOne(const QString&, const QString&) { return QDBusVariant(answer_); }
    QDBusVariant Read(const QString&, const QString&) { return QDBusVariant(QVariant::fromValue(QDBusVariant(answer_))); }

private:
    QVariant answer_;
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString answer = args.value(1, QStringLiteral("u1"));
    const int perSecond = args.value(2, QStringLiteral("0")).toInt();
    const int seconds = args.value(3, QStringLiteral("0")).toInt();
    const int delay = args.value(4, QStringLiteral("0")).toInt();
    QDBusConnection bus = QDBusConnection::sessionBus();
    Portal portal(value(answer));
    if (!bus.registerObject(path, &portal, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fputs("could not take the portal's name on the session bus\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    if (perSecond <= 0)
        return app.exec();
    // Each millisecond, as many changes as are due by then.
    QElapsedTimer since;
    qint64 sent = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &app, [&] {
        const qint64 due = since.elapsed() * perSecond / 1000;
        for (; sent < due; ++sent) {
            QDBusMessage told = QDBusMessage::createSignal(path, interface, QStringLiteral("SettingChanged"));
            told << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("contrast")
                 << QVariant::fromValue(QDBusVariant(QVariant::fromValue(uint(sent % 2))));
            bus.send(told);
        }
        if (since.elapsed() >= qint64(seconds) * 1000) {
            std::printf("done: %lld changes in %lld ms\n", sent, since.elapsed());
            std::fflush(stdout);
            app.quit();
        }
    });
    QTimer::singleShot(delay * 1000, &app, [&] {
        std::puts("flooding");
        std::fflush(stdout);
        since.start();
        tick.start(1);
    });
    return app.exec();
}

#include "portal_flood.moc"
