#pragma once

#include <QString>

namespace yomba {

// "<file>.lock" beside a file, held for one read-change-write of it, so that two copies of the
// game in one folder take turns. The lock file names its copy (process id, program, machine,
// boot) and stays locked with flock() while it is held; one left by a copy that has died is
// taken over. Whatever stands at the lock's name is looked at only through a handle opened
// without blocking and without following a link, and never read beyond a few bytes.
class FileLock {
public:
    // How long a copy waits for another that holds the lock.
    static constexpr int kWaitMs = 5000;
    // Older than any save holds the lock (a history of 1 GB is rewritten in seconds): a lock
    // file this old belongs to no running save.
    static constexpr int kStaleMs = 60000;

    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the caller must not go on: another copy held the lock for all of kWaitMs, or
    // what stands at the lock's name is no lock file or cannot be taken over. A lock that
    // cannot be made at all (a folder without write permission, a full disk) does not stop
    // the caller: its save meets the same fault and reports it with its reason.
    bool acquire();

    // Why acquire() failed, naming the file as `kind` ("history file"): "The history file
    // Ann.DAT is in use by another copy of the game, for more than 5 seconds now", or what is
    // at the lock's name and how to mend it. No final stop: the caller adds what was not done.
    QString failure(const QString& kind) const;

private:
    enum class Failure { None, InUse, NotALock, CannotRemove, Unreadable };
    // What inspect() found at the lock's name: nothing (any more: a stale lock it removed),
    // a live holder, no readable lock, a regular file naming no copy, something that is no
    // lock, or a stale lock that cannot be removed.
    enum class Seen { Gone, Held, Unreadable, Unnamed, Refused, Stuck };
    Seen inspect();
    // Makes the lock; false, with errno, when it cannot (EEXIST: something is in its place).
    bool create();

    QString m_path;
    QString m_lockPath;
    int m_fd = -1;
    Failure m_failure = Failure::None;
    bool m_takeUnnamed = false; // a lock naming no copy is stale (after the whole wait)
    QString m_what;             // what stands at the lock's name, or the system's reason
};

} // namespace yomba
