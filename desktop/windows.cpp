// The desktop's services on Windows: ShellExecuteW and Windows' own
// high-contrast setting.

#include "desktop.h"
#include "windows_look.h"
#include "windows_shell.h"

namespace desktop {

std::unique_ptr<Shell> shell()
{
    return std::make_unique<WindowsShell>();
}

std::unique_ptr<DesktopLook> look()
{
    return std::make_unique<WindowsLook>();
}

}  // namespace desktop
