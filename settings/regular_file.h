#pragma once
// A small file of the game's own (the player's settings) read and written
// as a regular file only, whatever the desktop has put in its place. A
// symbolic link, a FIFO, a device or a folder there is left alone: never
// followed, never opened for writing, read as nothing; so reading never
// waits for a writer and writing never reaches beyond the file's folder. A
// file is replaced whole, written to a temporary file beside it and renamed
// over it, so that it is never seen half written; the temporary file an
// interrupted write leaves behind is removed later. One implementation a
// platform (regular_file_posix.cpp, regular_file_windows.cpp).

#include <QByteArray>
#include <QString>
#include <functional>

namespace regular_file {

struct Contents {
    enum class Found {
        Absent,   // nothing there
        Read,     // a regular file, read whole into bytes
        Refused,  // something else there, larger than the limit, or unreadable
    };
    Found found = Found::Absent;
    QByteArray bytes;
};

// What the file holds, where it is a regular file of at most limit bytes.
Contents read(const QString& path, qint64 limit);

// Puts bytes in place of the file: false, leaving everything as it was,
// where anything but a regular file is there, or it cannot be written.
bool replace(const QString& path, const QByteArray& bytes);

// The temporary files that replace() makes beside the file: its name, a
// dot and six letters or digits.
bool isTemporaryName(const QString& fileName, const QString& of);
// Removes the temporary files of the file left by a write that did not end
// (a process killed between writing and renaming): only regular files of at
// most limit bytes that hold what ours may hold (a file of the player's
// that happens to have such a name stays), and only those older than a
// write can take, so that another game writing at the same time keeps its
// own.
void removeLeftovers(const QString& path, qint64 limit, const std::function<bool(const QByteArray&)>& ours);
constexpr int leftoverAgeSeconds = 60;

}  // namespace regular_file
