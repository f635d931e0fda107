#include "filelock.h"

#include "regularfile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yomba {

namespace {

// A lock names its copy in well under this; whatever holds more is not read further.
constexpr qsizetype kMaxLockBytes = 1024;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file name of the program a process runs; empty where that cannot be told.
QString processName(qint64 pid)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/%lld/exe", static_cast<long long>(pid));
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target);
    if (n <= 0)
        return QString();
    QByteArray path(target, n);
    if (path.endsWith(" (deleted)"))
        path.chop(10);
    return QFileInfo(QFile::decodeName(path)).fileName();
}

// The lines a lock holds: process id, program, host name, machine id, boot id.
QByteArray lockContents()
{
    const qint64 pid = ::getpid();
    return QByteArray::number(pid) + '\n' + processName(pid).toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// Whether a lock's lines name a copy that has died on this machine (or before its last boot);
// false for one elsewhere or still running. *named is false when they name no process.
bool namesDeadCopy(const QByteArray& bytes, bool* named)
{
    const QList<QByteArray> lines = bytes.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    *named = ok && pid > 0 && pid <= INT_MAX && lines.size() >= 2;
    if (!*named)
        return false;
    const QByteArray host = lines.value(2);
    const QByteArray hostId = lines.value(3);
    const QByteArray bootId = lines.value(4);
    bool sameMachine = host.isEmpty() || host == QSysInfo::machineHostName().toUtf8();
    if (const QByteArray ours = QSysInfo::machineUniqueId(); !hostId.isEmpty() && !ours.isEmpty())
        sameMachine = hostId == ours;
    if (!sameMachine)
        return false;
    if (!bootId.isEmpty() && bootId != QSysInfo::bootUniqueId())
        return true;
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return true;
    // A process id taken again by another program.
    const QString running = processName(pid);
    return !running.isEmpty() && running != QFileInfo(QString::fromUtf8(lines.value(1))).fileName();
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name still leads to the file open as fd (and not through a link).
bool stillAtName(const QByteArray& name, int fd)
{
    struct stat byName;
    struct stat byHandle;
    return ::lstat(name.constData(), &byName) == 0 && ::fstat(fd, &byHandle) == 0 &&
           sameFile(byName, byHandle);
}

qint64 ageMs(const struct stat& st)
{
    const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return QDateTime::currentMSecsSinceEpoch() - modified;
}

} // namespace

FileLock::FileLock(const QString& path) : m_path(path), m_lockPath(path + QStringLiteral(".lock"))
{
}

FileLock::~FileLock()
{
    if (m_fd < 0)
        return;
    // Removed while still flocked, so that nobody takes it for a stale one meanwhile.
    const QByteArray name = QFile::encodeName(m_lockPath);
    if (stillAtName(name, m_fd))
        ::unlink(name.constData());
    ::close(m_fd);
}

bool FileLock::create()
{
    const QByteArray name = QFile::encodeName(m_lockPath);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // Another copy looking at the new lock holds its flock for a moment only.
    bool locked = false;
    for (int attempt = 0; attempt < 100 && !locked; ++attempt) {
        locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (!locked && errno != EWOULDBLOCK)
            break;
        if (!locked)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const QByteArray contents = lockContents();
    qsizetype written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.constData() + written, contents.size() - written);
        if (n <= 0 && errno != EINTR)
            break;
        written += std::max<ssize_t>(n, 0);
    }
    if (written < contents.size()) {
        // A full disk: the caller goes on without the lock and its save meets the fault.
        ::unlink(name.constData());
        ::close(fd);
        m_failure = Failure::None;
        return true;
    }
    ::fdatasync(fd);
    // Taken for a stale lock and removed before this copy could flock it: make another.
    if (!stillAtName(name, fd)) {
        ::close(fd);
        errno = EEXIST;
        return false;
    }
    m_fd = fd;
    return true;
}

