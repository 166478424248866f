#pragma once
// The desktop's wish for high contrast, as the XDG desktop portal tells it
// over D-Bus (org.freedesktop.portal.Settings, the setting "contrast" of
// "org.freedesktop.appearance", of type u: 1 asks for high contrast, 0 or
// nothing for none), which GNOME and KDE set. Read once, without waiting
// for the answer, then followed as it changes; a value of another type is
// passed over. A flood of changes is told at most once a frame, the last
// value last. Without a portal nothing is told.
// The desktop's look on Linux (services/desktop_look.h).

#include "../services/desktop_look.h"

#include <QDBusConnection>
#include <QTimer>
#include <optional>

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

    // What a value of the setting, as the bus gives it, asks for: high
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
    void read(const QString& method);
    void told(bool high);
    void tell();

    QDBusConnection bus_;
    std::optional<bool> waiting_;  // as last heard, to be told when the frame ends
    QTimer frame_;
};
