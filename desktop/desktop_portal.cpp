#include "desktop_portal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

// The older Read wraps the value in one more variant.
QVariant unwrapped(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return unwrapped(value.value<QDBusVariant>().variant());
    return value;
}

}  // namespace

DesktopPortal::DesktopPortal(QDBusConnection bus, QObject* parent)
    : DesktopLook(parent), bus_(std::move(bus))
{
    if (!bus_.isConnected())
        return;
    bus_.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QDBusMessage)));
    const QString readOne = QStringLiteral("ReadOne");
    read(readOne, appearance, contrastKey);
    read(readOne, gnomeInterface, animationsKey);
    read(readOne, kdeGlobals, animationFactorKey);
    read(readOne, gnomeInterface, cursorSizeKey);
}

bool DesktopPortal::asksHigh(const QVariant& value)
{
    bool ok = false;
    const uint contrast = unwrapped(value).toUInt(&ok);
    return ok && contrast == 1;
}

void DesktopPortal::read(const QString& method, const QString& group, const QString& key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method, group, key] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            take(group, key, reply.arguments().constFirst());
            return;
        }
        // Portals before version 2 have only Read.
        if (method == QLatin1String("ReadOne") && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            read(QStringLiteral("Read"), group, key);
    });
}

void DesktopPortal::take(const QString& group, const QString& key, const QVariant& told)
{
    const QVariant value = unwrapped(told);
    if (group == appearance && key == contrastKey) {
        setHighContrast(asksHigh(value));
        return;
    }
    if (group == gnomeInterface && key == cursorSizeKey) {
        bool ok = false;
        const int size = value.toInt(&ok);
        if (ok && size > 0)
            setCursorSize(size);
        return;
    }
    bool ok = false;
    if (group == gnomeInterface && key == animationsKey && value.metaType() == QMetaType::fromType<bool>()) {
        gnomeStill_ = !value.toBool();
    } else if (group == kdeGlobals && key == animationFactorKey) {
        // KDE's portal tells its settings' entries as they are written,
        // "0" as often as 0.
        const double factor = value.toDouble(&ok);
        if (!ok)
            return;
        kdeStill_ = factor == 0;
    } else {
        return;
    }
    setReducedMotion(gnomeStill_.value_or(false) || kdeStill_.value_or(false));
}

void DesktopPortal::settingChanged(const QDBusMessage& message)
{
    const QVariantList told = message.arguments();
    if (told.size() == 3)
        take(told[0].toString(), told[1].toString(), told[2]);
}
