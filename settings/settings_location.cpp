#include "settings_location.h"

#include <QDir>

namespace settings_location {

namespace {

// A variable's value where it is an absolute path; a relative one is
// ignored, as the XDG Base Directory specification asks, rather than taken
// from whatever folder the game was started in.
QString absoluteFolder(const char* variable)
{
    const QString value = qEnvironmentVariable(variable);
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

}  // namespace

QString file()
{
    QString config = absoluteFolder("XDG_CONFIG_HOME");
    if (config.isEmpty()) {
        const QString home = absoluteFolder("HOME");
        if (home.isEmpty())
            return {};
        config = QDir(home).filePath(QStringLiteral(".config"));
    }
    return QDir(config).filePath(QStringLiteral("vorlane/vorlane.conf"));
}

}  // namespace settings_location