FileLock::Seen FileLock::inspect()
{
    const QByteArray name = QFile::encodeName(m_lockPath);
    const int fd =
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat st;
        if (error == ENOENT)
            return Seen::Gone;
        if (::lstat(name.constData(), &st) != 0)
            return errno == ENOENT ? Seen::Gone : (m_what = systemReason(error), Seen::Unreadable);
        if (!S_ISREG(st.st_mode)) {
            m_what = kindOfFile(st.st_mode); // a link, or a socket that cannot be opened
            return Seen::Refused;
        }
        // A lock this copy may not read: only its age tells whether it is stale.
        m_what = systemReason(error);
        if (qAbs(ageMs(st)) <= kStaleMs)
            return Seen::Unreadable;
        if (::unlink(name.constData()) == 0 || errno == ENOENT)
            return Seen::Gone;
        m_what = systemReason(errno);
        return Seen::Stuck;
    }
    struct stat st;
    Seen seen = Seen::Unnamed;
    if (::fstat(fd, &st) != 0) {
        m_what = systemReason(errno);
        seen = Seen::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        m_what = kindOfFile(st.st_mode);
        seen = Seen::Refused;
    } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        seen = Seen::Held;
    } else {
        QByteArray bytes(kMaxLockBytes, Qt::Uninitialized);
        const ssize_t n = ::pread(fd, bytes.data(), bytes.size(), 0);
        bytes.resize(std::max<ssize_t>(n, 0));
        bool named = false;
        const bool dead = namesDeadCopy(bytes, &named);
        seen = named ? Seen::Held : Seen::Unnamed;
        if (dead || qAbs(ageMs(st)) > kStaleMs || (!named && m_takeUnnamed)) {
            // Removed under its flock, so that no other copy removes it at the same time, nor
            // a new lock in its place.
            if (!stillAtName(name, fd) || ::unlink(name.constData()) == 0 || errno == ENOENT) {
                seen = Seen::Gone;
            } else {
                m_what = systemReason(errno);
                seen = Seen::Stuck;
            }
        }
    }
    ::close(fd);
    return seen;
}

bool FileLock::acquire()
{
    if (m_fd >= 0)
        return true;
    m_failure = Failure::None;
    m_takeUnnamed = false;
    const QDeadlineTimer deadline(kWaitMs);
    int pauseMs = 20;
    for (;;) {
        if (create())
            return true;
        // A lock that cannot be made at all: the save that follows meets the same fault.
        if (errno != EEXIST)
            return true;
        const bool last = deadline.hasExpired();
        switch (inspect()) {
        case Seen::Gone:
            continue;
        case Seen::Refused:
            m_failure = Failure::NotALock;
            return false;
        case Seen::Stuck:
            m_failure = Failure::CannotRemove;
            return false;
        case Seen::Held:
            if (last) {
                m_failure = Failure::InUse;
                return false;
            }
            break;
        case Seen::Unreadable:
            if (last) {
                m_failure = Failure::Unreadable;
                return false;
            }
            break;
        case Seen::Unnamed:
            // Naming nobody and flocked by nobody for the whole wait: no copy is making it.
            if (last) {
                m_takeUnnamed = true;
                continue;
            }
            break;
        }
        const qint64 left = deadline.remainingTime();
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(pauseMs, left)));
        pauseMs = std::min(pauseMs * 2, 500);
    }
}

QString FileLock::failure(const QString& kind) const
{
    if (m_failure == Failure::InUse)
        return QStringLiteral("The %1 %2 is in use by another copy of the game, for more than %3 "
                              "seconds now")
            .arg(kind, m_path)
            .arg(kWaitMs / 1000);
    const QString lead =
        QStringLiteral("The %1 %2 cannot be locked: %3 beside it ").arg(kind, m_path, m_lockPath);
    switch (m_failure) {
    case Failure::NotALock:
        return lead + QStringLiteral("is %1, not a lock file. Remove it").arg(m_what);
    case Failure::CannotRemove:
        return lead + QStringLiteral("is left by a copy of the game that no longer runs, and "
                                     "cannot be removed (%1). Remove it by hand")
                          .arg(m_what);
    case Failure::Unreadable:
        return lead + QStringLiteral("cannot be read (%1). If no other copy of the game runs, "
                                     "remove it")
                          .arg(m_what);
    default:
        return QString();
    }
}

} // namespace yomba
