/*
 * Gathers settings from the portal and passes them on at a limited pace. Replies and change
 * signals both end in take(), which checks the value's type, puts it in a pending slot and calls
 * told(). tell() empties the slots into DesktopLook, either at once or when the frame timer runs
 * out.
 */
#include "desktop_portal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

// The value within exactly so many variants, if it is of the type; the
// type itself, as a string "1", a double, a boolean or another variant
// would pass for another if it were converted.
std::optional<QVariant> typed(const QVariant& value, int variants, QMetaType type)
{
    // Peels one wrapper per level and insists on the exact count: with variants at 2, a uint in
    // two variants gives the uint, while a uint in one gives nothing. One wrapper too many fails
    // the type check at the end.
    if (variants > 0) {
        if (value.metaType() != QMetaType::fromType<QDBusVariant>())
            return std::nullopt;
        return typed(value.value<QDBusVariant>().variant(), variants - 1, type);
    }
    if (value.metaType() != type)
        return std::nullopt;
    return value;
}

}  // namespace

DesktopPortal::DesktopPortal(QDBusConnection bus, QObject* parent)
    : DesktopLook(parent), bus_(std::move(bus))
{
    // Single shot, and started again only when tell() has something to tell, so it does not run
    // while nothing changes.
    frame_.setSingleShot(true);
    frame_.setInterval(frameMs);
    connect(&frame_, &QTimer::timeout, this, &DesktopPortal::tell);
    if (!bus_.isConnected())
        return;
    // Subscribed before the reads are sent, so that a change made in between is not missed.
    bus_.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QDBusMessage)));
    const QString readOne = QStringLiteral("ReadOne");
    read(readOne, appearance, contrastKey);
    read(readOne, gnomeInterface, animationsKey);
    read(readOne, kdeGlobals, animationFactorKey);
    read(readOne, gnomeInterface, cursorSizeKey);
}

std::optional<bool> DesktopPortal::asksHigh(const QVariant& value, int variants)
{
    const auto contrast = typed(value, variants, QMetaType::fromType<uint>());
    if (!contrast)
        return std::nullopt;
    return contrast->toUInt() == 1;
}

void DesktopPortal::read(const QString& method, const QString& group, const QString& key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    // Read is tried at most once per setting, since its own failure does not match the test for
    // ReadOne below. After any other error the setting is left as it was.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method, group, key] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            take(group, key, reply.arguments().constFirst(), method == QLatin1String("Read") ? 2 : 1);
            return;
        }
        // Portals before version 2 have only Read.
        if (method == QLatin1String("ReadOne") && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            read(QStringLiteral("Read"), group, key);
    });
}

void DesktopPortal::take(const QString& group, const QString& key, const QVariant& value, int variants)
{
    if (group == appearance && key == contrastKey) {
        if (const auto high = asksHigh(value, variants)) {
            high_ = *high;
            told();
        }
        return;
    }
    if (group == gnomeInterface && key == cursorSizeKey) {
        const auto size = typed(value, variants, QMetaType::fromType<int>());
        if (size && size->toInt() > 0) {
            cursor_ = size->toInt();
            told();
        }
        return;
    }
    if (group == gnomeInterface && key == animationsKey) {
        const auto animations = typed(value, variants, QMetaType::fromType<bool>());
        if (!animations)
            return;
        gnomeStill_ = !animations->toBool();
    } else if (group == kdeGlobals && key == animationFactorKey) {
        // A double, or as KDE's portal tells its settings' entries, as they
        // are written: "0" as often as 0.
        std::optional<double> factor;
        if (const auto number = typed(value, variants, QMetaType::fromType<double>())) {
            factor = number->toDouble();
        } else if (const auto text = typed(value, variants, QMetaType::fromType<QString>())) {
            bool ok = false;
            // " 0 " is trimmed and gives 0, which asks for less motion; "0.5" does not ask for it;
            // "fast" fails to convert, so factor stays empty and nothing changes.
            const double written = text->toString().trimmed().toDouble(&ok);
            if (ok)
                factor = written;
        }
        if (!factor)
            return;
        kdeStill_ = *factor == 0;
    } else {
        return;
    }
    // The two answers are kept apart so that one desktop's setting does not cancel the other's:
    // GNOME false with KDE true gives true. One not heard yet counts as false.
    still_ = gnomeStill_.value_or(false) || kdeStill_.value_or(false);
    told();
}

void DesktopPortal::told()
{
    if (!frame_.isActive())
        tell();
}

void DesktopPortal::tell()
{
    // Must be worked out before the slots are emptied below. A setting switched on and back off
    // within one frame equals what was last told, so nothing is told and the timer stays stopped.
    const bool changes = (high_ && highContrast() != high_) || (still_ && reducedMotion() != still_)
                         || (cursor_ && cursorSize() != cursor_);
    const auto high = std::exchange(high_, std::nullopt);
    const auto still = std::exchange(still_, std::nullopt);
    const auto cursor = std::exchange(cursor_, std::nullopt);
    if (!changes)
        return;
    // Started before the setters run, so anything heard from here on waits for the timeout. With a
    // change told at 0 ms and others heard at 5 and 10 ms, the next telling comes at about 16 ms
    // with the values of 10 ms.
    frame_.start();
    if (high)
        setHighContrast(*high);
    if (still)
        setReducedMotion(*still);
    if (cursor)
        setCursorSize(*cursor);
}

void DesktopPortal::settingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() == 3)
        take(arguments[0].toString(), arguments[1].toString(), arguments[2], 1);
}
