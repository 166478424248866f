/*
 * Keeps the high-contrast flag of DesktopLook in step with the portal. The constructor subscribes
 * to changes and then asks for the present value; the answer and each later signal about this
 * setting pass through asksHigh() before the flag is set.
 */
#include "contrast_portal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

ContrastPortal::ContrastPortal(QDBusConnection bus, QObject* parent)
    : DesktopLook(parent), bus_(std::move(bus))
{
    if (!bus_.isConnected())
        return;
    // Subscribed before the read is sent, so a change made while the answer is on its way is still
    // heard.
    bus_.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QDBusMessage)));
    read(QStringLiteral("ReadOne"));
}

bool ContrastPortal::asksHigh(const QVariant& value)
{
    // The older Read wraps the value in one more variant.
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return asksHigh(value.value<QDBusVariant>().variant());
    // A value that does not convert to a number counts as no wish: uint 1 gives true, uint 2 or
    // the text "high" gives false.
    bool ok = false;
    const uint contrast = value.toUInt(&ok);
    return ok && contrast == 1;
}

void ContrastPortal::read(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call << appearance << contrastKey;
    // The watcher is a child of this object, which is also the connection's context, so the lambda
    // cannot run after this object is gone.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            setHighContrast(asksHigh(reply.arguments().constFirst()));
            return;
        }
        // Portals before version 2 have only Read.
        if (method == QLatin1String("ReadOne") && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            read(QStringLiteral("Read"));
    });
}

void ContrastPortal::settingChanged(const QDBusMessage& message)
{
    const QVariantList told = message.arguments();
    if (told.size() == 3 && told[0].toString() == appearance && told[1].toString() == contrastKey)
        setHighContrast(asksHigh(told[2]));
}
