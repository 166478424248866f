// The desktop's services on Linux and the other free desktops: xdg-open
// and the XDG desktop portal.

#include "desktop_portal.h"
#include "desktop.h"
#include "xdg_shell.h"

namespace desktop {

std::unique_ptr<Shell> shell()
{
    return std::make_unique<XdgShell>();
}

std::unique_ptr<DesktopLook> look()
{
    return std::make_unique<DesktopPortal>();
}

}  // namespace desktop
