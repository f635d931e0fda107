// Bad files and faults: a history that is a directory or cannot be read, a folder that cannot
// be written, writes killed half-way, hostile player names, the strategy engine out of memory,
// a table cache that cannot be written. In every case the earlier records and the roster stay
// whole, the user is told, and the game goes on.
//
// Root reads and writes through permission bits, so the cases that need "cannot read" or
// "cannot write" run in a child of this executable that setpriv starts as nobody (65534);
// the full disk is a small tmpfs.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <linux/fs.h>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "addplayers.h"
#include "advisor.h"
#include "boardwindow.h"
#include "filelock.h"
#include "filenames.h"
#include "fonts.h"
#include "gamesettings.h"
#include "history.h"
#include "jpeg.h"
#include "jpegencode.h"
#include "launch.h"
#include "modal.h"
#include "playerselection.h"
#include "regularfile.h"
#include "roster.h"
#include "scorecell.h"
#include "sound.h"
#include "statboard.h"
#include "strategycache.h"
#include "tempcwd.h"
#include "turn.h"

using namespace yomba;
using namespace yomba::testing;

namespace {

// Allocations made to fail, for the engine's out-of-memory paths: while armed, every operator
// new of at least g_failFrom bytes on the main thread (or, as g_failOnMain says, off it) throws
// std::bad_alloc. The engine's working arrays are far larger than what the windows allocate
// through operator new (Qt's own containers and images take malloc).
std::atomic<std::size_t> g_failFrom{std::numeric_limits<std::size_t>::max()};
std::atomic<bool> g_failOnMain{false};
const pthread_t g_mainThread = pthread_self();

void* allocate(std::size_t n)
{
    if (n >= g_failFrom.load(std::memory_order_relaxed) &&
        (pthread_equal(pthread_self(), g_mainThread) != 0) == g_failOnMain.load())
        throw std::bad_alloc();
    if (void* p = std::malloc(n > 0 ? n : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// Blocks that the sanitizer's own operator new hands to a library come back through the
// operator delete below, which frees them as malloc'ed: the same heap, so not a fault here.
extern "C" const char* __asan_default_options()
{
    return "alloc_dealloc_mismatch=0";
}
#endif

void* operator new(std::size_t n)
{
    return allocate(n);
}
void* operator new[](std::size_t n)
{
    return allocate(n);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

struct FailingAllocations {
    FailingAllocations(std::size_t from, bool onMain)
    {
        g_failOnMain = onMain;
        g_failFrom = from;
    }
    ~FailingAllocations() { g_failFrom = std::numeric_limits<std::size_t>::max(); }
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};

const QString kOutOfMemory =
    QStringLiteral("msg:The best play cannot be worked out: not enough memory");

// What the game said of the engine: its messages about the best play.
QStringList engineMessages(const QStringList& log)
{
    return log.filter(QRegularExpression(QStringLiteral("^msg:The best play")));
}

constexpr uid_t kNobody = 65534;

// The rows of one player's game in scoring order: twelve rows, then three dumpers.
const int kGameRows[15] = {RowOnes,  RowTwos,  RowThrees, RowFours,  RowFives,
                           RowSixes, Row3K,    Row4K,     RowFH,     RowFl,
                           RowStr,   RowYomba, RowDumper, RowDumper, RowDumper};

const QDateTime kEarlier(QDate(2026, 3, 1), QTime(9, 30));
const QByteArray kTwoRecords("2026/03/01|09:30| 210\r\n2026/03/02|09:30| 170\r\n");
const QString kNoGamesText = QStringLiteral(
    "There are no games on file for which to provide statistics. Check back after you complete "
    "a game.");

QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot open>");
}

bool putFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(
        QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

// The old bytes followed by exactly one record of `score` (4 characters) written just now.
bool isOldPlusOne(const QByteArray& now, const QByteArray& old, const QByteArray& score)
{
    if (!now.startsWith(old) || now.size() != old.size() + 23 || !now.endsWith(score + "\r\n"))
        return false;
    const QByteArray record = now.mid(old.size(), 21);
    return record.at(4) == '/' && record.at(7) == '/' && record.at(10) == '|' &&
           record.at(13) == ':' && record.at(16) == '|';
}

// The question Add Players asks when it is closed with names not yet saved.
const char* const kKeepNames = TForm3::kKeepNamesQuestion;

// The description the system gives for opening this path for reading, as Qt reports it.
QString readOpenError(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString() : f.errorString();
}

// The description the system gives for saving over this path, as Qt reports it.
QString saveOpenError(const QString& path)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) ? QString() : f.errorString();
}

// Answers every modal window that comes up, logging what it saw: "msg:" plain message boxes
// (OK), "ask:" questions (answered with `answer`), "stat:" stat boards by player (closed
// after a few polls, once a message they post has had its chance). Other modal windows go to
// `other`.
class ModalAnswerer : public yomba::testing::ModalDriver {
public:
    ModalAnswerer()
    {
        setFallback([this](QWidget* w) { answerWindow(w); });
    }

    QStringList log;
    QMessageBox::StandardButton answer = QMessageBox::No;
    std::function<void(QWidget*)> other;

    QStringList take() { return std::exchange(log, {}); }

private:
    void answerWindow(QWidget* w)
    {
        if (!w) {
            m_stat = nullptr;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            // A stat board's own message can open before the board is ever polled.
            if (auto* stat = qobject_cast<TForm4*>(box->parentWidget()); stat && stat != m_stat)
                noteStatBoard(stat);
            if (box->button(QMessageBox::Yes)) {
                log << QStringLiteral("ask:") + box->text();
                box->button(answer)->click();
            } else {
                log << QStringLiteral("msg:") + box->text();
                box->button(QMessageBox::Ok)->click();
            }
            return;
        }
        if (auto* stat = qobject_cast<TForm4*>(w)) {
            if (m_stat != stat)
                noteStatBoard(stat);
            if (++m_polls >= 4) {
                m_stat = nullptr;
                stat->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            }
            return;
        }
        if (other)
            other(w);
    }

    void noteStatBoard(TForm4* stat)
    {
        m_stat = stat;
        m_polls = 0;
        log << QStringLiteral("stat:") +
                   stat->findChild<QLabel*>(QStringLiteral("lblPlayer"))->text();
    }

    TForm4* m_stat = nullptr;
    int m_polls = 0;
};

// The real windows over a fresh game state, with scripted dice (every throw 1-2-3-4-5 in
// green, a game of 190) and the sound recorder in place of the speakers. The seat choice is
// made in the player selection whenever it comes up.
class Table {
public:
    explicit Table(QStringList seatChoice = {}) : seats(std::move(seatChoice))
    {
        setSoundRecorder([](const QString&, SoundMode) {});
        windows = std::make_unique<Windows>(gs);
        windows->board().setRandomSource([this](int high) {
            const int draw = m_draws++;
            return high == 2 ? 1 : (draw / 2) % 5 + 1;
        });
        answerer.other = [this](QWidget* w) {
            if (auto* selection = qobject_cast<TForm2*>(w)) {
                for (int k = 0; k < seats.size(); ++k) {
                    auto* combo =
                        selection->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(k + 1));
                    combo->setCurrentIndex(combo->findText(seats[k]));
                }
                selection->findChild<QPushButton*>(QStringLiteral("btnExit"))->click();
            } else if (onOther) {
                onOther(w);
            }
        };
    }
    ~Table()
    {
        windows.reset();
        setSoundRecorder(nullptr);
    }

    TForm1& board() { return windows->board(); }
    QString cellText(const char* name)
    {
        return board().findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }

    bool launch()
    {
        VersionInfo info;
        return yomba::launch(*windows, gs, info, QStringLiteral("no-version-information"));
    }

    bool score(int row)
    {
        ScoreCell* cell = board().cell(gs.currentPlayer, row);
        if (!cell->isEnabled())
            return false;
        QTest::mouseClick(cell, Qt::LeftButton);
        return true;
    }

    // Whole rounds until every seat has made `turns` scores.
    bool playTurns(int turns)
    {
        for (int turn = 0; turn < turns; ++turn)
            for (int seat = 1; seat <= gs.playerCount; ++seat)
                if (int(gs.currentPlayer) != seat || !score(kGameRows[turn]))
                    return false;
        return true;
    }

    GameState gs;
    std::unique_ptr<Windows> windows;
    ModalAnswerer answerer;
    QStringList seats;
    std::function<void(QWidget*)> onOther;

private:
    int m_draws = 0;
};

// Add Players as the user meets it: type the name, press the default button; then "I am &Done"
// when `done`. Runs once, on the first showing; `stillOpen` tells whether the dialog stayed.
struct AddPlayersScript {
    explicit AddPlayersScript(QString typed, bool pressDone = true)
        : name(std::move(typed)), done(pressDone)
    {
    }

    QString name;
    bool done;
    bool ran = false;
    bool stillOpen = false;
    QStringList list;

    void operator()(QWidget* w)
    {
        auto* dialog = qobject_cast<TForm3*>(w);
        if (!dialog || ran)
            return;
        ran = true;
        dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(name);
        dialog->findChild<QPushButton*>(QStringLiteral("btnAddPlayerName"))->click();
        if (done)
            dialog->findChild<QPushButton*>(QStringLiteral("btnDone"))->click();
        stillOpen = dialog->isVisible();
        auto* listBox = dialog->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        for (int i = 0; i < listBox->count(); ++i)
            list << listBox->item(i)->text();
        if (dialog->isVisible())
            dialog->reject(); // the close box
    }
};

// Runs `testCase` of ChildCases in this executable as nobody, in `dir`, and returns its
// output; *ok tells whether it passed. HOME and the runtime folder point away from `dir`, so
// nothing the toolkit caches lands there.
QString runAsNobody(const QString& testCase, const QString& dir, const QString& home, bool* ok)
{
    QProcess child;
    child.setProgram(QStringLiteral("setpriv"));
    child.setArguments({QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                        QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                        QStringLiteral("--as-nobody"), testCase});
    child.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start();
    const bool finished = child.waitForStarted() && child.waitForFinished(240000);
    *ok = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return QString::fromLocal8Bit(child.readAll());
}

// Why an unprivileged child cannot run here, or empty when it can.
QString nobodyUnavailable()
{
    if (::geteuid() != 0)
        return QStringLiteral("needs root to start a child as nobody");
    const int rc =
        QProcess::execute(QStringLiteral("setpriv"),
                          {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                           QStringLiteral("--clear-groups"), QStringLiteral("true")});
    return rc == 0 ? QString() : QStringLiteral("setpriv cannot drop to nobody here");
}

// A folder that nobody may enter (and write, when `writable`); everything else in it is
// root's unless chowned.
bool prepareForNobody(const QString& dir, bool writable)
{
    const QByteArray path = QFile::encodeName(dir);
    if (writable && ::chown(path.constData(), kNobody, kNobody) != 0)
        return false;
    return ::chmod(path.constData(), 0755) == 0;
}

// The line a record of this score written at kEarlier makes; the writer child's round i
// appends recordLine(i).
QByteArray recordLine(int score)
{
    return formatGameRecord(kEarlier, score % 1000) + "\r\n";
}

QStringList rosterVersion(int version)
{
    QStringList names;
    for (int j = 0; j < 300; ++j)
        names << QStringLiteral("v%1n%2").arg(version).arg(j);
    return names;
}

// The child the kill test shoots: appends to Big.DAT and rewrites the roster, round after
// round, until killed (or `rounds` when above 0).
int runWriter(int rounds)
{
    for (int i = 0; rounds <= 0 || i < rounds; ++i) {
        if (!appendGameRecord(QStringLiteral("Big"), i % 1000, kEarlier).isEmpty())
            return 2;
        if (!writeRoster(rosterVersion(i + 1)).isEmpty())
            return 3;
    }
    return 0;
}

// Every file below `root` except the direct entries of `skip`, by path: size, time of last
// change and a hash of the content (directories by their listing).
std::map<QString, QString> snapshot(const QString& root, const QString& skip)
{
    std::map<QString, QString> result;
    QDirIterator it(root, QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (path == skip || info.absolutePath() == skip)
            continue;
        QString state = info.lastModified().toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
                        QString::number(info.size()) + QLatin1Char(' ');
        if (info.isDir())
            state += entries(path).join(QLatin1Char('/'));
        else
            state += QString::fromLatin1(
                QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1).toHex());
        result[path] = state;
    }
    return result;
}

// inotify on a few folders: every open, read, write, creation, rename or removal of an entry.
class FolderWatch {
public:
    explicit FolderWatch(const QStringList& dirs)
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const QString& dir : dirs)
            m_dirs[::inotify_add_watch(m_fd, QFile::encodeName(dir).constData(),
                                       IN_OPEN | IN_ACCESS | IN_MODIFY | IN_CREATE | IN_DELETE |
                                           IN_MOVED_TO | IN_MOVED_FROM | IN_ATTRIB)] = dir;
    }
    ~FolderWatch() { ::close(m_fd); }
    bool valid() const { return m_fd >= 0 && m_dirs.count(-1) == 0; }

    // The events so far as "folder/name", leaving out `allowed` (a folder's own entry, which
    // opening the current directory reports).
    QStringList events(const QString& allowed)
    {
        QStringList result;
        alignas(inotify_event) char buf[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0)
                break;
            for (ssize_t off = 0; off < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + off);
                const QString name = e->len ? QFile::decodeName(e->name) : QString();
                const QString where = m_dirs[e->wd] + QLatin1Char('/') + name;
                if (where != allowed)
                    result << where + QStringLiteral(" mask %1").arg(e->mask, 0, 16);
                off += sizeof(inotify_event) + e->len;
            }
        }
        return result;
    }

