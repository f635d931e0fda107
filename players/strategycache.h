#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace yomba {

// A strategy table on disk: a header of 32 bytes, little-endian, then the engine's bytes.
//    0  4  "YSTB"
//    4  4  format version
//    8  8  fingerprint of the rules it was computed for
//   16  8  payload size
//   24  8  64-bit FNV-1a of the payload
// FNV-1a rather than CRC-32: the engine has it already, Qt Core offers no CRC-32, and on a table
// of 10 MB it costs about 10 ms beside the engine's own reading. It finds damage, not forgery.
constexpr std::uint32_t kStrategyFileVersion = 1;

struct StrategyFileRead {
    QByteArray payload;
    QString problem; // empty when the payload passed every check
};

// Reads a table of the rules with this fingerprint. Anything else (no file, not a regular file,
// short, another version or rules, a wrong checksum) comes back as a problem.
StrategyFileRead readStrategyFile(const QString& path, std::uint64_t fingerprint);

// Writes the payload with its header, by atomic replace, making the folder when missing.
// Returns the system's description of a failure, empty on success.
QString writeStrategyFile(const QString& path, std::uint64_t fingerprint,
                          const QByteArray& payload);

// The file name of the table of a rule set: "strategy.table" for the game's own rules.
QString strategyFileName(const QString& rulesName);
// The user's cache of tables, ~/.cache/yomba (under XDG_CACHE_HOME when set). Not the
// application's CacheLocation, which would follow the game's long application name.
QString strategyCacheFolder();
// A table that comes with an installation: share/yomba beside the program's bin folder.
QString packagedStrategyFolder();

} // namespace yomba
