/*
 * Keeps the last known high-contrast state and emits contrastChanged() only when a new reading
 * differs from it. The reader runs once in the constructor, then again for each settings or system
 * colour message the native filter sees. The application object must exist before construction,
 * since the filter is installed on it.
 */
#include "contrast_windows.h"

#include <QCoreApplication>

#include <windows.h>

// high_ calls the member read_, as the parameter is moved from by then; read_ must stay declared
// before high_.
WindowsContrast::WindowsContrast(std::function<bool()> read, QObject* parent)
    : QObject(parent), read_(std::move(read)), high_(read_())
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowsContrast::~WindowsContrast()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::function<bool()> WindowsContrast::systemSetting()
{
    return [] {
        HIGHCONTRASTW setting{};
        // Windows requires the structure's size to be filled in before the call.
        setting.cbSize = sizeof(setting);
        if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0))
            return false;
        return (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
    };
}

bool WindowsContrast::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")
        return false;
    const auto* msg = static_cast<const MSG*>(message);
    // Windows names the setting in wParam (SPI_SETHIGHCONTRAST); some
    // senders give 0 with a section name, so any change is read again.
    if (msg->message == WM_SETTINGCHANGE || msg->message == WM_SYSCOLORCHANGE)
        reread();
    return false;
}

void WindowsContrast::reread()
{
    const bool now = read_();
    if (now == high_)
        return;
    high_ = now;
    emit contrastChanged(now);
}
