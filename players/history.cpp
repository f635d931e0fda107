#include "history.h"

#include "filenames.h"
#include "savefile.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace yomba {

namespace {

// Calls f for every line of bytes: split at LF, one trailing CR removed, nothing after a final
// line end. The line shares the buffer's data, so bytes must outlive each call.
template <typename F> void forEachLine(const QByteArray& bytes, F f)
{
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        const char* lf = static_cast<const char*>(std::memchr(data + start, '\n', size - start));
        const qsizetype end = lf ? lf - data : size;
        qsizetype len = end - start;
        if (lf && len > 0 && data[end - 1] == '\r')
            --len;
        f(QByteArray::fromRawData(data + start, len));
        start = end + 1;
    }
}

struct FileBytes {
    bool opened = false;
    QByteArray bytes;
    QString error;     // opened, but reading failed
    QString openError; // the system's reason when the file could not be opened
};

FileBytes readWholeFile(const QString& fileName)
{
    FileBytes result;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result.openError = file.errorString();
        return result;
    }
    result.opened = true;
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("Could not read the history file %1: %2")
                           .arg(fileName, file.errorString());
        result.bytes.clear();
    }
    return result;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QString historyFileName(const QString& player)
{
    return player + QLatin1String(".DAT");
}

QByteArray readHistoryLine(const QByteArray& line)
{
    if (line.size() < 3 || line.at(2) != '/')
        return line;
    return line.mid(6, 4) + '/' + line.left(5) + line.mid(10, 12);
}

QByteArray formatGameRecord(const QDateTime& when, std::int32_t total)
{
    const QDate d = when.date();
    const QTime t = when.time();
    const QString score = QString::asprintf("%4d", int(total)).left(4);
    return (QString::asprintf("%04d/%02d/%02d|%02d:%02d|", d.year(), d.month(), d.day(), t.hour(),
                              t.minute()) +
            score)
        .toLatin1();
}

// Blanks, then an optional sign, then at least one digit and nothing else: "  -5" is -5,
// "+7" is 7; "+", "-", "    ", "24 " and "2x" are not numbers.
bool readScoreField(const QByteArray& line, int* score)
{
    if (line.size() < 18)
        return false;
    const qsizetype end = qMin<qsizetype>(line.size(), 21);
    qsizetype i = 17;
    while (i < end && line.at(i) == ' ')
        ++i;
    bool negative = false;
    if (i < end && (line.at(i) == '-' || line.at(i) == '+')) {
        negative = line.at(i) == '-';
        ++i;
    }
    if (i == end)
        return false;
    int value = 0;
    for (; i < end; ++i) {
        if (!isDigit(line.at(i)))
            return false;
        value = value * 10 + (line.at(i) - '0');
    }
    if (score)
        *score = negative ? -value : value;
    return true;
}

HistoryRead readHistoryFile(const QString& player)
{
    HistoryRead result;
    QString why;
    if (!isSafePlayerName(player, &why)) {
        result.error = why;
        return result;
    }
    const FileBytes file = readWholeFile(historyFileName(player));
    result.opened = file.opened;
    result.error = file.error;
    forEachLine(file.bytes, [&](const QByteArray& line) {
        // Deep copy: the lines outlive the file buffer they point into.
        const QByteArray converted = readHistoryLine(line);
        result.lines.append(QByteArray(converted.constData(), converted.size()));
    });
    return result;
}

QString appendGameRecord(const QString& player, std::int32_t total, const QDateTime& now)
{
    QString why;
    if (!isSafePlayerName(player, &why))
        return why + QStringLiteral(" This game was not recorded.");

    const QString fileName = historyFileName(player);
    const FileBytes old = readWholeFile(fileName);
    if (!old.error.isEmpty())
        return old.error + QStringLiteral(". This game was not recorded.");
    // Something there that cannot be opened (a directory, no read permission) must survive.
    if (!old.opened && QFileInfo::exists(fileName))
        return QStringLiteral("Could not open the history file %1: %2. This game was not recorded.")
            .arg(fileName, old.openError);

    QByteArray bytes;
    bytes.reserve(old.bytes.size() + old.bytes.size() / 20 + 32);
    forEachLine(old.bytes, [&](const QByteArray& line) {
        bytes += readHistoryLine(line);
        bytes += "\r\n";
    });
    bytes += formatGameRecord(now, total);
    bytes += "\r\n";

    // commit() does not see an error in flushing its own buffer (a full disk) and would put
    // the short file in place: flush first and check.
    const QString error = replaceFile(fileName, bytes);
    if (!error.isEmpty())
        return QStringLiteral("Could not write the history file %1: %2. This game was not "
                              "recorded.")
            .arg(fileName, error);
    return QString();
}

QString playerAverage(const QString& player)
{
    const QString zero = QStringLiteral("   0");
    if (!isSafePlayerName(player))
        return zero;
    const FileBytes file = readWholeFile(historyFileName(player));
    if (!file.opened || !file.error.isEmpty())
        return zero;
    // An empty line is no game; a score that is not a number is a game worth 0.
    qint64 games = 0;
    qint64 sum = 0;
    forEachLine(file.bytes, [&](const QByteArray& line) {
        if (line.isEmpty())
            return;
        ++games;
        int score = 0;
        if (readScoreField(readHistoryLine(line), &score))
            sum += score;
    });
    if (games == 0)
        return zero;
    return QString::asprintf("%4lld", static_cast<long long>(sum / games)).left(4);
}

} // namespace yomba
