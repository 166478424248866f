#pragma once
// The desktop's wish for high contrast, as the XDG desktop portal tells it
// over D-Bus (org.freedesktop.portal.Settings, the setting "contrast" of
// "org.freedesktop.appearance": 1 asks for high contrast, 0 or nothing for
// none), which GNOME and KDE set. Read once, without waiting for the
// answer, then followed as it changes. Without a portal nothing is told.
// The desktop's look on Linux (services/desktop_look.h).

#include "../services/desktop_look.h"

#include <QDBusConnection>

class QDBusMessage;
class QVariant;

class ContrastPortal : public DesktopLook {
    Q_OBJECT
public:
    explicit ContrastPortal(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
    static inline const QString appearance = QStringLiteral("org.freedesktop.appearance");
    static inline const QString contrastKey = QStringLiteral("contrast");

    // Whether a value of the setting asks for high contrast.
    static bool asksHigh(const QVariant& value);

private slots:
    // SettingChanged(group, key, value), taken whole: a slot with the
    // value's own type would not be connected before Qt registers it.
    void settingChanged(const QDBusMessage& message);

private:
    void read(const QString& method);

    QDBusConnection bus_;
};
