#pragma once
// The desktop's side of the bus, for tests: a portal that answers the
// contrast setting and tells its changes, a session bus of the test's own,
// and a count of the changes that reach a connection.

#include "desktop/contrast_portal.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QProcess>
#include <QStringList>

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
        tell(QVariant::fromValue(contrast));
    }
    // How many times the setting was read.
    int reads = 0;
    // SettingChanged with any value, of whatever type.
    void tell(const QVariant& value, const QString& key = ContrastPortal::contrastKey)
    {
        QDBusMessage told = QDBusMessage::createSignal(ContrastPortal::path, ContrastPortal::interface,
                                                       QStringLiteral("SettingChanged"));
        told << ContrastPortal::appearance << key << QVariant::fromValue(QDBusVariant(value));
        bus_.send(told);
    }

public slots:
    QDBusVariant ReadOne(const QString& group, const QString& key, const QDBusMessage& message)
    {
        ++reads;
        if (!readOne_) {
            message.setDelayedReply(true);
            bus_.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne here")));
            return {};
        }
        return QDBusVariant(value(group, key));
    }
    QDBusVariant Read(const QString& group, const QString& key)
    {
        ++reads;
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

// Counts the SettingChanged signals that reach a connection: the game's
// portal, listening on the same connection, has had each of them by then.
class Heard : public QObject {
    Q_OBJECT
public:
    explicit Heard(QDBusConnection bus)
    {
        bus.connect(ContrastPortal::service, ContrastPortal::path, ContrastPortal::interface,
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

