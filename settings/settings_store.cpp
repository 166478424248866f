/*
 * Carries the preferences between a Preferences object and an INI file. The constructor loads the
 * file once, then follows the changed signal; each change starts a single-shot timer whose end
 * saves everything anew. The destructor saves at once if that timer is still running, so the
 * Preferences object must outlive the store. Values travel as text, and a value read back is
 * applied only if settings::valid accepts it.
 */
#include "settings_store.h"
#include "preferences.h"
#include "settings_table.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

using settings::Setting;

QString key(const Setting& setting)
{
    return QLatin1String(setting.key);
}

// The setting's value as the file holds it, where it is one the setting
// may hold.
std::optional<QString> read(const QSettings& s, const Setting& setting)
{
    return settings::valid(setting, s.value(key(setting)).toString());
}

std::optional<bool> readBool(const QSettings& s, const Setting& setting)
{
    const auto text = read(s, setting);
    // The comparison matches the word that written() stores; any other accepted text reads as
    // false.
    return text ? std::optional<bool>(*text == QLatin1String("true")) : std::nullopt;
}

std::optional<int> readInt(const QSettings& s, const Setting& setting)
{
    const auto text = read(s, setting);
    // toInt gives 0 for text that is not a number, so this relies on valid having turned such text
    // away.
    return text ? std::optional<int>(text->toInt()) : std::nullopt;
}

QString written(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The contrast's choices, high and normal.
QString choice(bool high)
{
    return QLatin1String(settings::contrastChosen.choices[high ? 0 : 1]);
}

}  // namespace

SettingsStore::SettingsStore(Preferences& preferences, QString file)
    : preferences_(preferences), file_(std::move(file))
{
    // Loaded before changed is connected, so that reading the file does not schedule writing it
    // back.
    load(preferences_, file_);
    pending_.setSingleShot(true);
    pending_.setInterval(delayMs);
    connect(&pending_, &QTimer::timeout, this, [this] { save(preferences_, file_); });
    // Starting a running timer begins its interval again, so a burst of changes ends in one save,
    // delayMs after the last.
    connect(&preferences_, &Preferences::changed, &pending_, qOverload<>(&QTimer::start));
}

SettingsStore::~SettingsStore()
{
    if (pending_.isActive())
        save(preferences_, file_);
}

QString SettingsStore::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/vorlane/vorlane.conf");
}

bool SettingsStore::load(Preferences& preferences, const QString& file)
{
    const QSettings s(file, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return false;
    if (const auto on = readBool(s, settings::soundOn))
        preferences.setSoundOn(*on);
    if (const auto chosen = read(s, settings::contrastChosen))
        preferences.setContrastChoice(*chosen == choice(true));
    const auto width = readInt(s, settings::windowWidth), height = readInt(s, settings::windowHeight);
    const auto fullScreen = readBool(s, settings::fullScreen);
    // Width and height count only as a pair. With one missing the size is not applied, but a
    // stored fullscreen setting still is, with an empty size.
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
    s.setValue(key(settings::soundOn), written(preferences.soundOn()));
    // Left out when the player has made no choice, so that the next load leaves the contrast to
    // the desktop.
    if (preferences.contrastChoice())
        s.setValue(key(settings::contrastChosen), choice(*preferences.contrastChoice()));
    // A default QSize is -1 by -1 and not valid, so a size never set is not stored.
    if (preferences.windowSize().isValid()) {
        s.setValue(key(settings::windowWidth), preferences.windowSize().width());
        s.setValue(key(settings::windowHeight), preferences.windowSize().height());
    }
    s.setValue(key(settings::fullScreen), written(preferences.fullScreen()));
    // setValue only records the change; sync writes it out, so the status tested next covers the
    // writing too.
    s.sync();
    return s.status() == QSettings::NoError;
}
