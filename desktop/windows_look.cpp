/*
 * Keeps two flags of DesktopLook equal to what two reader functions report. The constructor reads
 * both, then hooks into the application's native messages, and each message about a changed
 * setting has both read again. The application object must exist before this one is made.
 */
#include "windows_look.h"

#include <QCoreApplication>

#include <windows.h>

WindowsLook::WindowsLook(std::function<bool()> read, std::function<bool()> readStill, QObject* parent)
    : DesktopLook(parent), read_(std::move(read)), readStill_(std::move(readStill))
{
    setHighContrast(read_());
    setReducedMotion(readStill_());
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowsLook::~WindowsLook()
{
    // Null where the application object is already gone, and then there is nothing to be removed
    // from.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::function<bool()> WindowsLook::systemSetting()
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

std::function<bool()> WindowsLook::systemStill()
{
    return [] {
        BOOL animations = TRUE;
        if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
            return false;
        return animations == FALSE;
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
    if (msg->message == WM_SETTINGCHANGE || msg->message == WM_SYSCOLORCHANGE) {
        setHighContrast(read_());
        setReducedMotion(readStill_());
    }
    // False lets the message go on to its usual handling.
    return false;
}
