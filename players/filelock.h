#pragma once

#include <QLockFile>
#include <QString>

namespace yomba {

// "<file>.lock" beside a file, held for one read-change-write of it, so that two copies of the
// game in one folder take turns. A lock left by a copy that was killed is taken over.
class FileLock {
public:
    // How long a copy waits for another that holds the lock.
    static constexpr int kWaitMs = 5000;

    explicit FileLock(const QString& path);

    // False only when another copy held the lock for all of kWaitMs. A lock that cannot be
    // made at all (a folder without write permission, a full disk) does not stop the caller:
    // its save meets the same fault and reports it with its reason.
    bool acquire();

    // "The history file Ann.DAT is in use by another copy of the game, for more than 5
    // seconds now" for a failed acquire(); `kind` names the file ("history file").
    QString inUse(const QString& kind) const;

private:
    QString m_path;
    QLockFile m_lock;
};

} // namespace yomba
