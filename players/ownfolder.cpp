/*
 * Decides whether a folder that may be a symbolic link can be used, and reports a refusal on
 * stderr. The check yields a reason, empty when nothing speaks against the folder, and the
 * caller-facing test turns that into yes or no. The set of folders already reported is shared by
 * all threads.
 */
#include "ownfolder.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

#include "regularfile.h"

namespace yomba {

QString folderLinkRefusal(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return QString();
    // Unlike lstat, stat follows the link and overwrites st, so the type and owner tested below
    // are the target's.
    if (::stat(name.constData(), &st) != 0)
        return QStringLiteral("a symbolic link that leads nowhere (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("a symbolic link to %1, not to a folder").arg(kindOfFile(st.st_mode));
    if (st.st_uid != ::geteuid())
        return QStringLiteral("a symbolic link to a folder of another user");
    return QString();
}

bool folderLinkAllowed(const QString& folder, const QString& without)
{
    const QString refusal = folderLinkRefusal(folder);
    if (refusal.isEmpty())
        return true;
    // The settings and the strategy table may be looked for from different threads.
    static std::mutex mutex;
    static QSet<QString> named;
    // Held over lookup, insertion and printing, so two threads refused the same folder print one
    // line between them.
    const std::lock_guard<std::mutex> hold(mutex);
    if (!named.contains(folder)) {
        named.insert(folder);
        std::fprintf(stderr, "yomba: %s is %s: %s.\n", qPrintable(folder), qPrintable(refusal),
                     qPrintable(without));
    }
    return false;
}

} // namespace yomba
