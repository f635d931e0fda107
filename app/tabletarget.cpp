/*
 * Decides whether a table may be written at a path by asking the file system, without creating or
 * changing anything. tableTargetRefusal looks first at what stands at the path, then at the
 * folder's file system, its permissions and its free room. The first objection is returned as
 * text, so the order decides which reason the user reads.
 */
#include "tabletarget.h"

#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstring>

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace yomba {

namespace {

// What a kernel file system that holds no files of ours is, by its magic number; null for any
// other. Its files take no table: a write there fails or means something else.
const char* kernelFileSystem(const std::string& path)
{
    // A failed query counts as no kernel file system and leaves the verdict to the later checks.
    struct statfs fs {};
    if (::statfs(path.c_str(), &fs) != 0)
        return nullptr;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
        return "the kernel's process information (/proc)";
    case SYSFS_MAGIC:
        return "the kernel's devices and settings (/sys)";
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case BPF_FS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
        return "a file system of the kernel's";
    default:
        return nullptr;
    }
}

} // namespace

std::string tableTargetRefusal(const std::string& path, std::uint64_t bytes)
{
    const QString folder = QFileInfo(QString::fromLocal8Bit(path)).absolutePath();
    const std::string folderName = folder.toStdString();
    struct stat st {};
    // lstat looks at a link itself; stat would follow it, and a link to a regular file would pass.
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode))
            return "it is a symbolic link";
        if (S_ISDIR(st.st_mode))
            return "it is a folder";
        if (S_ISFIFO(st.st_mode))
            return "it is a named pipe (FIFO), not a regular file";
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            return "it is a device, not a regular file";
        if (S_ISSOCK(st.st_mode))
            return "it is a socket, not a regular file";
        if (!S_ISREG(st.st_mode))
            return "it is not a regular file";
    } else if (errno != ENOENT) {
        return std::strerror(errno);
    } else if (!QFileInfo(folder).isDir()) {
        // ENOENT also comes from a missing folder, so the two cases are told apart here.
        return "there is no folder " + folderName;
    }
    if (const char* kernel = kernelFileSystem(folderName))
        return std::string("it is in ") + kernel + ", which holds no files to write";
    // The table goes in through a new file beside it, renamed over it.
    if (::access(folderName.c_str(), W_OK) != 0)
        return "the folder " + folderName + " cannot be written: " + std::strerror(errno);
    struct statvfs vfs {};
    // Room that cannot be measured is no reason to refuse.
    if (::statvfs(folderName.c_str(), &vfs) == 0) {
        // f_bavail counts blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
        // bytes are 4096000. An exact fit is accepted.
        const std::uint64_t room = std::uint64_t(vfs.f_bavail) * vfs.f_frsize;
        if (room < bytes)
            return "the folder " + folderName + " has room for " + std::to_string(room) +
                   " bytes, the table takes " + std::to_string(bytes);
    }
    return {};
}

} // namespace yomba
