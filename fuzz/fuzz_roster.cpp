// Roster bytes through parseRoster and, written to a file, through readRoster.
#include "check.h"
#include "roster.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace yomba;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QString::fromLatin1(kRosterFileName));
    FUZZ_CHECK(dir.isValid());

    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList names = parseRoster(bytes);

    // One name per line end, plus one for a last line without one.
    FUZZ_CHECK(names.size() <= bytes.count('\r') + bytes.count('\n') + 1);
    for (const QString& name : names) {
        FUZZ_CHECK(name.size() <= 10);
        FUZZ_CHECK(!name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n')));
    }
    FUZZ_CHECK(parseRoster(formatRoster(names)) == names);

    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }
    const RosterRead read = readRoster(path);
    FUZZ_CHECK(read.error.isEmpty());
    FUZZ_CHECK(read.names == names);
    return 0;
}
