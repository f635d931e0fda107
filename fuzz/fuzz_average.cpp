// History bytes as a player's file in the current directory, read by playerAverage and
// readHistoryFile; the average must agree with the lines the file reader returns.
#include "check.h"
#include "history.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace yomba;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString player = QStringLiteral("Fuzz");
    static QTemporaryDir dir;
    static const bool inDir = dir.isValid() && QDir::setCurrent(dir.path());
    FUZZ_CHECK(inDir);

    {
        QFile file(historyFileName(player));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }

    const QString average = playerAverage(player);
    static const QRegularExpression shape(QStringLiteral("^ *-?[0-9]+$"));
    FUZZ_CHECK(average.size() == 4 && shape.match(average).hasMatch());

    const HistoryRead read = readHistoryFile(player);
    FUZZ_CHECK(read.opened && read.error.isEmpty());
    qint64 games = 0;
    qint64 sum = 0;
    // A line whose score field holds no number is no game.
    for (const QByteArray& line : read.lines) {
        int score = 0;
        if (!readScoreField(line, &score))
            continue;
        ++games;
        sum += score;
    }
    FUZZ_CHECK(average.trimmed().toLongLong() == (games == 0 ? 0 : sum / games));
    return 0;
}
