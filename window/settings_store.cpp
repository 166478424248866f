/*
 * Reads the preferences from an INI file once, at construction, and writes them back after they
 * change. Each change restarts one single-shot timer, so a burst of changes ends in a single
 * write, and the destructor writes whatever is still waiting. Loading and saving share the same
 * keys, and a stored value that is not recognised leaves its preference as it stands.
 */
#include "settings_store.h"
#include "preferences.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString soundKey = QStringLiteral("sound/on");
const QString contrastKey = QStringLiteral("contrast/chosen");
const QString widthKey = QStringLiteral("window/width");
const QString heightKey = QStringLiteral("window/height");
const QString fullScreenKey = QStringLiteral("window/fullscreen");
const QString high = QStringLiteral("high");
const QString normal = QStringLiteral("normal");

// A value as written here, or nothing.
std::optional<bool> readBool(const QSettings& s, const QString& key)
{
    // Only the exact lower-case words count: "1" or "True" yields nothing, not false.
    const QString text = s.value(key).toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<int> readSide(const QSettings& s, const QString& key)
{
    bool ok = false;
    const int side = s.value(key).toString().toInt(&ok);
    // A side is a whole number from 1 to 32768: "0", "-5", "40000" and "wide" all yield nothing.
    return ok && side > 0 && side <= 1 << 15 ? std::optional<int>(side) : std::nullopt;
}

}  // namespace

SettingsStore::SettingsStore(Preferences& preferences, QString file)
    : preferences_(preferences), file_(std::move(file))
{
    // Loaded before the connection below, so that setting the preferences here does not start a
    // write of what was just read.
    load(preferences_, file_);
    pending_.setSingleShot(true);
    pending_.setInterval(delayMs);
    connect(&pending_, &QTimer::timeout, this, [this] { save(preferences_, file_); });
    connect(&preferences_, &Preferences::changed, &pending_, qOverload<>(&QTimer::start));
}

SettingsStore::~SettingsStore()
{
    if (pending_.isActive())
        save(preferences_, file_);
}

QString SettingsStore::fileIn(Folders folders)
{
    if (folders.windows)
        return folders.appData + QStringLiteral("/Vorlane/vorlane.ini");
    return folders.config + QStringLiteral("/vorlane/vorlane.conf");
}

QString SettingsStore::defaultFile()
{
#ifdef _WIN32
    return fileIn({true, QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")), QString()});
#else
    return fileIn({false, QString(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)});
#endif
}

bool SettingsStore::load(Preferences& preferences, const QString& file)
{
    const QSettings s(file, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return false;
    if (const auto on = readBool(s, soundKey))
        preferences.setSoundOn(*on);
    const QString chosen = s.value(contrastKey).toString();
    if (chosen == high || chosen == normal)
        preferences.setContrastChoice(chosen == high);
    const auto width = readSide(s, widthKey), height = readSide(s, heightKey);
    const auto fullScreen = readBool(s, fullScreenKey);
    // A size needs both sides. With one missing or out of range, only the fullscreen flag is
    // passed on, with an invalid QSize.
    if (width && height)
        preferences.setWindowShape(QSize(*width, *height), fullScreen.value_or(false));
    else if (fullScreen)
        preferences.setWindowShape(QSize(), *fullScreen);
    return true;
}

bool SettingsStore::save(const Preferences& preferences, const QString& file)
{
    QSettings s(file, QSettings::IniFormat);
    // The file is ours alone: what else it held (a damaged file's debris)
    // goes.
    s.clear();
    const auto text = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    s.setValue(soundKey, text(preferences.soundOn()));
    // With no choice made the key stays out, so that the next load() makes none either.
    if (preferences.contrastChoice())
        s.setValue(contrastKey, *preferences.contrastChoice() ? high : normal);
    if (preferences.windowSize().isValid()) {
        s.setValue(widthKey, preferences.windowSize().width());
        s.setValue(heightKey, preferences.windowSize().height());
    }
    s.setValue(fullScreenKey, text(preferences.fullScreen()));
    // Writes now. Left to the destructor, the write would come after the status had been read.
    s.sync();
    return s.status() == QSettings::NoError;
}