private:
    int m_fd = -1;
    std::map<int, QString> m_dirs;
};

} // namespace

// A tmpfs of `size` mounted on dir and made the current directory; unmounted again, with
// `back` current, when it goes. why says what failed.
struct SmallDisk {
    SmallDisk(const QString& dir, QString back, const char* size)
        : path(QFile::encodeName(dir)), previous(std::move(back))
    {
        QDir::setCurrent(previous);
        const QByteArray options = QByteArray("size=") + size + ",mode=0700";
        if (::mount("tmpfs", path.constData(), "tmpfs", 0, options.constData()) != 0)
            why = QStringLiteral("cannot mount a tmpfs here: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        else if (!QDir::setCurrent(dir))
            why = QStringLiteral("cannot enter the tmpfs");
    }
    ~SmallDisk()
    {
        QDir::setCurrent(previous);
        ::umount2(path.constData(), MNT_DETACH);
    }
    // Bytes that a file can still take.
    static qint64 freeBytes()
    {
        struct statvfs st;
        return ::statvfs(".", &st) == 0 ? qint64(st.f_bavail) * qint64(st.f_frsize) : -1;
    }

    QByteArray path;
    QString previous;
    QString why;
};

// What stands where a player's file should be, made by makeInTheWay: a named pipe, a link to
// /dev/zero, a folder, a link to a regular file out of the folder (../outside/<name>), or a
// (sparse) regular file one byte over its limit.
const char* const kFifo = "FIFO";
const char* const kDevZero = "link to /dev/zero";
const char* const kFolder = "folder";
const char* const kLinkOut = "link out of the folder";
const char* const kOverSize = "over the size limit";
// For a picture only: a valid progressive JPEG of more scans than the decoder takes.
const char* const kManyScans = "more scans than taken";

bool makeInTheWay(const QString& name, const QString& shape, qint64 limit,
                  const QByteArray& outside)
{
    const QByteArray path = QFile::encodeName(name);
    if (shape == QLatin1String(kFifo))
        return ::mkfifo(path.constData(), 0600) == 0;
    if (shape == QLatin1String(kDevZero))
        return ::symlink("/dev/zero", path.constData()) == 0;
    if (shape == QLatin1String(kFolder))
        return QDir().mkdir(name) && putFile(name + QStringLiteral("/keep"), "keep");
    if (shape == QLatin1String(kLinkOut))
        return QDir().mkpath(QStringLiteral("../outside")) &&
               putFile(QStringLiteral("../outside/") + name, outside) &&
               ::symlink(QFile::encodeName(QStringLiteral("../outside/") + name).constData(),
                         path.constData()) == 0;
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.resize(limit + 1);
}

// What is at name, and what the link out of the folder points to: kind, size, target, content.
QString stateOf(const QString& name)
{
    struct stat st;
    if (::lstat(QFile::encodeName(name).constData(), &st) != 0)
        return QStringLiteral("gone");
    const QFileInfo info(name);
    QString state = QStringLiteral("mode %1 size %2").arg(st.st_mode, 0, 8).arg(st.st_size);
    if (info.isSymLink())
        state += QStringLiteral(" -> ") + info.symLinkTarget();
    if (S_ISDIR(st.st_mode))
        state += QStringLiteral(" holding ") + entries(name).join(QLatin1Char(','));
    const QString outside = QStringLiteral("../outside/") + name;
    if (QFileInfo::exists(outside))
        state += QStringLiteral(" outside: ") + QString::fromLatin1(fileBytes(outside).toHex());
    return state;
}

// What the game says such a file is.
QString reasonFor(const QString& shape, qint64 limit)
{
    if (shape == QLatin1String(kFifo))
        return QStringLiteral("file to open is a named pipe (FIFO)");
    if (shape == QLatin1String(kDevZero))
        return QStringLiteral("file to open is a device");
    if (shape == QLatin1String(kFolder))
        return QStringLiteral("file to open is a directory");
    if (shape == QLatin1String(kOverSize))
        return tooLargeReason(limit + 1, limit);
    if (shape == QLatin1String(kManyScans))
        return QStringLiteral("Picture has more than %1 scans").arg(kMaxJpegScans);
    return QString();
}

const QString kLinkReason = QStringLiteral(
    "it is a symbolic link, and the game writes only its own files in its folder, never through "
    "a link");

// What stands at a lock's name, made by makeLockInTheWay: the shapes of makeInTheWay, a lock
// naming a copy that has died on this machine made immutable so that it cannot be removed,
// and a lock file of 2 GB (sparse) an hour old, naming nobody.
const char* const kStuckLock = "dead copy's lock that cannot be removed";
const char* const kHugeLock = "huge old lock";

bool setImmutable(const QString& name, bool on)
{
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

bool makeLockInTheWay(const QString& name, const QString& shape)
{
    if (shape == QLatin1String(kStuckLock)) {
        // A process id above any Linux gives out (at most 2^22).
        const QByteArray lock = "4194305\nyomba\n" + QSysInfo::machineHostName().toUtf8() + '\n' +
                                QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() +
                                '\n';
        return putFile(name, lock) && setImmutable(name, true);
    }
    if (shape == QLatin1String(kHugeLock)) {
        QFile file(name);
        const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
        return file.open(QIODevice::ReadWrite) && file.resize(qint64(2) << 30) &&
               file.setFileTime(hourAgo, QFileDevice::FileModificationTime);
    }
    return makeInTheWay(name, shape, 0, "lock");
}

// What the game says a lock of this shape is; empty when it takes it over.
QString lockReason(const QString& shape)
{
    if (shape == QLatin1String(kFifo))
        return QStringLiteral("is a named pipe (FIFO), not a lock file. Remove it");
    if (shape == QLatin1String(kDevZero))
        return QStringLiteral("is a symbolic link, not a lock file. Remove it");
    if (shape == QLatin1String(kFolder))
        return QStringLiteral("is a folder, not a lock file. Remove it");
    if (shape == QLatin1String(kStuckLock))
        return QStringLiteral("is left by a copy of the game that no longer runs, and cannot be "
                              "removed (%1). Remove it by hand")
            .arg(QString::fromLocal8Bit(std::strerror(EPERM)));
    return QString();
}

// Bytes this process has read so far, by any call that reads.
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

// Ends the whole run with a message when it is not destroyed within `seconds`: a call that
// blocks for good fails the test rather than hanging it.
class Watchdog {
public:
    Watchdog(const char* what, int seconds)
        : m_thread([this, what, seconds] {
              std::unique_lock lock(m_mutex);
              if (!m_stopped.wait_for(lock, std::chrono::seconds(seconds),
                                      [this] { return m_stop; }))
                  qFatal("%s did not finish within %d seconds", what, seconds);
          })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stop = false;
    std::thread m_thread;
};

void inTheWayRows()
{
    QTest::addColumn<QString>("shape");
    for (const char* shape : {kFifo, kDevZero, kFolder, kLinkOut, kOverSize})
        QTest::newRow(shape) << QString::fromLatin1(shape);
}

// A player's own files in the working folder: a picture, a history of two games.
void putPlayer(const QString& name)
{
    QVERIFY(QFile::copy(QStringLiteral(":/pictures/die1g.jpg"), name + QStringLiteral(".jpg")));
    QVERIFY(
        QFile::setPermissions(name + QStringLiteral(".jpg"), QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(putFile(historyFileName(name), kTwoRecords));
}

// The child that saves at the same moment as another: says "ready", waits for a line on its
// input, then appends one record of `score` to Big.DAT.
int runAppendOnCue(int score)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    in.readLine();
    return appendGameRecord(QStringLiteral("Big"), score, kEarlier).isEmpty() ? 0 : 3;
}

// The child that is a copy of the game in the middle of a save: holds the lock of `file`,
// says "ready" and waits to be killed.
int runHoldLock(const QString& file)
{
    FileLock lock(file);
    if (!lock.acquire())
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

// Waits until a child has said "ready".
bool waitUntilReady(QProcess& child)
{
    QByteArray said;
    while (!said.contains("ready\n") && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    return said.contains("ready\n");
}

// Two copies of this program started with `option` and one argument each; once both are
// ready, both are cued at once. Empty when both ended well, else what went wrong.
QString runTwoCopiesOnCue(const char* option, const QString (&arguments)[2])
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::unique_ptr<QProcess> copies[2];
    for (int i = 0; i < 2; ++i) {
        copies[i] = std::make_unique<QProcess>();
        copies[i]->setProcessEnvironment(env);
        copies[i]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copies[i]->start(QCoreApplication::applicationFilePath(),
                         {QString::fromLatin1(option), arguments[i]});
        if (!copies[i]->waitForStarted() || !waitUntilReady(*copies[i]))
            return QStringLiteral("copy %1 did not get ready").arg(i);
    }
    // Written out at once: a QProcess writes only when it is waited for.
    for (auto& copy : copies) {
        copy->write("go\n");
        if (!copy->waitForBytesWritten())
            return QStringLiteral("could not cue a copy");
    }
    QString problems;
    for (auto& copy : copies) {
        if (!copy->waitForFinished(120000) || copy->exitCode() != 0)
            problems += QString::fromLocal8Bit(copy->readAllStandardOutput()) +
                        QStringLiteral(" (exit %1)").arg(copy->exitCode());
    }
    return problems;
}

// The child that adds a player in the Add Players dialog of its own copy of the game: opens
// the dialog (which reads the roster), says "ready", and on a line of input adds `name` and
// presses "I am &Done". Prints any message it got.
int runAddOnCue(const QString& name)
{
    TForm3 dialog;
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    in.readLine();
    QTimer::singleShot(0, &dialog, [&dialog, &name] {
        dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(name);
        dialog.findChild<QPushButton*>(QStringLiteral("btnAddPlayerName"))->click();
        ModalAnswerer answerer;
        dialog.findChild<QPushButton*>(QStringLiteral("btnDone"))->click();
        for (const QString& line : answerer.take())
            std::printf("%s\n", qPrintable(line));
        if (dialog.isVisible())
            dialog.reject();
    });
    return dialog.exec() == QDialog::Accepted ? 0 : 4;
}

// The parts of the faults that run as nobody, started by TestFaults; each works in the current
// directory its parent prepared and leaves the file checks to it.
class ChildCases : public QObject {
    Q_OBJECT

private slots:
    // Solo.DAT is root's and unreadable; Ann.DAT is readable; the folder is nobody's.
    void unreadableHistory()
    {
        const QString why = readOpenError(QStringLiteral("Solo.DAT"));
        QVERIFY2(!why.isEmpty(), "Solo.DAT must not be readable here");
        Table t({QStringLiteral("Solo"), QStringLiteral("Ann")});
        QVERIFY(t.launch());
        QCOMPARE(t.cellText("P1Avg"), QStringLiteral("   0"));
        QCOMPARE(t.cellText("P2Avg"), QStringLiteral(" 190"));
        t.answerer.take();
        QVERIFY(t.playTurns(15));
        QCOMPARE(t.answerer.log,
                 (QStringList{QStringLiteral("msg:Could not open the history file Solo.DAT: ") +
                                  why + QStringLiteral(". This game was not recorded."),
                              QStringLiteral("stat:Ann")}));
        QCOMPARE(t.board().btnRollDice->text(), QStringLiteral("Game Over!"));
    }

    // The folder and its files are root's: nothing can be created or replaced.
    void unwritableFolder()
    {
        const QString historyWhy = saveOpenError(QStringLiteral("Solo.DAT"));
        const QString rosterWhy = saveOpenError(QStringLiteral("PlayerNm.Dat"));
        QVERIFY2(!historyWhy.isEmpty() && !rosterWhy.isEmpty(), "the folder must not be writable");
        Table t({QStringLiteral("Solo")});
        QVERIFY(t.launch());
        t.answerer.take();
        QVERIFY(t.playTurns(15));
        QCOMPARE(t.answerer.take(),
                 QStringList{QStringLiteral("msg:Could not write the history file Solo.DAT: ") +
                             historyWhy + QStringLiteral(". This game was not recorded.")});
        QCOMPARE(t.board().btnRollDice->text(), QStringLiteral("Game Over!"));

        AddPlayersScript add(QStringLiteral("Newbie"));
        t.onOther = std::ref(add);
        t.board().AddaPlayer1Click();
        QVERIFY(add.ran);
        QVERIFY(add.stillOpen);
        QCOMPARE(add.list, (QStringList{QStringLiteral("Solo"), QStringLiteral("Newbie")}));
        QCOMPARE(t.answerer.take(),
                 (QStringList{QStringLiteral("msg:Could not write the player file PlayerNm.Dat: ") +
                                  rosterWhy,
                              QStringLiteral("ask:") + QString::fromLatin1(kKeepNames)}));

        // The game goes on: a new game with the same player.
        t.board().New1->trigger();
        QVERIFY(!t.gs.noGameRunning);
        QCOMPARE(t.board().btnRollDice->text(), QStringLiteral("Roll Dice - 2 turns left"));
    }

    // A first launch in a folder of root's without a roster: Add Players cannot save.
    void firstLaunchInUnwritableFolder()
    {
        const QString why = saveOpenError(QStringLiteral("PlayerNm.Dat"));
        QVERIFY2(!why.isEmpty(), "the folder must not be writable");
        Table t;
        AddPlayersScript add(QStringLiteral("Newbie"));
        t.onOther = std::ref(add);
        QVERIFY(t.launch());
        QVERIFY(add.ran);
        QVERIFY(add.stillOpen);
        QCOMPARE(add.list, QStringList{QStringLiteral("Newbie")});
        QCOMPARE(
            t.answerer.take(),
            (QStringList{QStringLiteral("msg:Could not write the player file PlayerNm.Dat: ") + why,
                         QStringLiteral("ask:") + QString::fromLatin1(kKeepNames),
                         QStringLiteral("msg:") + QString::fromLatin1(kPickPlayersMessage)}));
        QVERIFY(!t.board().PickforPlay1->isEnabled());
    }

    // config/yomba is read-only, with a stale lock beside the settings file that cannot be
    // removed: each save gives up at once, and the options last for the run.
    void staleSettingsLockInReadOnlyFolder()
    {
        GameSettings settings(QDir::currentPath() + QStringLiteral("/config/yomba/yomba.conf"));
        QVERIFY(settings.persistent());
        QCOMPARE(settings.computerSpeed(), ComputerSpeed::Slow);
        settings.setComputerSpeed(ComputerSpeed::Fast);
        QVERIFY(!settings.save());
        settings.setSizeStep(3);
        QVERIFY(!settings.save());
        QCOMPARE(settings.computerSpeed(), ComputerSpeed::Fast);
        QCOMPARE(settings.sizeStep(), 3);
    }
};

class TestFaults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void historyIsDirectoryAtFinish();
    void historyIsDirectoryAtEarlyEnd();
    void historyIsDirectoryInAverageAndStatBoard();
    void unreadableHistory();
    void unwritableFolder();
    void firstLaunchInUnwritableFolder();
    void fullDisk();
    void partlyFullDisk();
    void killedWrites();
    void rosterInTheWay_data() { inTheWayRows(); }
    void rosterInTheWay();
    void historyInTheWay_data() { inTheWayRows(); }
    void historyInTheWay();
    void pictureInTheWay_data();
    void pictureInTheWay();
    void twoCopiesSaveAtOnce();
    void twoCopiesAddPlayers();
    void lockHeldThenLeftByAKilledCopy();
    void lockInTheWay_data();
    void lockInTheWay();
    void staleSettingsLockInReadOnlyFolder();
    void gameFolderLinks_data();
    void gameFolderLinks();
    void hostileNames_data();
    void hostileNames();
    void engineOutOfMemoryAtTheHintAndTheReview();
    void engineOutOfMemoryInTheMomentsWorker();
    void engineOutOfMemoryAtAComputerSeat();
    void tableCacheThatCannotBeWritten();

private:
    // Roster Solo, Ann; Ann.DAT with two records; Solo.DAT a directory holding a file.
    void setUpDirectoryHistory();
    void checkDirectoryHistoryWhole();
    // Runs a ChildCases case as nobody in the working folder.
    void runChild(const char* testCase);
    // work/ under the temporary folder made current, with outside/ beside it.
    void enterWork();

    std::unique_ptr<TempCwd> m_cwd;
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestFaults::init()
{
    m_cwd = std::make_unique<TempCwd>();
}

void TestFaults::cleanup()
{
    if (m_cwd)
        ::chmod(QFile::encodeName(m_cwd->path()).constData(), 0700);
    m_cwd.reset();
    m_home.reset();
}

void TestFaults::setUpDirectoryHistory()
{
    QVERIFY(writeRoster({QStringLiteral("Solo"), QStringLiteral("Ann")}).isEmpty());
    QVERIFY(putFile(QStringLiteral("Ann.DAT"), kTwoRecords));
    QVERIFY(QDir().mkdir(QStringLiteral("Solo.DAT")));
    QVERIFY(putFile(QStringLiteral("Solo.DAT/keep"), kTwoRecords));
}

void TestFaults::checkDirectoryHistoryWhole()
{
    QVERIFY(QFileInfo(QStringLiteral("Solo.DAT")).isDir());
    QCOMPARE(entries(QStringLiteral("Solo.DAT")), QStringList{QStringLiteral("keep")});
    QCOMPARE(fileBytes(QStringLiteral("Solo.DAT/keep")), kTwoRecords);
    QCOMPARE(fileBytes(QStringLiteral("PlayerNm.Dat")), QByteArray("Solo\r\nAnn\r\n"));
    QCOMPARE(entries(QStringLiteral(".")),
             (QStringList{QStringLiteral("Ann.DAT"), QStringLiteral("PlayerNm.Dat"),
                          QStringLiteral("Solo.DAT")}));
}

void TestFaults::historyIsDirectoryAtFinish()
{
    setUpDirectoryHistory();
    const QString why = readOpenError(QStringLiteral("Solo.DAT"));
    QVERIFY(!why.isEmpty());
    Table t({QStringLiteral("Solo"), QStringLiteral("Ann")});
    QVERIFY(t.launch());
    t.answerer.take();
    QVERIFY(t.playTurns(15));

    // Solo's record fails and he is told; no stat board for a game not on file, then Ann plays
    // on.
    QCOMPARE(t.answerer.log,
             (QStringList{QStringLiteral("msg:Could not open the history file Solo.DAT: ") + why +
                              QStringLiteral(". This game was not recorded."),
                          QStringLiteral("stat:Ann")}));
    QCOMPARE(t.board().btnRollDice->text(), QStringLiteral("Game Over!"));
    QVERIFY(isOldPlusOne(fileBytes(QStringLiteral("Ann.DAT")), kTwoRecords, " 190"));
    checkDirectoryHistoryWhole();
}

void TestFaults::historyIsDirectoryAtEarlyEnd()
{
    setUpDirectoryHistory();
    const QString why = readOpenError(QStringLiteral("Solo.DAT"));
    Table t({QStringLiteral("Solo"), QStringLiteral("Ann")});
    QVERIFY(t.launch());
    QVERIFY(t.score(RowFives));
    // Ann scores too: a seat that has scored nothing gets no record.
    QVERIFY(t.score(RowFives));
    const int annTotal = t.gs.scores[2][RowGrand];
    t.answerer.take();
    t.answerer.answer = QMessageBox::Yes;
    t.board().New1->trigger();

    const QStringList log = t.answerer.take();
    QCOMPARE(log.size(), 2);
    QVERIFY(log[0].startsWith(QStringLiteral("ask:You can quit the game now")));
    QCOMPARE(log[1], QStringLiteral("msg:Could not open the history file Solo.DAT: ") + why +
                         QStringLiteral(". This game was not recorded."));
    QVERIFY(isOldPlusOne(fileBytes(QStringLiteral("Ann.DAT")), kTwoRecords,
                         QByteArray::number(annTotal).rightJustified(4)));
    checkDirectoryHistoryWhole();
    // The new game has started, with Ann's average over her three records.
    QVERIFY(!t.gs.noGameRunning);
    QCOMPARE(int(t.gs.currentPlayer), 1);
    QVERIFY(t.board().cell(1, RowFives)->text().isEmpty());
    QCOMPARE(t.cellText("P1Avg"), QStringLiteral("   0"));
    QCOMPARE(t.cellText("P2Avg"), QString::number((210 + 170 + annTotal) / 3).rightJustified(4));
    QVERIFY(t.score(RowOnes));
}

void TestFaults::historyIsDirectoryInAverageAndStatBoard()
{
    // A history that cannot be opened reads as no games: average 0, and the stat board says
    // what stands at its name.
    setUpDirectoryHistory();
    Table t({QStringLiteral("Solo"), QStringLiteral("Ann")});
    QVERIFY(t.launch());
    QCOMPARE(t.cellText("P1Avg"), QStringLiteral("   0"));
    QCOMPARE(t.cellText("P2Avg"), QStringLiteral(" 190"));
    t.answerer.take();
    t.board().DisplayStatBoardClick();
    QCOMPARE(t.answerer.take(),
             (QStringList{QStringLiteral("stat:Solo"),
                          QStringLiteral("msg:Could not read the history file Solo.DAT: file to "
                                         "open is a directory")}));
    QCOMPARE(t.windows->statBoard().findChild<QLineEdit*>(QStringLiteral("edGmsPld"))->text(),
             QString());

    // Ann's board still works, and so does the game.
    QVERIFY(t.score(RowOnes));
    t.board().DisplayStatBoardClick();
    QCOMPARE(t.answerer.take(), QStringList{QStringLiteral("stat:Ann")});
    QCOMPARE(t.windows->statBoard().findChild<QLineEdit*>(QStringLiteral("edGmsPld"))->text(),
             QStringLiteral("        2"));
    QVERIFY(t.score(RowOnes));
    checkDirectoryHistoryWhole();
    QCOMPARE(fileBytes(QStringLiteral("Ann.DAT")), kTwoRecords);
}

void TestFaults::runChild(const char* testCase)
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(::chown(QFile::encodeName(m_home->path()).constData(), kNobody, kNobody) == 0);
    bool ok = false;
    const QString output =
        runAsNobody(QString::fromLatin1(testCase), m_cwd->path(), m_home->path(), &ok);
    QVERIFY2(ok, qPrintable(output));
}

void TestFaults::unreadableHistory()
{
    if (const QString why = nobodyUnavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(writeRoster({QStringLiteral("Solo"), QStringLiteral("Ann")}).isEmpty());
    const QByteArray annOld("2026/03/01|09:30| 190\r\n");
    QVERIFY(putFile(QStringLiteral("Ann.DAT"), annOld));
    QVERIFY(putFile(QStringLiteral("Solo.DAT"), kTwoRecords));
    QVERIFY(::chmod("Solo.DAT", 0600) == 0);
    // The player's own files; Solo.DAT stays root's.
    QVERIFY(::chown("Ann.DAT", kNobody, kNobody) == 0);
    QVERIFY(::chown("PlayerNm.Dat", kNobody, kNobody) == 0);
    QVERIFY(prepareForNobody(m_cwd->path(), true));

    runChild("unreadableHistory");
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(fileBytes(QStringLiteral("Solo.DAT")), kTwoRecords);
    QCOMPARE(QFileInfo(QStringLiteral("Solo.DAT")).ownerId(), 0u);
    QVERIFY(isOldPlusOne(fileBytes(QStringLiteral("Ann.DAT")), annOld, " 190"));
    QCOMPARE(fileBytes(QStringLiteral("PlayerNm.Dat")), QByteArray("Solo\r\nAnn\r\n"));
    QCOMPARE(entries(QStringLiteral(".")),
             (QStringList{QStringLiteral("Ann.DAT"), QStringLiteral("PlayerNm.Dat"),
                          QStringLiteral("Solo.DAT")}));
}

void TestFaults::unwritableFolder()
{
    if (const QString why = nobodyUnavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(writeRoster({QStringLiteral("Solo")}).isEmpty());
    QVERIFY(putFile(QStringLiteral("Solo.DAT"), kTwoRecords));
    QVERIFY(prepareForNobody(m_cwd->path(), false));

    runChild("unwritableFolder");
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(fileBytes(QStringLiteral("Solo.DAT")), kTwoRecords);
    QCOMPARE(fileBytes(QStringLiteral("PlayerNm.Dat")), QByteArray("Solo\r\n"));
    QCOMPARE(entries(QStringLiteral(".")),
             (QStringList{QStringLiteral("PlayerNm.Dat"), QStringLiteral("Solo.DAT")}));
}

void TestFaults::firstLaunchInUnwritableFolder()
{
    if (const QString why = nobodyUnavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(prepareForNobody(m_cwd->path(), false));
    runChild("firstLaunchInUnwritableFolder");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(entries(QStringLiteral(".")), QStringList());
}

void TestFaults::fullDisk()
{
    if (::geteuid() != 0)
        QSKIP("needs root to mount a tmpfs");
    const SmallDisk disk(m_cwd->path(), m_cwd->previous(), "512k");
    if (!disk.why.isEmpty())
        QSKIP(qPrintable(disk.why));

    QVERIFY(writeRoster({QStringLiteral("Solo")}).isEmpty());
    QVERIFY(putFile(QStringLiteral("Solo.DAT"), kTwoRecords));
    {
        // Fill the disk to its last byte.
        QFile filler(QStringLiteral("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }
    const QByteArray rosterOld = fileBytes(QStringLiteral("PlayerNm.Dat"));
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));

    Table t({QStringLiteral("Solo")});
    QVERIFY(t.launch());
    t.answerer.take();
    QVERIFY(t.playTurns(15));
    // The record fails, so no stat board shows the last game on file as this one.
    QStringList log = t.answerer.take();
    QCOMPARE(log, QStringList{QStringLiteral("msg:Could not write the history file Solo.DAT: ") +
                              noSpace + QStringLiteral(". This game was not recorded.")});
    QCOMPARE(t.board().btnRollDice->text(), QStringLiteral("Game Over!"));
    // Nor does the board from the menu: it is as before any game, of the two games on file.
    TForm4& stat = t.windows->statBoard();
    auto field = [&stat](const char* name) {
        return stat.findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    t.board().DisplayStatBoardClick();
    QCOMPARE(t.answerer.take(), QStringList{QStringLiteral("stat:Solo")});
    for (const char* name : {"edThisGame", "edAvgAfGm", "edTGRank", "edPctile"})
        QVERIFY2(field(name)->isHidden(), name);
    QCOMPARE(field("edGmsPld")->text(), QStringLiteral("        2"));
    QCOMPARE(field("edAvgBGm")->text(), QStringLiteral(" 190.0000"));

    AddPlayersScript add(QStringLiteral("Newbie"));
    t.onOther = std::ref(add);
    const bool pickEnabledBefore = t.board().PickforPlay1->isEnabled();
    t.board().AddaPlayer1Click();
    QVERIFY(add.ran);
    QVERIFY(add.stillOpen);
    QCOMPARE(add.list, (QStringList{QStringLiteral("Solo"), QStringLiteral("Newbie")}));
    log = t.answerer.take();
    QCOMPARE(
        log,
        (QStringList{QStringLiteral("msg:Could not write the player file PlayerNm.Dat: ") + noSpace,
                     QStringLiteral("ask:") + QString::fromLatin1(kKeepNames)}));
    QCOMPARE(t.board().PickforPlay1->isEnabled(), pickEnabledBefore);

    QCOMPARE(fileBytes(QStringLiteral("Solo.DAT")), kTwoRecords);
    QCOMPARE(fileBytes(QStringLiteral("PlayerNm.Dat")), rosterOld);
    QCOMPARE(entries(QStringLiteral(".")),
             (QStringList{QStringLiteral("PlayerNm.Dat"), QStringLiteral("Solo.DAT"),
                          QStringLiteral("filler")}));

    // With room again, the next game is recorded after the earlier ones.
    QVERIFY(QFile::remove(QStringLiteral("filler")));
    t.board().New1->trigger();
    QVERIFY(t.playTurns(15));
    QVERIFY(isOldPlusOne(fileBytes(QStringLiteral("Solo.DAT")), kTwoRecords, " 190"));
    t.answerer.take();
    t.board().DisplayStatBoardClick();
    QCOMPARE(t.answerer.take(), QStringList{QStringLiteral("stat:Solo")});
    QVERIFY(!field("edThisGame")->isHidden());
    QCOMPARE(field("edGmsPld")->text(), QStringLiteral("        3"));
}

void TestFaults::killedWrites()
{
    QByteArray big;
    big.reserve(200000 * 23);
    for (int i = 0; i < 200000; ++i)
        big += formatGameRecord(kEarlier.addSecs(-60 * i), 100 + i % 200) + "\r\n";
    QVERIFY(putFile(QStringLiteral("Big.DAT"), big));
    QVERIFY(writeRoster(rosterVersion(0)).isEmpty());

    const QString self = QCoreApplication::applicationFilePath();
    auto writer = [&](int rounds) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(self);
        p->setArguments({QStringLiteral("--writer"), QString::number(rounds)});
        p->setWorkingDirectory(m_cwd->path());
        return p;
    };

    // How long two whole rounds take here, from the start of the process.
    QElapsedTimer clock;
    clock.start();
    {
        auto p = writer(2);
        p->start();
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitCode(), 0);
    }
    const qint64 twoRounds = clock.nsecsElapsed();
    QByteArray expected = big + recordLine(0) + recordLine(1);
    QCOMPARE(fileBytes(QStringLiteral("Big.DAT")), expected);
    QCOMPARE(readRoster().names, rosterVersion(2));
    QVERIFY(writeRoster(rosterVersion(0)).isEmpty());
    QVERIFY(putFile(QStringLiteral("Big.DAT"), big));

    int leftovers = 0;
    QStringList reached; // whole rounds before each kill, to show the kills spread
    for (int kill = 0; kill < 20; ++kill) {
        auto p = writer(0);
        p->start();
        QVERIFY(p->waitForStarted());
        std::this_thread::sleep_for(std::chrono::nanoseconds(twoRounds * (kill + 1) / 20));
        p->kill();
        QVERIFY(p->waitForFinished());

        // The history is the one before, or the one after some whole round: never a mix.
        const QByteArray now = fileBytes(QStringLiteral("Big.DAT"));
        QVERIFY2(
            now.startsWith(big) && (now.size() - big.size()) % 23 == 0,
            qPrintable(QStringLiteral("kill %1: history of %2 bytes").arg(kill).arg(now.size())));
        const int rounds = int((now.size() - big.size()) / 23);
        reached << QString::number(rounds);
        expected = big;
        for (int i = 0; i < rounds; ++i)
            expected += recordLine(i);
        QVERIFY2(now == expected, qPrintable(QStringLiteral("kill %1").arg(kill)));

        // The roster is one whole version: the one before this round's append or after it.
        const RosterRead roster = readRoster();
        QVERIFY(roster.error.isEmpty());
        QVERIFY2(roster.names == rosterVersion(rounds) ||
                     (rounds > 0 && roster.names == rosterVersion(rounds - 1)),
                 qPrintable(QStringLiteral("kill %1: roster starts %2 after %3 rounds")
                                .arg(kill)
                                .arg(roster.names.value(0))
                                .arg(rounds)));
        QCOMPARE(fileBytes(QStringLiteral("PlayerNm.Dat")), formatRoster(roster.names));

        // A killed save may leave its temporary file beside the real one; it never stands in
        // for it, and the next save is not disturbed by it.
        for (const QString& name : entries(QStringLiteral("."))) {
            if (name == QLatin1String("Big.DAT") || name == QLatin1String("PlayerNm.Dat"))
                continue;
            QVERIFY2(name.startsWith(QLatin1String("Big.DAT.")) ||
                         name.startsWith(QLatin1String("PlayerNm.Dat.")),
                     qPrintable(name));
            ++leftovers;
            QVERIFY(QFile::remove(name));
        }
        QVERIFY(putFile(QStringLiteral("Big.DAT"), big));
        QVERIFY(writeRoster(rosterVersion(0)).isEmpty());
    }
    qInfo("rounds before each kill: %s; %d temporary files left by killed saves",
          qPrintable(reached.join(QLatin1Char(' '))), leftovers);

    QVERIFY(appendGameRecord(QStringLiteral("Big"), 7, kEarlier).isEmpty());
    QCOMPARE(fileBytes(QStringLiteral("Big.DAT")), big + formatGameRecord(kEarlier, 7) + "\r\n");
}

void TestFaults::partlyFullDisk()
{
    if (::geteuid() != 0)
        QSKIP("needs root to mount a tmpfs");
    const SmallDisk disk(m_cwd->path(), m_cwd->previous(), "256k");
    if (!disk.why.isEmpty())
        QSKIP(qPrintable(disk.why));

    // A history of about 39 KB and room for 12 KB more: the rewrite fails part of the way.
    QByteArray history;
    for (int i = 0; i < 1700; ++i)
        history += formatGameRecord(kEarlier.addSecs(-60 * i), 100 + i % 200) + "\r\n";
    QVERIFY(writeRoster({QStringLiteral("Solo")}).isEmpty());
    QVERIFY(putFile(QStringLiteral("Solo.DAT"), history));
    {
        QFile filler(QStringLiteral("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        while (SmallDisk::freeBytes() > 12 * 1024)
            QCOMPARE(filler.write(page), page.size());
    }
    QCOMPARE(SmallDisk::freeBytes(), 12 * 1024);

    Table t({QStringLiteral("Solo")});
    QVERIFY(t.launch());
    t.answerer.take();
    QVERIFY(t.playTurns(15));
    QCOMPARE(t.answerer.take(),
             QStringList{QStringLiteral("msg:Could not write the history file Solo.DAT: ") +
                         QString::fromLocal8Bit(std::strerror(ENOSPC)) +
                         QStringLiteral(". This game was not recorded.")});
    QCOMPARE(fileBytes(QStringLiteral("Solo.DAT")), history);
    QCOMPARE(entries(QStringLiteral(".")),
             (QStringList{QStringLiteral("PlayerNm.Dat"), QStringLiteral("Solo.DAT"),
                          QStringLiteral("filler")}));
}

void TestFaults::enterWork()
{
    QVERIFY(QDir().mkdir(QStringLiteral("work")));
    QVERIFY(QDir::setCurrent(QStringLiteral("work")));
}

// The roster is read only when it is a regular file within its limit, and never written
// through a link; otherwise the game goes on as without one, and the file stays as it is.
void TestFaults::rosterInTheWay()
{
    QFETCH(QString, shape);
    enterWork();
    putPlayer(QStringLiteral("Ann"));
    QVERIFY(makeInTheWay(QString::fromLatin1(kRosterFileName), shape, kRosterMaxBytes, "Ann\r\n"));
    const QString before = stateOf(QString::fromLatin1(kRosterFileName));
    const QStringList files = entries(QStringLiteral("."));
    const QString reason = reasonFor(shape, kRosterMaxBytes);

    Table t({QStringLiteral("Ann")});
    AddPlayersScript add(QStringLiteral("Bob"));
    t.onOther = std::ref(add);
    QVERIFY(t.launch());
    if (!reason.isEmpty()) {
        // No names: Add Players opens as on a first start, cannot save, and nobody is picked.
        const QString refused =
            QStringLiteral("msg:Could not read the player file PlayerNm.Dat: ") + reason;
        const QString notSaved =
            shape == QLatin1String(kDevZero)
                ? QStringLiteral("msg:Could not write the player file PlayerNm.Dat: ") + kLinkReason
                : refused;
        QVERIFY(add.ran);
        QVERIFY(add.stillOpen);
        QCOMPARE(t.answerer.take(),
                 (QStringList{notSaved, QStringLiteral("ask:") + QString::fromLatin1(kKeepNames),
                              refused,
                              QStringLiteral("msg:") + QString::fromLatin1(kPickPlayersMessage)}));
        QCOMPARE(int(t.gs.playerCount), 0);
    } else {
        // Read through the link, Ann plays; the names are not written through it.
        QCOMPARE(t.answerer.take(), QStringList());
        QVERIFY(t.playTurns(15));
        QCOMPARE(t.answerer.take(), QStringList{QStringLiteral("stat:Ann")});
        t.board().AddaPlayer1Click();
        QVERIFY(add.stillOpen);
        QCOMPARE(t.answerer.take(),
                 (QStringList{QStringLiteral("msg:Could not write the player file PlayerNm.Dat: ") +
                                  kLinkReason,
                              QStringLiteral("ask:") + QString::fromLatin1(kKeepNames)}));
    }
    QCOMPARE(stateOf(QString::fromLatin1(kRosterFileName)), before);
    QCOMPARE(entries(QStringLiteral(".")), files);
}

// A history that is no regular file or too large gives an average of 0 and a message at the
// pick; the game is played, not recorded, and the file stays as it is. A link is read, but
// never written through.
void TestFaults::historyInTheWay()
{
    QFETCH(QString, shape);
    enterWork();
    QVERIFY(writeRoster({QStringLiteral("Ann")}).isEmpty());
    putPlayer(QStringLiteral("Ann"));
    QVERIFY(QFile::remove(QStringLiteral("Ann.DAT")));
    QVERIFY(makeInTheWay(QStringLiteral("Ann.DAT"), shape, kHistoryMaxBytes, kTwoRecords));
    const QString before = stateOf(QStringLiteral("Ann.DAT"));
    const QStringList files = entries(QStringLiteral("."));
    const QString reason = reasonFor(shape, kHistoryMaxBytes);

    Table t({QStringLiteral("Ann")});
    QVERIFY(t.launch());
    if (reason.isEmpty()) {
        QCOMPARE(t.answerer.take(), QStringList());
        QCOMPARE(t.cellText("P1Avg"), QStringLiteral(" 190"));
    } else {
        QCOMPARE(
            t.answerer.take(),
            QStringList{QStringLiteral("msg:Could not read the history file Ann.DAT: ") + reason});
        QCOMPARE(t.cellText("P1Avg"), QStringLiteral("   0"));
    }
    QVERIFY(t.playTurns(15));
    const bool link = shape == QLatin1String(kLinkOut) || shape == QLatin1String(kDevZero);
    QCOMPARE(
        t.answerer.take(),
        QStringList{
            (link ? QStringLiteral("msg:Could not write the history file Ann.DAT: ") + kLinkReason
                  : QStringLiteral("msg:Could not open the history file Ann.DAT: ") + reason) +
            QStringLiteral(". This game was not recorded.")});
    QCOMPARE(t.board().btnRollDice->text(), QStringLiteral("Game Over!"));
    QCOMPARE(stateOf(QStringLiteral("Ann.DAT")), before);
    QCOMPARE(entries(QStringLiteral(".")), files);
}

void TestFaults::pictureInTheWay_data()
{
    inTheWayRows();
    QTest::newRow(kManyScans) << QString::fromLatin1(kManyScans);
}

// A picture that is no regular file, too large or too costly to decode is named at the pick
// with its reason and not shown; one reached through a link is shown. The game goes on and is
// recorded.
void TestFaults::pictureInTheWay()
{
    QFETCH(QString, shape);
    enterWork();
    QVERIFY(writeRoster({QStringLiteral("Ann")}).isEmpty());
    putPlayer(QStringLiteral("Ann"));
    QVERIFY(QFile::remove(QStringLiteral("Ann.jpg")));
    if (shape == QLatin1String(kManyScans))
        QVERIFY(putFile(QStringLiteral("Ann.jpg"), progressiveJpeg(kMaxJpegScans + 1)));
    else
        QVERIFY(makeInTheWay(QStringLiteral("Ann.jpg"), shape, kPictureMaxBytes,
                             fileBytes(QStringLiteral(":/pictures/die1g.jpg"))));
    const QString before = stateOf(QStringLiteral("Ann.jpg"));
    const QString reason = reasonFor(shape, kPictureMaxBytes);

    Table t({QStringLiteral("Ann")});
    QVERIFY(t.launch());
    if (reason.isEmpty()) {
        QCOMPARE(t.answerer.take(), QStringList());
        QVERIFY(t.board().imPlayer->isVisible());
        QCOMPARE(t.board().shownPicture(), QStringLiteral("Ann"));
    } else {
        QCOMPARE(t.answerer.take(),
                 QStringList{QStringLiteral(
                                 "msg:These pictures are there but cannot be shown:\r\nAnn.jpg: ") +
                             reason});
        QVERIFY(!t.board().imPlayer->isVisible());
    }
    QVERIFY(t.playTurns(15));
    QCOMPARE(t.answerer.take(), QStringList{QStringLiteral("stat:Ann")});
    QVERIFY(isOldPlusOne(fileBytes(QStringLiteral("Ann.DAT")), kTwoRecords, " 190"));
    QCOMPARE(stateOf(QStringLiteral("Ann.jpg")), before);
}

// Two copies of the game record a game at the same moment into a large history: the lock
// makes them take turns, and both records are there.
void TestFaults::twoCopiesSaveAtOnce()
{
    QByteArray big;
    big.reserve(1000000 * 23);
    for (int i = 0; i < 1000000; ++i)
        big += formatGameRecord(kEarlier.addSecs(-60 * i), 100 + i % 200) + "\r\n";
    QVERIFY(putFile(QStringLiteral("Big.DAT"), big));

    const QString problems =
        runTwoCopiesOnCue("--append-on-cue", {QStringLiteral("101"), QStringLiteral("102")});
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    const QByteArray now = fileBytes(QStringLiteral("Big.DAT"));
    QVERIFY(now == big + recordLine(101) + recordLine(102) ||
            now == big + recordLine(102) + recordLine(101));
    QCOMPARE(entries(QStringLiteral(".")), QStringList{QStringLiteral("Big.DAT")});
}

// Two copies opened Add Players on the same roster; each adds a name: both names stay.
void TestFaults::twoCopiesAddPlayers()
{
    QVERIFY(writeRoster({QStringLiteral("Ann")}).isEmpty());
    // Both have read the roster before either saves.
    const QString problems =
        runTwoCopiesOnCue("--add-on-cue", {QStringLiteral("Cal"), QStringLiteral("Dan")});
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    const QStringList roster = readRoster().names;
    QVERIFY2(roster == (QStringList{QStringLiteral("Ann"), QStringLiteral("Cal"),
                                    QStringLiteral("Dan")}) ||
                 roster == (QStringList{QStringLiteral("Ann"), QStringLiteral("Dan"),
                                        QStringLiteral("Cal")}),
             qPrintable(roster.join(QLatin1Char(','))));
    QCOMPARE(entries(QStringLiteral(".")), QStringList{QStringLiteral("PlayerNm.Dat")});
}

// A copy that holds the lock is waited for a few seconds, then the game says so and records
// nothing; once that copy is killed, the lock it left is taken over.
void TestFaults::lockHeldThenLeftByAKilledCopy()
{
    QVERIFY(putFile(QStringLiteral("Ann.DAT"), kTwoRecords));
    QProcess copy;
    copy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--hold-lock"), QStringLiteral("Ann.DAT")});
    QVERIFY(copy.waitForStarted());
    QVERIFY(waitUntilReady(copy));

    QCOMPARE(appendGameRecord(QStringLiteral("Ann"), 190, kEarlier),
             QStringLiteral("The history file Ann.DAT is in use by another copy of the game, "
                            "for more than 5 seconds now; this game was not recorded."));
    QCOMPARE(fileBytes(QStringLiteral("Ann.DAT")), kTwoRecords);

    copy.kill();
    QVERIFY(copy.waitForFinished());
    QVERIFY(QFile::exists(QStringLiteral("Ann.DAT.lock")));
    QCOMPARE(appendGameRecord(QStringLiteral("Ann"), 190, kEarlier), QString());
    QCOMPARE(fileBytes(QStringLiteral("Ann.DAT")), kTwoRecords + recordLine(190));
    QCOMPARE(entries(QStringLiteral(".")), QStringList{QStringLiteral("Ann.DAT")});
}

void TestFaults::lockInTheWay_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("roster");
    for (const bool roster : {false, true}) {
        for (const char* shape : {kFifo, kDevZero, kFolder, kStuckLock, kHugeLock})
            QTest::addRow("%s beside the %s", shape, roster ? "roster" : "history")
                << QString::fromLatin1(shape) << roster;
    }
}

// Something at a lock's name that is no lock is never waited on or read: the game says what it
// is, records nothing (saves no names) and goes on; it stays as it is. An old lock naming
// nobody is taken over however large.
void TestFaults::lockInTheWay()
{
    QFETCH(QString, shape);
    QFETCH(bool, roster);
    enterWork();
    QVERIFY(writeRoster({QStringLiteral("Ann")}).isEmpty());
    putPlayer(QStringLiteral("Ann"));
    const QString file = roster ? QString::fromLatin1(kRosterFileName) : QStringLiteral("Ann.DAT");
    const QString lock = file + QStringLiteral(".lock");
    const QByteArray old = fileBytes(file);
    if (!makeLockInTheWay(lock, shape)) {
        if (shape == QLatin1String(kStuckLock))
            QSKIP("cannot make a file immutable here");
        QFAIL("cannot make the lock");
    }
    const auto thaw = qScopeGuard([&] { setImmutable(lock, false); });
    const QString before = stateOf(lock);
    const QString reason = lockReason(shape);

    Table t({QStringLiteral("Ann")});
    QVERIFY(t.launch());
    t.answerer.take();
    const qint64 readBefore = bytesReadSoFar();
    if (roster) {
        AddPlayersScript add(QStringLiteral("Bob"));
        t.onOther = std::ref(add);
        const Watchdog watchdog("saving the roster", 60);
        t.board().AddaPlayer1Click();
        QVERIFY(add.ran);
        QCOMPARE(add.stillOpen, !reason.isEmpty());
    } else {
        const Watchdog watchdog("recording the game", 60);
        QVERIFY(t.playTurns(15));
    }
    // A lock is never read whole: far less than the huge one's 2 GB, whatever else was read.
    QVERIFY(bytesReadSoFar() - readBefore < qint64(256) << 20);
    const QStringList log = t.answerer.take();
    if (reason.isEmpty()) {
        QCOMPARE(log, roster ? QStringList() : QStringList{QStringLiteral("stat:Ann")});
        if (roster)
            QCOMPARE(fileBytes(file), old + "Bob\r\n");
        else
            QVERIFY(isOldPlusOne(fileBytes(file), old, " 190"));
        QCOMPARE(stateOf(lock), QStringLiteral("gone"));
        return;
    }
    const QString lead =
        QStringLiteral("msg:The %1 %2 cannot be locked: %3 beside it ")
            .arg(roster ? QStringLiteral("player file") : QStringLiteral("history file"), file,
                 lock);
    if (roster)
        QCOMPARE(log, (QStringList{lead + reason + QStringLiteral("; the names were not saved."),
                                   QStringLiteral("ask:") + QString::fromLatin1(kKeepNames)}));
    else
        QCOMPARE(log, QStringList{lead + reason + QStringLiteral("; this game was not recorded.")});
    QCOMPARE(fileBytes(file), old);
    QCOMPARE(stateOf(lock), before);
    if (!roster)
        QCOMPARE(t.board().btnRollDice->text(), QStringLiteral("Game Over!"));
}

void TestFaults::staleSettingsLockInReadOnlyFolder()
{
    if (const QString why = nobodyUnavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(QDir().mkpath(QStringLiteral("config/yomba")));
    const QByteArray settings("[computer]\nspeed=Slow\n");
    QVERIFY(putFile(QStringLiteral("config/yomba/yomba.conf"), settings));
    QVERIFY(putFile(QStringLiteral("config/yomba/yomba.conf.lock"), QByteArray()));
    {
        QFile lock(QStringLiteral("config/yomba/yomba.conf.lock"));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    // The player's own folder and file, the folder made read-only.
    QVERIFY(prepareForNobody(m_cwd->path(), false));
    QVERIFY(::chmod("config", 0755) == 0);
    QVERIFY(::chown("config/yomba", kNobody, kNobody) == 0 && ::chmod("config/yomba", 0555) == 0);
    QVERIFY(::chown("config/yomba/yomba.conf", kNobody, kNobody) == 0);

    runChild("staleSettingsLockInReadOnlyFolder");
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(fileBytes(QStringLiteral("config/yomba/yomba.conf")), settings);
    QCOMPARE(entries(QStringLiteral("config/yomba")),
             (QStringList{QStringLiteral("yomba.conf"), QStringLiteral("yomba.conf.lock")}));
}

// What the run writes to stderr while `run` runs.
static QByteArray stderrOf(const std::function<void()>& run)
{
    QTemporaryFile capture;
    if (!capture.open())
        return "<cannot capture>";
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(capture.handle(), 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    capture.seek(0);
    return capture.readAll();
}

// The settings' folder and the strategy table's cache folder each a symbolic link: followed
// to a folder of the user's own, otherwise refused (the settings last for the run, no table is
// kept), and each refusal named once on stderr.
void TestFaults::gameFolderLinks_data()
{
    QTest::addColumn<QString>("target"); // what the links lead to
    QTest::addColumn<bool>("followed");

    QTest::newRow("own folder") << "own" << true;
    QTest::newRow("another user's folder") << "other" << false;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("nothing") << "nothing" << false;
}

void TestFaults::gameFolderLinks()
{
    QFETCH(QString, target);
    QFETCH(bool, followed);
    if (target == QLatin1String("other") && ::geteuid() != 0)
        QSKIP("needs root to make a folder of another user");
    const QString base = m_cwd->path();
    const QString targets[] = {base + QStringLiteral("/dotfiles/config"),
                               base + QStringLiteral("/dotfiles/cache")};
    for (const QString& t : targets) {
        if (target == QLatin1String("file")) {
            QVERIFY(QDir().mkpath(QFileInfo(t).path()));
            QVERIFY(putFile(t, "[computer]\nspeed=Fast\n"));
        } else if (target != QLatin1String("nothing")) {
            QVERIFY(QDir().mkpath(t));
            QVERIFY(putFile(t + QStringLiteral("/yomba.conf"), "[computer]\nspeed=Fast\n"));
        }
        if (target == QLatin1String("other"))
            QVERIFY(::chown(QFile::encodeName(t).constData(), kNobody, kNobody) == 0);
    }
    QVERIFY(QDir().mkpath(QStringLiteral("config")) && QDir().mkpath(QStringLiteral("cache")));
    const QString configFolder = base + QStringLiteral("/config/yomba");
    const QString cacheFolder = base + QStringLiteral("/cache/yomba");
    QVERIFY(QFile::link(targets[0], configFolder));
    QVERIFY(QFile::link(targets[1], cacheFolder));
    const bool hadCache = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(base + QStringLiteral("/cache")));
    const auto restore = qScopeGuard([&] {
        if (hadCache)
            qputenv("XDG_CACHE_HOME", oldCache);
        else
            qunsetenv("XDG_CACHE_HOME");
    });
    const QString file = configFolder + QStringLiteral("/yomba.conf");

    bool persistent = false;
    ComputerSpeed speed = ComputerSpeed::Normal;
    bool saved = false;
    QStringList caches;
    const QByteArray said = stderrOf([&] {
        for (int round = 0; round < 2; ++round) {
            GameSettings settings(file);
            persistent = settings.persistent();
            speed = settings.computerSpeed();
            settings.setComputerSpeed(ComputerSpeed::Instant);
            saved = settings.save();
            caches << strategyCacheFolder();
        }
    });
    QCOMPARE(persistent, followed);
    QCOMPARE(saved, followed);
    QCOMPARE(speed, followed ? ComputerSpeed::Instant : ComputerSpeed::Normal);
    QCOMPARE(caches, QStringList(2, followed ? cacheFolder : QString()));
    if (followed) {
        QVERIFY(said.isEmpty());
        QCOMPARE(
            fileBytes(targets[0] + QStringLiteral("/yomba.conf")),
            QByteArray("[board]\nshowPreview=true\nsizeStep=0\n\n[computer]\nspeed=Instant\n"));
        return;
    }
    const QList<QByteArray> lines = said.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY2(
        lines[0].startsWith("yomba: " + QFile::encodeName(configFolder) + " is a symbolic link") &&
            lines[0].endsWith(": the settings last for this run only."),
        lines[0].constData());
    QVERIFY2(
        lines[1].startsWith("yomba: " + QFile::encodeName(cacheFolder) + " is a symbolic link") &&
            lines[1].endsWith(": no strategy table is kept there."),
        lines[1].constData());
    if (target == QLatin1String("file"))
        QCOMPARE(fileBytes(targets[0]), QByteArray("[computer]\nspeed=Fast\n"));
}

void TestFaults::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("../evil") << "../evil" << false;
    QTest::newRow("a/b") << "a/b" << false;
    QTest::newRow("..") << ".." << false;
    QTest::newRow(".") << "." << false;
    QTest::newRow("a\\b") << "a\\b" << false;
    QTest::newRow("tab") << "x\ty" << false;
    QTest::newRow("control character") << "\x01" << false;
    QTest::newRow("outside Latin-1") << "Zo\u0107" << false;
    QTest::newRow("10 bytes") << "ABCDEFGHIJ" << true;
    QTest::newRow("11 bytes") << "ABCDEFGHIJK" << true;
    QTest::newRow("CON") << "CON" << true;
    QTest::newRow("blanks") << "   " << true;
}

// Every operation that turns a name into a file name, with the name in its way: nothing
// outside the working folder is created, read or replaced; safe names work as any other.
void TestFaults::hostileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);

    // sandbox/canary.txt, sandbox/evil.DAT, sandbox/evil.jpg, sandbox/work (current), and
    // work/a holding b.DAT and b.jpg: the files a name could reach by escaping.
    const QString sandbox = m_cwd->path();
    const QString work = sandbox + QStringLiteral("/work");
    const QByteArray jpeg = fileBytes(QStringLiteral(":/pictures/die1g.jpg"));
    QVERIFY(jpeg.startsWith("\xFF\xD8"));
    const QByteArray planted("2026/03/01|09:30| 999\r\n");
    QVERIFY(QDir().mkpath(work + QStringLiteral("/a")));
    QVERIFY(putFile(sandbox + QStringLiteral("/canary.txt"), "canary"));
    QVERIFY(putFile(sandbox + QStringLiteral("/evil.DAT"), planted));
    QVERIFY(putFile(sandbox + QStringLiteral("/evil.jpg"), jpeg));
    QVERIFY(putFile(work + QStringLiteral("/a/b.DAT"), planted));
    QVERIFY(putFile(work + QStringLiteral("/a/b.jpg"), jpeg));
    QVERIFY(QDir::setCurrent(work));

    // The name as the roster stores it, and its picture for the safe ones.
    const QString stored = name.left(10);
    const bool latin1 = QString::fromLatin1(name.toLatin1()) == name;
    if (safe)
        QVERIFY(putFile(stored + QStringLiteral(".jpg"), jpeg));

    const auto before = snapshot(sandbox, work);
    FolderWatch watch({sandbox, work + QStringLiteral("/a")});
    QVERIFY(watch.valid());

    // The file functions.
    QCOMPARE(playerAverage(name), QStringLiteral("   0"));
    const QString appendError = appendGameRecord(name, 123, kEarlier);
    QCOMPARE(appendError.isEmpty(), safe);
    QCOMPARE(playerAverage(name), safe ? QStringLiteral(" 123") : QStringLiteral("   0"));
    const HistoryRead read = readHistoryFile(name);
    QCOMPARE(read.lines.size(), safe ? 1 : 0);
    QCOMPARE(read.error.isEmpty(), safe);
    if (safe)
        QCOMPARE(fileBytes(name + QStringLiteral(".DAT")), recordLine(123));

    // The windows, with the name as a player can have it.
    {
        Table t;
        TForm1& board = t.board();
        AddPlayersScript add(name);
        t.onOther = std::ref(add);
        board.AddaPlayer1Click();
        QVERIFY(add.ran);
        QCOMPARE(add.list, safe ? QStringList{name} : QStringList());
        QStringList log = t.answerer.take();
        if (safe) {
            QCOMPARE(log, QStringList());
        } else {
            QCOMPARE(log.size(), 1);
            QVERIFY2(log[0].contains(QStringLiteral("cannot be used as a file name")),
                     qPrintable(log[0]));
        }
        QCOMPARE(readRoster().names, safe ? QStringList{stored} : QStringList());

        if (latin1) {
            // The picture routine and the stat board for the stored name.
            t.gs.playerNames[1] = stored.toLatin1().toStdString();
            t.gs.playerCount = 1;
            t.gs.currentPlayer = 1;
            t.gs.noGameRunning = true;
            board.lblCurrPl->setText(stored);
            board.imPlayerClick();
            // The picture decodes on a worker thread and comes when it is ready.
            QTRY_COMPARE(board.shownPicture(), safe ? stored : QString());
            QTRY_COMPARE(board.imPlayer->isHidden(), !safe);

            board.DisplayStatBoardClick();
            log = t.answerer.take();
            QCOMPARE(log.value(0), QStringLiteral("stat:") + stored);
            const QString games =
                t.windows->statBoard().findChild<QLineEdit*>(QStringLiteral("edGmsPld"))->text();
            if (safe && stored == name) {
                QCOMPARE(log.size(), 1);
                QCOMPARE(games, QStringLiteral("        1"));
            } else {
                QCOMPARE(log.size(), 2);
                QVERIFY2(!log[1].contains(QLatin1String("999")), qPrintable(log[1]));
                QCOMPARE(games, QString());
            }

            // The player selection with this name on the roster: the missing-picture check,
            // the average cell, the first turn.
            if (!safe)
                QVERIFY(writeRoster({name}).isEmpty());
            t.seats = QStringList{stored};
            board.PickforPlay1Click();
            log = t.answerer.take();
            if (safe) {
                QCOMPARE(log, QStringList());
            } else {
                // The name is refused when it is picked, naming the player.
                QString why;
                QVERIFY(!isSafePlayerName(stored, &why));
                QCOMPARE(log, (QStringList{QStringLiteral("msg:Player \"") + stored +
                                               QStringLiteral("\": ") + why +
                                               QStringLiteral("\r\nGames of such a player cannot "
                                                              "be recorded, and no picture is "
                                                              "shown for the player."),
                                           QStringLiteral("msg:The following pictures could not be "
                                                          "located:\r\n") +
                                               stored +
                                               QStringLiteral("\r\nSimply copy a jpeg picture to "
                                                              "the current directory, and name it "
                                                              "the same as the player, like "
                                                              "JANE.jpg.")}));
            }
            QCOMPARE(t.cellText("P1Avg"),
                     safe && stored == name ? QStringLiteral(" 123") : QStringLiteral("   0"));
            QVERIFY(!t.gs.noGameRunning);
            QCOMPARE(board.imPlayer->isHidden(), !safe);
            QVERIFY(t.score(RowOnes));
        }
    }

    const QStringList touched = watch.events(sandbox + QStringLiteral("/work"));
    QVERIFY2(touched.isEmpty(), qPrintable(touched.join(QLatin1Char('\n'))));
    QVERIFY(snapshot(sandbox, work) == before);
    QCOMPARE(fileBytes(sandbox + QStringLiteral("/canary.txt")), QByteArray("canary"));
    QCOMPARE(entries(sandbox),
             (QStringList{QStringLiteral("canary.txt"), QStringLiteral("evil.DAT"),
                          QStringLiteral("evil.jpg"), QStringLiteral("work")}));
    QCOMPARE(entries(work + QStringLiteral("/a")),
             (QStringList{QStringLiteral("b.DAT"), QStringLiteral("b.jpg")}));

    // Inside the working folder only the expected files appear.
    QStringList expected{QStringLiteral("PlayerNm.Dat"), QStringLiteral("a")};
    if (safe)
        expected << name + QStringLiteral(".DAT") << stored + QStringLiteral(".jpg");
    expected.sort();
    QStringList present = entries(work);
    present.sort();
    QCOMPARE(present, expected);
}

// Out of memory where the hint and the review ask for chances to win: the hint gives the best
// play for points, the review says its chances cannot be had, the game goes on to its end, and
// the reason is told once.
void TestFaults::engineOutOfMemoryAtTheHintAndTheReview()
{
    QVERIFY(writeRoster({QStringLiteral("Solo"), QStringLiteral("Ann")}).isEmpty());
    Table t({QStringLiteral("Solo"), QStringLiteral("Ann")});
    Advisor* advisor = t.board().advisor();
    advisor->setStrategyFiles({QStringLiteral(YOMBA_TEST_TABLE), QString()});
    advisor->setChanceSource(
        [](const strategy::SeatsPosition&) -> std::vector<strategy::WinChoice> {
            throw std::bad_alloc();
        });
    advisor->requestStrategy();
    QTRY_VERIFY_WITH_TIMEOUT(advisor->strategy(), 120000);
    QVERIFY(t.launch());
    for (int hint = 0; hint < 2; ++hint) {
        t.board().Hint->trigger();
        QVERIFY(!t.board().lblHint->text().isEmpty());
        QTRY_COMPARE(engineMessages(t.answerer.log), QStringList{kOutOfMemory});
        t.board().btnRollDice->click(); // another position
    }
    QVERIFY(t.playTurns(15));
    QCOMPARE(t.board().btnRollDice->text(), QStringLiteral("Game Over!"));
    QSignalSpy reviewFailed(advisor, &Advisor::lastGameChancesFailed);
    advisor->requestLastGameChances();
    QVERIFY(reviewFailed.wait(60000));
    QTest::qWait(50); // a second message would be on its way
    QCOMPARE(engineMessages(t.answerer.log), QStringList{kOutOfMemory});
}

// Out of memory in the worker that works out the moments for the chances to win: the game of two
// goes on without them, the hint for points, and the reason is told once.
void TestFaults::engineOutOfMemoryInTheMomentsWorker()
{
    QVERIFY(writeRoster({QStringLiteral("Solo"), QStringLiteral("Ann")}).isEmpty());
    Table t({QStringLiteral("Solo"), QStringLiteral("Ann")});
    Advisor* advisor = t.board().advisor();
    advisor->setStrategyFiles({QStringLiteral(YOMBA_TEST_TABLE), QString()});
    advisor->requestStrategy();
    QTRY_VERIFY_WITH_TIMEOUT(advisor->strategy(), 120000);
    {
        // The game of two asks for the moments as it begins: their arrays are megabytes.
        const FailingAllocations noMemory(std::size_t{1} << 20, false);
        QVERIFY(t.launch());
        QTRY_COMPARE_WITH_TIMEOUT(engineMessages(t.answerer.log), QStringList{kOutOfMemory}, 60000);
    }
    QVERIFY(!advisor->futures());
    t.board().Hint->trigger();
    QVERIFY(!t.board().lblHint->text().isEmpty());
    QVERIFY(t.playTurns(15));
    QCOMPARE(t.board().btnRollDice->text(), QStringLiteral("Game Over!"));
    QCOMPARE(engineMessages(t.answerer.log), QStringList{kOutOfMemory});
}

// Out of memory at every step of an Expert and a Casual playing at Instant speed: each plays by
// the rule of thumb instead, the game reaches its end, and the reason is told once.
void TestFaults::engineOutOfMemoryAtAComputerSeat()
{
    QVERIFY(writeRoster({QStringLiteral("Solo")}).isEmpty());
    Table t({QStringLiteral("Computer (Expert)"), QStringLiteral("Computer (Casual)")});
    Advisor* advisor = t.board().advisor();
    advisor->setStrategyFiles({QStringLiteral(YOMBA_TEST_TABLE), QString()});
    advisor->requestStrategy();
    QTRY_VERIFY_WITH_TIMEOUT(advisor->strategy(), 120000);
    t.board().SpeedSlow->trigger(); // nothing played before the allocations fail
    QVERIFY(t.launch());
    QCOMPARE(t.gs.playerNames[1], std::string("PC/Exp"));
    {
        // A turn solver's arrays are tens of kilobytes; the computer plans off the window's
        // thread.
        const FailingAllocations noMemory(std::size_t{20} << 10, false);
        t.board().SpeedInstant->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(t.board().btnRollDice->text(), QStringLiteral("Game Over!"),
                                  60000);
    }
    QCOMPARE(engineMessages(t.answerer.log), QStringList{kOutOfMemory});
}

// A table computed for a cache that cannot be written: the game plays with it and says once
// that it will be worked out again next time, and why.
void TestFaults::tableCacheThatCannotBeWritten()
{
    QVERIFY(writeRoster({QStringLiteral("Solo")}).isEmpty());
    QVERIFY(putFile(QStringLiteral("cache"), "a file where the cache folder would be"));
    const QString cache = QDir::current().absoluteFilePath(QStringLiteral("cache/strategy.table"));
    Table t({QStringLiteral("Solo")});
    Advisor* advisor = t.board().advisor();
    advisor->setStrategyFiles({cache, QString()});
    QVERIFY(t.launch());
    t.answerer.take();
    t.board().Hint->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(advisor->strategy(), 300000);
    const QString said = QStringLiteral("msg:The strategy table could not be saved to ") + cache +
                         QStringLiteral(", so it will be worked out again next time: ");
    QTRY_COMPARE(t.answerer.log.size(), 1);
    const QString told = t.answerer.log[0];
    QVERIFY2(told.startsWith(said), qPrintable(told));
    QVERIFY(!t.board().lblHint->text().isEmpty());
    QVERIFY(t.playTurns(15));
    QCOMPARE(t.answerer.take(), (QStringList{told, QStringLiteral("stat:Solo")}));
}

int main(int argc, char* argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--writer") == 0)
        return runWriter(std::atoi(argv[2]));
    if (argc >= 3 && std::strcmp(argv[1], "--append-on-cue") == 0)
        return runAppendOnCue(std::atoi(argv[2]));
    if (argc >= 3 && std::strcmp(argv[1], "--hold-lock") == 0)
        return runHoldLock(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    installFontSubstitutes();
    if (argc >= 3 && std::strcmp(argv[1], "--add-on-cue") == 0)
        return runAddOnCue(QString::fromLocal8Bit(argv[2]));
    if (argc >= 3 && std::strcmp(argv[1], "--as-nobody") == 0) {
        ChildCases child;
        return QTest::qExec(
            &child, QStringList{QString::fromLocal8Bit(argv[0]), QString::fromLocal8Bit(argv[2])});
    }
    TestFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"
