#pragma once
// The desktop's look on Linux (services/desktop_look.h), as the XDG desktop
// portal tells it over D-Bus (org.freedesktop.portal.Settings), which GNOME
// and KDE set:
// - high contrast: "contrast" of "org.freedesktop.appearance", 1 asking
//   for it, 0 or nothing for none;
// - less motion: GNOME's "enable-animations" of
//   "org.gnome.desktop.interface" false, or KDE's "AnimationDurationFactor"
//   of "org.kde.kdeglobals.KDE" 0 (animations instant); either asks;
// - the cursor's size: GNOME's "cursor-size" of
//   "org.gnome.desktop.interface".
// Each is read once, without waiting for the answer, then followed as it
// changes. Without a portal, or a setting the portal does not have,
// nothing is told of it.

#include "../services/desktop_look.h"

#include <QDBusConnection>
#include <optional>

class QDBusMessage;
class QVariant;

class DesktopPortal : public DesktopLook {
    Q_OBJECT
public:
    explicit DesktopPortal(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
    static inline const QString appearance = QStringLiteral("org.freedesktop.appearance");
    static inline const QString contrastKey = QStringLiteral("contrast");
    static inline const QString gnomeInterface = QStringLiteral("org.gnome.desktop.interface");
    static inline const QString animationsKey = QStringLiteral("enable-animations");
    static inline const QString cursorSizeKey = QStringLiteral("cursor-size");
    static inline const QString kdeGlobals = QStringLiteral("org.kde.kdeglobals.KDE");
    static inline const QString animationFactorKey = QStringLiteral("AnimationDurationFactor");

    // Whether a value of the setting asks for high contrast.
    static bool asksHigh(const QVariant& value);

private slots:
    // SettingChanged(group, key, value), taken whole: a slot with the
    // value's own type would not be connected before Qt registers it.
    void settingChanged(const QDBusMessage& message);

private:
    void read(const QString& method, const QString& group, const QString& key);
    // Takes a value the portal told for the setting.
    void take(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection bus_;
    std::optional<bool> gnomeStill_, kdeStill_;
};
