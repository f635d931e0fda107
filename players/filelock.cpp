#include "filelock.h"

namespace yomba {

namespace {

// Longer than any save holds the lock (a history of 1 GB is rewritten in seconds): a lock file
// this old belongs to no running save. A lock whose copy has died is taken over at once.
constexpr int kStaleMs = 60000;

} // namespace

FileLock::FileLock(const QString& path) : m_path(path), m_lock(path + QStringLiteral(".lock"))
{
    m_lock.setStaleLockTime(kStaleMs);
}

bool FileLock::acquire()
{
    return m_lock.tryLock(kWaitMs) || m_lock.error() != QLockFile::LockFailedError;
}

QString FileLock::inUse(const QString& kind) const
{
    return QStringLiteral("The %1 %2 is in use by another copy of the game, for more than %3 "
                          "seconds now")
        .arg(kind, m_path)
        .arg(kWaitMs / 1000);
}

} // namespace yomba
