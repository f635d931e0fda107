#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "strategy/strategy.h"

namespace yomba {

// A strategy table on disk: a header of 32 bytes, little-endian, then the engine's bytes.
//    0  4  "YSTB"
//    4  4  format version
//    8  8  fingerprint of the rules it was computed for
//   16  8  payload size
//   24  8  64-bit FNV-1a of the payload
// FNV-1a rather than CRC-32: the engine has it already and Qt Core offers no CRC-32; on a table
// of 10 MB it takes about 15 ms, once, over the bytes read. It finds damage, not forgery.
constexpr std::uint32_t kStrategyFileVersion = 1;
constexpr int kStrategyFileHeaderBytes = 32;

// A table file's payload, read into memory: nothing of it changes when the file does.
struct StrategyFileView {
    std::shared_ptr<const void> holder; // keeps the bytes
    std::span<const std::byte> payload;
    QString problem; // empty when the payload passed every check
};

// Reads a table of the rules with this fingerprint and payload size. Anything else (no file, not
// a regular file, short, another version, rules or size, a wrong checksum) comes back as a
// problem; the size is checked on the open file before the payload is read.
StrategyFileView loadStrategyFile(const QString& path, std::uint64_t fingerprint,
                                  std::uint64_t payloadSize);

struct StrategyFileRead {
    QByteArray payload;
    QString problem; // empty when the payload passed every check
};

// The same, the payload copied.
StrategyFileRead readStrategyFile(const QString& path, std::uint64_t fingerprint,
                                  std::uint64_t payloadSize);

// Takes a piece of a payload on its way to the file; false when it could not.
using PayloadSink = std::function<bool(QByteArrayView piece)>;

// Writes the payload with its header, by atomic replace, making the folder when missing.
// Returns the system's description of a failure, empty on success.
QString writeStrategyFile(const QString& path, std::uint64_t fingerprint,
                          const QByteArray& payload);

// The table of the rules from a sound file, its values viewed where they were read (no second
// copy), or nothing and the problem.
std::optional<strategy::Strategy> readStrategyTable(const QString& path,
                                                    const strategy::Rules& rules, QString& problem);
// The table written as a file of its rules, streamed from the table without a copy of it; the
// failure as writeStrategyFile() gives it.
QString writeStrategyTable(const QString& path, const strategy::Strategy& table);

// The file name of the table of a rule set: "strategy.table" for the game's own rules.
QString strategyFileName(const QString& rulesName);
// Whether HOME or XDG_CACHE_HOME is set: without either the user has no cache folder.
bool userCacheHomeKnown();
// The user's cache of tables, ~/.cache/yomba (under XDG_CACHE_HOME when set); empty when
// neither HOME nor XDG_CACHE_HOME is set, or when it is a link the game refuses
// (folderLinkAllowed): then no table is kept. Not the application's CacheLocation, which
// would follow the game's long application name.
QString strategyCacheFolder();
// A table that comes with an installation: share/yomba beside the program's bin folder.
QString packagedStrategyFolder();

} // namespace yomba
