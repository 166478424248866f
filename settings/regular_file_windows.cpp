/*
 * Does its work through Qt's file classes, and calls Windows itself to flush a file to disk and to
 * move it over another. An entry that exists but is not a plain file is turned down before it is
 * opened or replaced. Replacing fills a new file beside the target, closes it, looks at the target
 * again and moves the new file into place, removing it if any step fails. The clean-up reads
 * candidates through the same size and type checks.
 */
#include "regular_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <io.h>
#include <windows.h>

namespace regular_file {

namespace {

// A plain file of its own: not a link, junction or shortcut, not a folder
// or a device.
bool isPlainFile(const QFileInfo& info)
{
    return info.isFile() && !info.isSymbolicLink() && !info.isJunction() && !info.isShortcut();
}

QString temporaryName(const QString& path)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = path + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return name;
}

}  // namespace

Contents read(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    // exists() follows a link and is false where its target is gone. Asking isSymLink as well
    // makes such a link Refused below, not Absent.
    if (!info.exists() && !info.isSymLink())
        return {};
    if (!isPlainFile(info) || info.size() > limit)
        return {Contents::Found::Refused, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Contents::Found::Refused, {}};
    // Asking for one byte beyond the limit shows a file that grew after its size was checked.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit || file.error() != QFileDevice::NoError)
        return {Contents::Found::Refused, {}};
    return {Contents::Found::Read, bytes};
}

bool replace(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if ((info.exists() || info.isSymLink()) && !isPlainFile(info))
        return false;
    QString temporary;
    QFile out;
    for (int attempt = 0; attempt < 8 && !out.isOpen(); ++attempt) {
        temporary = temporaryName(path);
        out.setFileName(temporary);
        // NewOnly refuses a name already in use. Any failure to open leads to another name, eight
        // tries in all.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
    }
    if (!out.isOpen())
        return false;
    // The order matters: flush hands Qt's own buffer to Windows, and only then can
    // FlushFileBuffers bring those bytes to the disk.
    bool done = out.write(bytes) == bytes.size() && out.flush()
                && FlushFileBuffers(HANDLE(_get_osfhandle(out.handle())));
    // Closed before the move, which an open handle could block.
    out.close();
    // A new QFileInfo is needed, because the first one may answer from what it cached before the
    // writing.
    const QFileInfo now(path);
    done = done && (!(now.exists() || now.isSymLink()) || isPlainFile(now))
           && MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(temporary).utf16()),
                          reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!done)
        QFile::remove(temporary);
    return done;
}

void removeLeftovers(const QString& path, qint64 limit, const std::function<bool(const QByteArray&)>& ours)
{
    const QFileInfo file(path);
    const QDir folder = file.dir();
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-leftoverAgeSeconds);
    // The pattern's question marks match any character, so isTemporaryName still has to narrow the
    // names to letters and digits.
    for (const QFileInfo& candidate : folder.entryInfoList({file.fileName() + QStringLiteral(".??????")},
                                                           QDir::Files | QDir::Hidden | QDir::System))
        if (isTemporaryName(candidate.fileName(), file.fileName()) && isPlainFile(candidate)
            && candidate.lastModified().toUTC() < old) {
            const Contents contents = read(candidate.filePath(), limit);
            if (contents.found == Contents::Found::Read && ours(contents.bytes))
                QFile::remove(candidate.filePath());
        }
}

}  // namespace regular_file
