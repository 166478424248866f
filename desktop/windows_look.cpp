#include "windows_look.h"

#include <QCoreApplication>

#include <windows.h>

WindowsLook::WindowsLook(std::function<bool()> read, QObject* parent)
    : DesktopLook(parent), read_(std::move(read))
{
    setHighContrast(read_());
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowsLook::~WindowsLook()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::function<bool()> WindowsLook::systemSetting()
{
    return [] {
        HIGHCONTRASTW setting{};
        setting.cbSize = sizeof(setting);
        if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0))
            return false;
        return (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
    };
}

bool WindowsLook::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")
        return false;
    const auto* msg = static_cast<const MSG*>(message);
    // Windows names the setting in wParam (SPI_SETHIGHCONTRAST), but some
    // senders give 0 with a section's name: any change is read again, and
    // told only where the value changed.
    if (msg->message == WM_SETTINGCHANGE || msg->message == WM_SYSCOLORCHANGE)
        setHighContrast(read_());
    return false;
}
