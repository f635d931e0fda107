/*
 * Opens files for reading only if they are regular and within a size limit, and words the reason
 * when they are not. The path is opened first and judged by fstat on the resulting descriptor,
 * which is then handed to the caller or wrapped in a QFile. Reading checks the limit again,
 * because a file can grow after it was opened.
 */
#include "regularfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yomba {

namespace {

// Worded as the system words a folder ("file to open is a directory").
QString whatItIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("QIODevice", "file to open is a directory");
    if (S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISSOCK(mode))
        return QStringLiteral("file to open is ") + kindOfFile(mode);
    return QStringLiteral("file to open is not a regular file");
}

// Whole multiples of 1 GB are given in GB, the rest in MB rounded down: 4194304 gives "4 MB",
// 1073741824 gives "1 GB".
QString sizeText(qint64 bytes)
{
    if (bytes % (qint64(1) << 30) == 0)
        return QStringLiteral("%1 GB").arg(bytes >> 30);
    return QStringLiteral("%1 MB").arg(bytes >> 20);
}

} // namespace

QString kindOfFile(unsigned mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISREG(mode))
        return QStringLiteral("a regular file");
    return QStringLiteral("no regular file");
}

QString tooLargeReason(qint64 bytes, qint64 maxBytes)
{
    return QStringLiteral("file is larger than %1 (%2 bytes)").arg(sizeText(maxBytes)).arg(bytes);
}

bool readWhole(QFile& file, qint64 maxBytes, QByteArray* bytes, QString* reason)
{
    bytes->clear();
    bytes->reserve(qMin(file.size(), maxBytes));
    for (;;) {
        // What the file should still hold and one byte more, to see its end or its growth.
        const qint64 expected = qMax<qint64>(file.size() - bytes->size(), 0) + 1;
        // The limit's share is one byte over maxBytes, so that growth past it shows. A steady file
        // of 5000 bytes under a large limit asks for 5001 first; once all 5000 are in, it asks for
        // 1, gets 0 and is done. No request exceeds 1 MB.
        const qint64 want = std::min<qint64>({maxBytes + 1 - bytes->size(), expected, 1 << 20});
        const qsizetype had = bytes->size();
        bytes->resize(had + want);
        const qint64 got = file.read(bytes->data() + had, want);
        // Trims the buffer to what arrived; a failed read returns a negative count, which must not
        // shrink away earlier bytes.
        bytes->resize(had + qMax<qint64>(got, 0));
        if (got < 0) {
            *reason = file.errorString();
            return false;
        }
        if (bytes->size() > maxBytes) {
            *reason = tooLargeReason(file.size(), maxBytes);
            return false;
        }
        if (got == 0)
            return true;
    }
}

FileOpen openRegularFile(const QString& path, qint64 maxBytes, int* fd, Links links)
{
    *fd = -1;
    FileOpen result;
    const QByteArray name = QFile::encodeName(path);
    // O_NOCTTY keeps a terminal at this path from becoming the controlling one, and O_CLOEXEC
    // keeps the descriptor out of programs started later.
    const int opened = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                                    (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (opened < 0) {
        // Saved at once, since the stat below may overwrite errno.
        const int error = errno;
        // A socket cannot be opened at all; say what it is rather than "No such device".
        struct stat st;
        if (error == ENXIO && ::stat(name.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            return {FileOpen::Refused, whatItIs(st.st_mode)};
        result.status = error == ENOENT ? FileOpen::Missing : FileOpen::Failed;
        result.reason = QString::fromLocal8Bit(std::strerror(error));
        return result;
    }
    struct stat st;
    if (::fstat(opened, &st) != 0) {
        result = {FileOpen::Failed, QString::fromLocal8Bit(std::strerror(errno))};
    } else if (!S_ISREG(st.st_mode)) {
        result = {FileOpen::Refused, whatItIs(st.st_mode)};
    } else if (st.st_size > maxBytes) {
        // A file of exactly maxBytes is still accepted, the same bound as in readWhole.
        result = {FileOpen::Refused, tooLargeReason(st.st_size, maxBytes)};
    } else {
        // Reads of a regular file do not block; the flag goes so that nothing is surprised.
        const int flags = ::fcntl(opened, F_GETFL);
        if (flags != -1)
            ::fcntl(opened, F_SETFL, flags & ~O_NONBLOCK);
        *fd = opened;
        return {FileOpen::Opened, QString()};
    }
    ::close(opened);
    return result;
}

FileOpen openRegularFile(QFile& file, qint64 maxBytes, Links links)
{
    int fd = -1;
    FileOpen result = openRegularFile(file.fileName(), maxBytes, &fd, links);
    if (result.status != FileOpen::Opened)
        return result;
    // From here the descriptor belongs to openOnDescriptor, which closes it on failure, so it must
    // not be closed again here.
    if (!openOnDescriptor(file, fd))
        return {FileOpen::Failed, file.errorString()};
    return result;
}

bool openOnDescriptor(QFile& file, int fd)
{
    // AutoCloseHandle makes the QFile close the descriptor; without it, QFile leaves a descriptor
    // it was given open.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

// A path that lstat cannot examine, such as a missing one, counts as no link.
bool isSymbolicLink(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace yomba
