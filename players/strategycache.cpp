#include "strategycache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <functional>
#include <span>

#include "savefile.h"
#include "strategy/fnv.h"

namespace yomba {

namespace {

constexpr char kMagic[4] = {'Y', 'S', 'T', 'B'};
constexpr int kHeaderBytes = 32;

void putNumber(QByteArray& out, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::uint64_t number(const QByteArray& in, int at, int bytes)
{
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

std::uint64_t checksum(const QByteArray& bytes)
{
    strategy::Fnv1a h;
    h.add(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return h.value();
}

StrategyFileRead refused(const QString& why)
{
    return {QByteArray(), why};
}

} // namespace

StrategyFileRead readStrategyFile(const QString& path, std::uint64_t fingerprint,
                                  std::uint64_t payloadSize)
{
    const QFileInfo info(path);
    if (!info.exists())
        return refused(QStringLiteral("no such file"));
    // A pipe or a device would block the read or never end.
    if (!info.isFile())
        return refused(QStringLiteral("not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(file.errorString());
    const QByteArray header = file.read(kHeaderBytes);
    if (header.size() < kHeaderBytes)
        return refused(QStringLiteral("too short for a strategy table"));
    if (!header.startsWith(QByteArray(kMagic, sizeof kMagic)))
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
    if (size != static_cast<std::uint64_t>(file.size() - kHeaderBytes))
        return refused(QStringLiteral("truncated or extended: the header gives %1 bytes, the file "
                                      "holds %2")
                           .arg(size)
                           .arg(file.size() - kHeaderBytes));
    StrategyFileRead read;
    read.payload = file.read(static_cast<qint64>(size));
    if (static_cast<std::uint64_t>(read.payload.size()) != size)
        return refused(QStringLiteral("could not read the whole file"));
    if (checksum(read.payload) != number(header, 24, 8))
        return refused(QStringLiteral("damaged: the checksum does not match"));
    return read;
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
    const StrategyFileRead read =
        readStrategyFile(path, rules.fingerprint(), strategy::Strategy::byteSize(rules));
    if (!read.problem.isEmpty()) {
        problem = read.problem;
        return std::nullopt;
    }
    std::string why;
    auto table = strategy::Strategy::fromBytes(
        rules, std::as_bytes(std::span(read.payload.constData(), read.payload.size())), &why);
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

QString strategyCacheFolder()
{
    // Without either there is no cache of the user's: never one at the root of the system.
    if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME") && qEnvironmentVariableIsEmpty("HOME"))
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/yomba");
}

QString packagedStrategyFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/yomba"));
}

} // namespace yomba
