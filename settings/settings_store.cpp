#include "settings_store.h"
#include "preferences.h"
#include "regular_file.h"
#include "settings_location.h"
#include "settings_table.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <optional>

namespace {

using settings::Setting;

QString key(const Setting& setting)
{
    return QLatin1String(setting.key);
}

// The contrast's choices, high and normal.
QString choice(bool high)
{
    return QLatin1String(settings::contrastChosen.choices[high ? 0 : 1]);
}

// The file's values by "group/key"; lines of anything else are passed over.
using Values = QHash<QString, QString>;

Values parse(const QByteArray& bytes)
{
    Values values;
    QString group;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            values.insert(group + QLatin1Char('/') + line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return values;
}

// The setting's value as the file holds it, where it is one the setting
// may hold (within its limits).
std::optional<QString> read(const Values& values, const Setting& setting)
{
    return settings::valid(setting, values.value(key(setting)));
}

std::optional<bool> readBool(const Values& values, const Setting& setting)
{
    const auto text = read(values, setting);
    return text ? std::optional<bool>(*text == QLatin1String("true")) : std::nullopt;
}

std::optional<int> readInt(const Values& values, const Setting& setting)
{
    const auto text = read(values, setting);
    return text ? std::optional<int>(text->toInt()) : std::nullopt;
}

// Whether the bytes are what a write of this file may leave, whole or cut
// short: groups and keys of the game's own alone.
bool onlyTheGamesKeys(const QByteArray& bytes)
{
    static const QStringList groups{QStringLiteral("[contrast]"), QStringLiteral("[sound]"), QStringLiteral("[target]"),
                                       QStringLiteral("[window]")};
    static const QStringList keys = [] {
        QStringList all;
        for (const Setting* setting : settings::all)
            all << key(*setting);
        return all;
    }();
    const QList<QByteArray> lines = bytes.split('\n');
    QString group;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        const bool last = i == lines.size() - 1;  // where a write may have stopped
        if (line.isEmpty())
            continue;
        if (groups.contains(line)) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && keys.contains(group + QLatin1Char('/') + line.left(equals)))
            continue;
        const auto begins = [&](const QString& whole) { return whole.startsWith(line); };
        if (last && (std::any_of(groups.cbegin(), groups.cend(), begins)
                     || std::any_of(keys.cbegin(), keys.cend(), [&](const QString& key) {
                            return key.startsWith(group + QLatin1Char('/')) && begins(key.mid(group.size() + 1));
                        })))
            continue;
        return false;
    }
    return true;
}

bool kept(QSize size)
{
    return settings::valid(settings::windowWidth, QString::number(size.width()))
           && settings::valid(settings::windowHeight, QString::number(size.height()));
}

// The steady target's choices, steady and blinking.
QString steadyChoice(bool steady)
{
    return QLatin1String(settings::steadyChosen.choices[steady ? 0 : 1]);
}

}  // namespace

SettingsStore::SettingsStore(Preferences& preferences, QString file)
    : preferences_(preferences), file_(std::move(file))
{
    if (file_.isEmpty())
        return;
    regular_file::removeLeftovers(file_, largestFile, onlyTheGamesKeys);
    load(preferences_, file_);
    held_ = text(preferences_);
    pending_.setSingleShot(true);
    pending_.setInterval(delayMs);
    connect(&pending_, &QTimer::timeout, this, &SettingsStore::flush);
    connect(&preferences_, &Preferences::changed, this, &SettingsStore::changed);
}

SettingsStore::~SettingsStore()
{
    flush();
}

QString SettingsStore::defaultFile()
{
    return settings_location::file();
}

void SettingsStore::changed()
{
    // A change the file does not hold (the desktop's contrast, which is read
    // anew at every start) writes nothing; a change undone before it was
    // written neither.
    if (text(preferences_) == held_)
        pending_.stop();
    else
        pending_.start();
}

void SettingsStore::flush()
{
    pending_.stop();
    if (file_.isEmpty())
        return;
    const QByteArray now = text(preferences_);
    if (now != held_ && save(preferences_, file_))
        held_ = now;
}

bool SettingsStore::load(Preferences& preferences, const QString& file)
{
    const regular_file::Contents contents = regular_file::read(file, largestFile);
    if (contents.found != regular_file::Contents::Found::Read)
        return contents.found == regular_file::Contents::Found::Absent;
    const Values values = parse(contents.bytes);
    if (const auto on = readBool(values, settings::soundOn))
        preferences.setSoundOn(*on);
    if (const auto chosen = read(values, settings::contrastChosen))
        preferences.setContrastChoice(*chosen == choice(true));
    if (const auto chosen = read(values, settings::steadyChosen))
        preferences.setSteadyChoice(*chosen == steadyChoice(true));
    const auto width = readInt(values, settings::windowWidth), height = readInt(values, settings::windowHeight);
    const auto fullScreen = readBool(values, settings::fullScreen);
    if (width && height)
        preferences.setWindowShape(QSize(*width, *height), fullScreen.value_or(false));
    else if (fullScreen)
        preferences.setWindowShape(QSize(), *fullScreen);
    return true;
}

QByteArray SettingsStore::text(const Preferences& preferences)
{
    // Groups and keys in order, as Qt's settings class writes them.
    const auto word = [](bool value) { return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false"); };
    QByteArray text;
    if (preferences.contrastChoice())
        text += "[contrast]\nchosen=" + choice(*preferences.contrastChoice()).toLatin1() + "\n\n";
    text += "[sound]\non=" + word(preferences.soundOn()) + "\n\n";
    if (preferences.steadyChoice())
        text += "[target]\nchosen=" + steadyChoice(*preferences.steadyChoice()).toLatin1() + "\n\n";
    text += "[window]\nfullscreen=" + word(preferences.fullScreen()) + '\n';
    if (kept(preferences.windowSize()))
        text += "height=" + QByteArray::number(preferences.windowSize().height()) + "\nwidth="
                + QByteArray::number(preferences.windowSize().width()) + '\n';
    return text;
}

bool SettingsStore::save(const Preferences& preferences, const QString& file)
{
    // The file is ours alone: what else it held (a damaged file's debris)
    // goes, and so does what an interrupted write left beside it.
    if (!QDir().mkpath(QFileInfo(file).path()))
        return false;
    const bool written = regular_file::replace(file, text(preferences));
    regular_file::removeLeftovers(file, largestFile, onlyTheGamesKeys);
    return written;
}
