// History bytes as a player's file in the current directory, read by playerAverage and
// readHistoryFile; the average must agree with the lines the file reader returns.
#include "check.h"
#include "history.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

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
    // The average worked out apart from the program's tally: a line is a game when its score
    // field (characters 18 to 21, fewer on a short line) reads as a signed number with leading
    // blanks; the mean of the games, summed in long double, truncated toward zero.
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral(" *[-+]?[0-9]+")));
    long double sum = 0;
    long double games = 0;
    for (const QByteArray& line : read.lines) {
        const QByteArray field = line.mid(17, 4);
        if (!number.match(QString::fromLatin1(field)).hasMatch())
            continue;
        int score = 0;
        FUZZ_CHECK(std::sscanf(field.constData(), "%d", &score) == 1);
        games += 1;
        sum += score;
    }
    const long long expected = games == 0 ? 0 : static_cast<long long>(std::trunc(sum / games));
    FUZZ_CHECK(average.trimmed().toLongLong() == expected);
    return 0;
}
