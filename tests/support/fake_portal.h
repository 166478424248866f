#pragma once
// The desktop's side of the bus, for tests: a portal that answers the
// settings it holds and tells their changes, a session bus of the test's
// own, and a count of the changes that reach a connection.

#include "desktop/desktop_portal.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QStringList>

// The desktop's portal, as much of it as the game asks (desktop_portal.h):
// the settings it holds, read with ReadOne (or, on a portal before version
// 2, with Read alone), a setting it does not hold answered as the real
// portal does (NotFound), each told as it changes.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    using Setting = std::pair<QString, QString>;  // group and key
    FakePortal(QDBusConnection bus, QMap<Setting, QVariant> settings, bool readOne)
        : bus_(std::move(bus)), settings_(std::move(settings)), readOne_(readOne)
    {
        bus_.registerObject(DesktopPortal::path, this, QDBusConnection::ExportAllSlots);
        bus_.registerService(DesktopPortal::service);
    }
    // The appearance's contrast alone.
    FakePortal(QDBusConnection bus, uint contrast, bool readOne)
        : FakePortal(std::move(bus), {{{DesktopPortal::appearance, DesktopPortal::contrastKey}, contrast}}, readOne)
    {
    }
    void change(const QString& group, const QString& key, const QVariant& value)
    {
        settings_[{group, key}] = value;
        tell(value, key, group);
    }
    void change(uint contrast) { change(DesktopPortal::appearance, DesktopPortal::contrastKey, contrast); }
    // How many times a setting was read.
    int reads = 0;
    // SettingChanged with any value, of whatever type, the setting held
    // unchanged.
    void tell(const QVariant& value, const QString& key = DesktopPortal::contrastKey,
              const QString& group = DesktopPortal::appearance)
    {
        QDBusMessage told = QDBusMessage::createSignal(DesktopPortal::path, DesktopPortal::interface,
                                                       QStringLiteral("SettingChanged"));
        told << group << key << QVariant::fromValue(QDBusVariant(value));
        bus_.send(told);
    }

public slots:
    QDBusVariant ReadOne(const QString& group, const QString& key, const QDBusMessage& message)
    {
        ++reads;
        if (!readOne_ || !settings_.contains({group, key})) {
            message.setDelayedReply(true);
            bus_.send(readOne_ ? message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                                          QStringLiteral("no such setting"))
                               : message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne here")));
            return {};
        }
        return QDBusVariant(settings_.value({group, key}));
    }
    QDBusVariant Read(const QString& group, const QString& key, const QDBusMessage& message)
    {
        ++reads;
        if (!settings_.contains({group, key})) {
            message.setDelayedReply(true);
            bus_.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                               QStringLiteral("no such setting")));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(settings_.value({group, key}))));
    }

private:
    QDBusConnection bus_;
    QMap<Setting, QVariant> settings_;
    bool readOne_;
};

// Counts the SettingChanged signals that reach a connection: the game's
// portal, listening on the same connection, has had each of them by then.
class Heard : public QObject {
    Q_OBJECT
public:
    explicit Heard(QDBusConnection bus)
    {
        bus.connect(DesktopPortal::service, DesktopPortal::path, DesktopPortal::interface,
                    QStringLiteral("SettingChanged"), this, SLOT(heard(QDBusMessage)));
    }
    int count = 0;

public slots:
    void heard(const QDBusMessage&) { ++count; }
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
