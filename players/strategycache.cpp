#include "strategycache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ownfolder.h"
#include "regularfile.h"
#include "savefile.h"
#include "strategy/fnv.h"

namespace yomba {

namespace {

constexpr char kMagic[4] = {'Y', 'S', 'T', 'B'};
constexpr int kHeaderBytes = kStrategyFileHeaderBytes;

void putNumber(QByteArray& out, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::uint64_t number(std::span<const std::byte> in, std::size_t at, int bytes)
{
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint64_t>(in[at + i]) << (8 * i);
    return v;
}

std::uint64_t checksum(std::span<const std::byte> bytes)
{
    strategy::Fnv1a h;
    h.add(bytes.data(), bytes.size());
    return h.value();
}

StrategyFileView refused(const QString& why)
{
    StrategyFileView view;
    view.problem = why;
    return view;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The whole file of `bytes` bytes read into memory. Not mapped: a mapped file that another
// program shortens or rewrites in place would kill the game at its next read (SIGBUS), or
// change the values under it after they were checked.
bool holdFile(int fd, std::size_t bytes, StrategyFileView& view)
{
    auto copy = std::make_shared<std::vector<std::byte>>(bytes);
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t got = ::pread(fd, copy->data() + done, bytes - done, off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += std::size_t(got);
    }
    view.payload = std::span<const std::byte>(*copy);
    view.holder = std::move(copy);
    return true;
}

} // namespace

StrategyFileView loadStrategyFile(const QString& path, std::uint64_t fingerprint,
                                  std::uint64_t payloadSize)
{
    // Opened without blocking and decided on the handle: a pipe or a device would block the
    // read or never end, and nothing can be swapped in between.
    int fd = -1;
    const FileOpen open = openRegularFile(path, std::numeric_limits<qint64>::max(), &fd);
    if (open.status == FileOpen::Missing)
        return refused(QStringLiteral("no such file"));
    if (open.status == FileOpen::Refused)
        return refused(QStringLiteral("not a regular file"));
    if (open.status != FileOpen::Opened)
        return refused(open.reason);
    const std::unique_ptr<int, void (*)(int*)> closer(&fd, [](int* f) { ::close(*f); });

    std::array<std::byte, kHeaderBytes> header{};
    if (::pread(fd, header.data(), header.size(), 0) != kHeaderBytes)
        return refused(QStringLiteral("too short for a strategy table"));
    if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0)
        return refused(QStringLiteral("not a strategy table"));
    if (const std::uint64_t version = number(header, 4, 4); version != kStrategyFileVersion)
        return refused(
            QStringLiteral("format version %1, not %2").arg(version).arg(kStrategyFileVersion));
    if (number(header, 8, 8) != fingerprint)
        return refused(QStringLiteral("computed for other rules"));
    // A table has one size for its rules: anything else is refused before a byte is held.
    const std::uint64_t size = number(header, 16, 8);
    if (size != payloadSize)
        return refused(QStringLiteral("the header gives %1 bytes, a table of these rules has %2")
                           .arg(size)
                           .arg(payloadSize));
    // The size of the file as opened, so that a file grown or shortened since is not taken.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return refused(systemError());
    if (size != static_cast<std::uint64_t>(st.st_size - kHeaderBytes))
        return refused(QStringLiteral("truncated or extended: the header gives %1 bytes, the file "
                                      "holds %2")
                           .arg(size)
                           .arg(st.st_size - kHeaderBytes));
    StrategyFileView view;
    if (!holdFile(fd, static_cast<std::size_t>(st.st_size), view))
        return refused(QStringLiteral("could not read the whole file"));
    view.payload = view.payload.subspan(kHeaderBytes);
    if (checksum(view.payload) != number(header, 24, 8))
        return refused(QStringLiteral("damaged: the checksum does not match"));
    // Changed while it was checked: what is held is not what the checksum vouched for.
    struct stat after {};
    if (::fstat(fd, &after) != 0 || after.st_size != st.st_size ||
        after.st_mtim.tv_sec != st.st_mtim.tv_sec || after.st_mtim.tv_nsec != st.st_mtim.tv_nsec)
        return refused(QStringLiteral("changed while it was read"));
    return view;
}

StrategyFileRead readStrategyFile(const QString& path, std::uint64_t fingerprint,
                                  std::uint64_t payloadSize)
{
    const StrategyFileView view = loadStrategyFile(path, fingerprint, payloadSize);
    if (!view.problem.isEmpty())
        return {QByteArray(), view.problem};
    return {QByteArray(reinterpret_cast<const char*>(view.payload.data()),
                       static_cast<qsizetype>(view.payload.size())),
            QString()};
}

namespace {

// Writes the header and the payload that write(sink) hands out twice, once for the checksum and
// once into the file, so that no copy of the payload is held.
QString writeStreamed(const QString& path, std::uint64_t fingerprint,
                      const std::function<bool(const PayloadSink&)>& write)
{
    strategy::Fnv1a h;
    std::uint64_t size = 0;
    write([&](QByteArrayView piece) {
        h.add(piece.data(), static_cast<std::size_t>(piece.size()));
        size += static_cast<std::uint64_t>(piece.size());
        return true;
    });
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the folder %1").arg(folder);
    QByteArray header(kMagic, sizeof kMagic);
    putNumber(header, kStrategyFileVersion, 4);
    putNumber(header, fingerprint, 8);
    putNumber(header, size, 8);
    putNumber(header, h.value(), 8);
    FileReplacement file(path);
    if (file.open() && file.write(header) &&
        write([&](QByteArrayView piece) { return file.write(piece); }))
        file.commit();
    return file.error();
}

} // namespace

QString writeStrategyFile(const QString& path, std::uint64_t fingerprint, const QByteArray& payload)
{
    return writeStreamed(path, fingerprint,
                         [&](const PayloadSink& sink) { return sink(QByteArrayView(payload)); });
}

std::optional<strategy::Strategy> readStrategyTable(const QString& path,
                                                    const strategy::Rules& rules, QString& problem)
{
    StrategyFileView view =
        loadStrategyFile(path, rules.fingerprint(), strategy::Strategy::byteSize(rules));
    if (!view.problem.isEmpty()) {
        problem = view.problem;
        return std::nullopt;
    }
    std::string why;
    auto table = strategy::Strategy::viewBytes(rules, view.payload, std::move(view.holder), &why);
    if (!table)
        problem = QString::fromStdString(why);
    return table;
}

QString writeStrategyTable(const QString& path, const strategy::Strategy& table)
{
    return writeStreamed(path, table.fingerprint(), [&](const PayloadSink& sink) {
        return table.writeBytes([&](std::span<const std::byte> piece) {
            return sink(QByteArrayView(reinterpret_cast<const char*>(piece.data()),
                                       static_cast<qsizetype>(piece.size())));
        });
    });
}

QString strategyFileName(const QString& rulesName)
{
    if (rulesName == QLatin1String("yomba"))
        return QStringLiteral("strategy.table");
    return QStringLiteral("strategy-%1.table").arg(rulesName);
}

bool userCacheHomeKnown()
{
    return !qEnvironmentVariableIsEmpty("XDG_CACHE_HOME") || !qEnvironmentVariableIsEmpty("HOME");
}

QString strategyCacheFolder()
{
    // Without either there is no cache of the user's: never one at the root of the system.
    if (!userCacheHomeKnown())
        return QString();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/yomba");
    if (!folderLinkAllowed(folder, QStringLiteral("no strategy table is kept there")))
        return QString();
    return folder;
}

QString packagedStrategyFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/yomba"));
}

} // namespace yomba
