#pragma once

#include <QFile>
#include <QString>

namespace yomba {

// Limits far beyond any real file: a larger file is refused before it is read.
inline constexpr qint64 kRosterMaxBytes = qint64(4) << 20;   // 4 MB
inline constexpr qint64 kHistoryMaxBytes = qint64(1) << 30;  // 1 GB
inline constexpr qint64 kPictureMaxBytes = qint64(64) << 20; // 64 MB

struct FileOpen {
    enum Status {
        Opened,  // a regular file within the limit, open for reading
        Missing, // there is no such file
        Failed,  // it is there but could not be opened (reason: the system's description)
        Refused, // it is a named pipe, a device, a socket or a folder, or too large (reason)
    };
    Status status = Missing;
    QString reason;
};

// Whether a symbolic link at the name is followed or refused (Failed, as the system's ELOOP).
enum class Links { Follow, Refuse };

// Opens file (by its fileName()) for reading, deciding on the opened handle, so nothing can be
// swapped in between: it is opened without blocking (a named pipe with no writer cannot hold
// the game), then it must be a regular file of at most maxBytes. Anything else is closed
// unread.
FileOpen openRegularFile(QFile& file, qint64 maxBytes, Links links = Links::Follow);

// The same, handing over the open descriptor (for a reader on another thread); *fd is -1
// unless the status is Opened, and the caller closes it.
FileOpen openRegularFile(const QString& path, qint64 maxBytes, int* fd,
                         Links links = Links::Follow);

// Opens file for reading on the descriptor fd, which it takes over: closed with the file, or at
// once when the open fails (file.errorString() then says why).
bool openOnDescriptor(QFile& file, int fd);

// All of an open file, read in pieces so that nothing is set aside for the limit; *reason
// (the read error, or that the file grew over maxBytes since it was opened) on failure.
bool readWhole(QFile& file, qint64 maxBytes, QByteArray* bytes, QString* reason);

// What a file of this st_mode is, as a noun: "a folder", "a named pipe (FIFO)", "a device",
// "a socket", "a symbolic link", "a regular file".
QString kindOfFile(unsigned mode);

// "file is larger than 4 MB (5000000 bytes)": the refusal of a file of `bytes` over the limit.
QString tooLargeReason(qint64 bytes, qint64 maxBytes);

// Whether path itself (not what it points to) is a symbolic link.
bool isSymbolicLink(const QString& path);

} // namespace yomba
