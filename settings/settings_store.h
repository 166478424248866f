#pragma once
// Where the player's choices (preferences.h) are kept between runs: one
// file, vorlane/vorlane.conf in the desktop's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), written with Qt's settings class. A
// missing, unreadable or damaged file gives the defaults, value by value
// where the rest reads well; a file that cannot be written is left as it
// is. Nothing else is written. The choices are written shortly after they
// change, and at the latest when the store goes, as the program ends.

#include <QObject>
#include <QString>
#include <QTimer>

class Preferences;

class SettingsStore : public QObject {
    Q_OBJECT
public:
    // Reads the file into the preferences, then follows their changes.
    SettingsStore(Preferences& preferences, QString file = defaultFile());
    ~SettingsStore() override;

    static QString defaultFile();
    // What the file holds, given to the preferences; false when it could
    // not be read whole.
    static bool load(Preferences& preferences, const QString& file);
    // Writes them; false when the file could not be written.
    static bool save(const Preferences& preferences, const QString& file);

    // How long after a change the file is written, so that a window being
    // resized writes it once.
    static constexpr int delayMs = 500;

private:
    Preferences& preferences_;
    QString file_;
    QTimer pending_;
};
