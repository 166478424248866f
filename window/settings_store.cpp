#include "settings_store.h"
#include "preferences.h"
#include "regular_file.h"
#include "settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <optional>

namespace {

const QString soundKey = QStringLiteral("sound/on");
const QString contrastKey = QStringLiteral("contrast/chosen");
const QString widthKey = QStringLiteral("window/width");
const QString heightKey = QStringLiteral("window/height");
const QString fullScreenKey = QStringLiteral("window/fullscreen");
const QString high = QStringLiteral("high");
const QString normal = QStringLiteral("normal");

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

// A value as written here, or nothing.
std::optional<bool> readBool(const Values& values, const QString& key)
{
    const QString text = values.value(key);
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<int> readInt(const Values& values, const QString& key)
{
    bool ok = false;
    const int value = values.value(key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Whether the bytes are what a write of this file may leave, whole or cut
// short: groups and keys of the game's own alone.
bool onlyTheGamesKeys(const QByteArray& bytes)
{
    static const QStringList groups{QStringLiteral("[contrast]"), QStringLiteral("[sound]"), QStringLiteral("[window]")};
    static const QStringList keys{soundKey, contrastKey, widthKey, heightKey, fullScreenKey};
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
    return size.width() >= SettingsStore::smallestWindow.width() && size.height() >= SettingsStore::smallestWindow.height()
           && size.width() <= SettingsStore::largestWindow.width() && size.height() <= SettingsStore::largestWindow.height();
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
    if (const auto on = readBool(values, soundKey))
        preferences.setSoundOn(*on);
    const QString chosen = values.value(contrastKey);
    if (chosen == high || chosen == normal)
        preferences.setContrastChoice(chosen == high);
    const auto width = readInt(values, widthKey), height = readInt(values, heightKey);
    const auto fullScreen = readBool(values, fullScreenKey);
    if (width && height && kept(QSize(*width, *height)))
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
        text += "[contrast]\nchosen=" + (*preferences.contrastChoice() ? high : normal).toLatin1() + "\n\n";
    text += "[sound]\non=" + word(preferences.soundOn()) + "\n\n";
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
