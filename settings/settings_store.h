#pragma once
// Where the player's choices (preferences.h) are kept between runs: one
// file, vorlane/vorlane.conf in the desktop's configuration folder
// (settings_location.h; %APPDATA%\\Vorlane\\vorlane.ini on
// Windows), in the INI format: groups in brackets, a key and
// its value a line. A missing, damaged or oversized file gives the
// defaults, value by value where the rest reads well, and so does anything
// but a regular file in its place (a link, a FIFO, a device, a folder),
// which is left alone (regular_file.h). A value out of its bounds is
// dropped. The file is written whole or not at all, only when what it
// holds has changed: shortly after a change, and at the latest when the
// store goes, as the program ends. Nothing else is written.

#include "settings_table.h"

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

class Preferences;

class SettingsStore : public QObject {
    Q_OBJECT
public:
    // Reads the file into the preferences, then follows their changes. With
    // no file (an empty name) nothing is read or written.
    SettingsStore(Preferences& preferences, QString file = defaultFile());
    ~SettingsStore() override;

    // The file on this platform (settings_location.h).
    static QString defaultFile();
    // What the file holds, given to the preferences; false when it could
    // not be read whole.
    static bool load(Preferences& preferences, const QString& file);
    // Writes them; false when the file could not be written.
    static bool save(const Preferences& preferences, const QString& file);
    // The file's text for these preferences.
    static QByteArray text(const Preferences& preferences);

    // Writes a pending change now (the desktop's session is ending).
    void flush();

    // How long after a change the file is written, so that a window being
    // resized writes it once.
    static constexpr int delayMs = 500;
    // A larger file is not read: the game's own is some hundred bytes.
    static constexpr qint64 largestFile = 64 * 1024;
    // The window sizes kept (settings_table.h).
    static constexpr QSize smallestWindow{settings::windowWidth.minimum, settings::windowHeight.minimum};
    static constexpr QSize largestWindow{settings::windowWidth.maximum, settings::windowHeight.maximum};

private:
    void changed();

    Preferences& preferences_;
    QString file_;
    QByteArray held_;  // what the file holds for the preferences, as last read or written
    QTimer pending_;
};
