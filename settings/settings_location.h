#pragma once
// Where the player's settings file is, chosen for the platform: on Linux
// and the other free desktops, vorlane/vorlane.conf in the configuration
// folder that the XDG Base Directory specification names ($XDG_CONFIG_HOME
// where it is an absolute path, else $HOME/.config where $HOME is one).
// Empty where there is no such folder: then nothing is read or written.

#include <QString>

namespace settings_location {

QString file();

}  // namespace settings_location
