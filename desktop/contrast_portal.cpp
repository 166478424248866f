#include "contrast_portal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

ContrastPortal::ContrastPortal(QDBusConnection bus, QObject* parent)
    : DesktopLook(parent), bus_(std::move(bus))
{
    frame_.setSingleShot(true);
    frame_.setInterval(frameMs);
    connect(&frame_, &QTimer::timeout, this, &ContrastPortal::tell);
    if (!bus_.isConnected())
        return;
    bus_.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QDBusMessage)));
    read(QStringLiteral("ReadOne"));
}

std::optional<bool> ContrastPortal::asksHigh(const QVariant& value, int variants)
{
    if (variants > 0) {
        if (value.metaType() != QMetaType::fromType<QDBusVariant>())
            return std::nullopt;
        return asksHigh(value.value<QDBusVariant>().variant(), variants - 1);
    }
    // The type itself, as a string "1", a double, a boolean or another
    // variant would pass for one if it were converted.
    if (value.metaType() != QMetaType::fromType<uint>())
        return std::nullopt;
    return value.toUInt() == 1;
}

void ContrastPortal::told(bool high)
{
    // The first at once; then, while changes come faster than frames, the
    // last of each frame.
    waiting_ = high;
    if (!frame_.isActive())
        tell();
}

void ContrastPortal::tell()
{
    if (!waiting_)
        return;
    const bool high = *waiting_;
    waiting_.reset();
    if (highContrast() == high)
        return;
    frame_.start();
    setHighContrast(high);
}

void ContrastPortal::read(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call << appearance << contrastKey;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            if (const auto high = asksHigh(reply.arguments().constFirst(), method == QLatin1String("Read") ? 2 : 1))
                told(*high);
            return;
        }
        // Portals before version 2 have only Read.
        if (method == QLatin1String("ReadOne") && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            read(QStringLiteral("Read"));
    });
}

void ContrastPortal::settingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3 || arguments[0].toString() != appearance || arguments[1].toString() != contrastKey)
        return;
    if (const auto high = asksHigh(arguments[2]))
        told(*high);
}
