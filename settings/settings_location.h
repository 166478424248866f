#pragma once
// Where the player's settings file is, chosen for the platform: on Linux
// and the other free desktops, vorlane/vorlane.conf in the configuration
// folder that the XDG base directory rules name ($XDG_CONFIG_HOME
// where it is an absolute path, else $HOME/.config where $HOME is one); on
// Windows, Vorlane\vorlane.ini in the user's roaming application data
// (%APPDATA%), where Windows programs keep a user's settings. Empty where
// there is no such folder: then nothing is read or written.

#include <QString>

namespace settings_location {

// The folders the file may be in, as this platform names them.
struct Folders {
    bool windows = false;
    QString appData;  // %APPDATA%
    QString config;   // $XDG_CONFIG_HOME, else $HOME/.config
};

// The file in those folders; empty where the platform's folder is.
QString fileIn(const Folders& folders);

// The file on this platform.
QString file();

}  // namespace settings_location
