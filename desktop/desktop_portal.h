#pragma once
// The desktop's look on Linux (services/desktop_look.h), as the XDG desktop
// portal tells it over D-Bus (org.freedesktop.portal.Settings), which GNOME
// and KDE set:
// - high contrast: "contrast" of "org.freedesktop.appearance", of type u,
//   1 asking for it, 0 or nothing for none;
// - less motion: GNOME's "enable-animations" of
//   "org.gnome.desktop.interface" (b) false, or KDE's
//   "AnimationDurationFactor" of "org.kde.kdeglobals.KDE" 0 (animations
//   instant; a d, or an s as KDE writes its entries); either asks;
// - the cursor's size: GNOME's "cursor-size" of
//   "org.gnome.desktop.interface" (i).
// Each is read once, without waiting for the answer, then followed as it
// changes; a value of another type is passed over. A flood of changes is
// told at most once a frame, the last values last. Without a portal, or a
// setting the portal does not have, nothing is told of it.

#include "../services/desktop_look.h"

#include <QDBusConnection>
#include <QTimer>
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

    // What a value of the contrast, as the bus gives it, asks for: high
    // contrast or not; nothing where it is not an unsigned 32-bit integer
    // within exactly so many variants (ReadOne's reply and SettingChanged
    // wrap it in one, the older Read in two).
    static std::optional<bool> asksHigh(const QVariant& value, int variants = 1);

    // At most one change told within this time.
    static constexpr int frameMs = 16;

private slots:
    // SettingChanged(group, key, value), taken whole: a slot with the
    // value's own type would not be connected before Qt registers it.
    void settingChanged(const QDBusMessage& message);

private:
    void read(const QString& method, const QString& group, const QString& key);
    // Takes a value the portal told for the setting, within so many
    // variants.
    void take(const QString& group, const QString& key, const QVariant& value, int variants);
    // The first change at once; then, while changes come faster than
    // frames, the last of each frame.
    void told();
    void tell();

    QDBusConnection bus_;
    std::optional<bool> gnomeStill_, kdeStill_;
    // As last heard, to be told when the frame ends.
    std::optional<bool> high_, still_;
    std::optional<int> cursor_;
    QTimer frame_;
};
