/*
 * Reads, replaces and tidies up one small file through POSIX calls, checking what a path names
 * before acting on it. Reading compares the entry first seen with the descriptor then opened.
 * Replacing writes and syncs a new file in the same folder and renames it over the old one, or
 * unlinks it on failure. The clean-up reads each candidate under the same checks before removing
 * it. No state is kept between calls: read reports trouble as Refused and replace as false, while
 * the clean-up passes over it silently.
 */
#include "regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regular_file {

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// The file's own entry, a link not followed: 0, or errno.
int entry(const QByteArray& path, struct stat& st)
{
    return ::lstat(path.constData(), &st) == 0 ? 0 : errno;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    // write may take only part of the bytes or be interrupted by a signal, so it is repeated from
    // where it stopped. Empty bytes succeed without a call.
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

QByteArray temporaryName(const QByteArray& path)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Extending the full path keeps the temporary file in the same folder, since rename cannot
    // move a file across file systems.
    QByteArray name = path + '.';
    // sizeof counts the closing null, hence the minus one: bounded(62) gives an index from 0 to
    // 61.
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

}  // namespace

Contents read(const QString& path, qint64 limit)
{
    const QByteArray name = native(path);
    struct stat seen {};
    // ENOTDIR means that a part of the path is not a folder, so the file cannot exist and counts
    // as absent too.
    if (const int error = entry(name, seen))
        return {error == ENOENT || error == ENOTDIR ? Contents::Found::Absent : Contents::Found::Refused, {}};
    // Only a regular file is opened at all: opening a FIFO waits for a
    // writer, a device may act on being opened.
    if (!S_ISREG(seen.st_mode) || seen.st_size > limit)
        return {Contents::Found::Refused, {}};
    // And it must still be that file once open (not a link, not a FIFO
    // put there meanwhile, which O_NONBLOCK keeps from blocking).
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {Contents::Found::Refused, {}};
    struct stat opened {};
    Contents contents{Contents::Found::Refused, {}};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == seen.st_dev
        && opened.st_ino == seen.st_ino) {
        // One byte more than the limit, so that a file that grew after lstat is noticed: with a
        // limit of 10, a file now 12 bytes long fills all 11 and is refused instead of being cut
        // short.
        QByteArray bytes(qsizetype(limit) + 1, Qt::Uninitialized);
        qsizetype have = 0;
        bool failed = false;
        while (have < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                failed = true;
            if (got <= 0)
                break;
            have += got;
        }
        if (!failed && have <= limit) {
            bytes.truncate(have);
            contents = {Contents::Found::Read, bytes};
        }
    }
    ::close(fd);
    return contents;
}

bool replace(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = native(path);
    struct stat seen {};
    const int error = entry(name, seen);
    if (error != 0 && error != ENOENT)
        return false;
    if (error == 0 && !S_ISREG(seen.st_mode))
        return false;
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = temporaryName(name);
        // O_EXCL fails where the name is already taken, so nothing existing is overwritten. Only
        // that failure (EEXIST) is worth another name; any other ends the attempt.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    // The file keeps the permissions it had.
    bool done = (error != 0 || ::fchmod(fd, seen.st_mode & 07777) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that it runs even when a step before it failed. Its own failure counts
    // as well, as it may report a late write error.
    done = ::close(fd) == 0 && done;
    // Looked at once more just before the rename, which replaces the entry
    // itself and never follows a link there.
    if (done) {
        const int now = entry(name, seen);
        done = (now == ENOENT || (now == 0 && S_ISREG(seen.st_mode)))
               && ::rename(temporary.constData(), name.constData()) == 0;
    }
    if (!done)
        ::unlink(temporary.constData());
    return done;
}

void removeLeftovers(const QString& path, qint64 limit, const std::function<bool(const QByteArray&)>& ours)
{
    const QFileInfo file(path);
    const QDir folder = file.dir();
    const time_t now = ::time(nullptr);
    const QStringList names = folder.entryList({file.fileName() + QStringLiteral(".??????")},
                                               QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& candidate : names) {
        if (!isTemporaryName(candidate, file.fileName()))
            continue;
        const QByteArray name = native(folder.filePath(candidate));
        struct stat seen {};
        // A file exactly 60 seconds old is still left alone, and so is one dated in the future,
        // whose age comes out negative.
        if (entry(name, seen) != 0 || !S_ISREG(seen.st_mode) || now - seen.st_mtime <= leftoverAgeSeconds)
            continue;
        const Contents contents = read(folder.filePath(candidate), limit);
        if (contents.found == Contents::Found::Read && ours(contents.bytes))
            ::unlink(name.constData());
    }
}

}  // namespace regular_file
