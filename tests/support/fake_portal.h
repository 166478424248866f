#pragma once
// The desktop's portal, as much of it as the game asks (desktop_portal.h):
// the settings it holds, read with ReadOne (or, on a portal before version
// 2, with Read alone), a setting it does not hold answered as the real
// portal does (NotFound), each told as it changes; on a session bus of the
// test's own.

#include "desktop/desktop_portal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMap>
#include <QProcess>
#include <QStringList>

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
        QDBusMessage told = QDBusMessage::createSignal(DesktopPortal::path, DesktopPortal::interface,
                                                       QStringLiteral("SettingChanged"));
        told << group << key << QVariant::fromValue(QDBusVariant(value));
        bus_.send(told);
    }
    void change(uint contrast) { change(DesktopPortal::appearance, DesktopPortal::contrastKey, contrast); }

public slots:
    QDBusVariant ReadOne(const QString& group, const QString& key, const QDBusMessage& message)
    {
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
