#include "settings_location.h"

#include <QDir>

namespace settings_location {

namespace {

// A variable's value where it is an absolute path; a relative one is
// ignored, as the XDG base directory rules ask, rather than taken
// from whatever folder the game was started in.
QString absoluteFolder(const char* variable)
{
    const QString value = QDir::fromNativeSeparators(qEnvironmentVariable(variable));
#ifdef _WIN32
    // Qt takes "C:folder" (in the current folder of drive C) and "/folder"
    // (on the current drive) for absolute; only a drive's root or a share is.
    const bool absolute = (value.size() >= 3 && value.at(0).isLetter() && value.at(1) == QLatin1Char(':')
                           && value.at(2) == QLatin1Char('/'))
                          || value.startsWith(QLatin1String("//"));
#else
    const bool absolute = QDir::isAbsolutePath(value);
#endif
    return !value.isEmpty() && absolute ? QDir::cleanPath(value) : QString();
}

}  // namespace

QString fileIn(const Folders& folders)
{
    if (folders.windows)
        return folders.appData.isEmpty() ? QString() : QDir(folders.appData).filePath(QStringLiteral("Vorlane/vorlane.ini"));
    return folders.config.isEmpty() ? QString() : QDir(folders.config).filePath(QStringLiteral("vorlane/vorlane.conf"));
}

QString file()
{
#ifdef _WIN32
    return fileIn({true, absoluteFolder("APPDATA"), QString()});
#else
    QString config = absoluteFolder("XDG_CONFIG_HOME");
    if (config.isEmpty()) {
        const QString home = absoluteFolder("HOME");
        if (!home.isEmpty())
            config = QDir(home).filePath(QStringLiteral(".config"));
    }
    return fileIn({false, QString(), config});
#endif
}

}  // namespace settings_location
