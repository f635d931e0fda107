/*
 * Reads a player's games from a text file of one line per game, and adds new ones to it. Reading
 * goes through openHistoryFile, which checks the name and the file, then a LineReader whose pieces
 * are turned year-first and handed to a callback. Adding a game rewrites the file under its lock:
 * the old lines go into a replacement, the new record follows and commit() comes last, so a
 * failure on the way leaves the old file in place. Callers must check the error text as well as
 * opened, since a read can fail after some lines were delivered.
 */
#include "history.h"

#include "filelock.h"
#include "filenames.h"
#include "regularfile.h"
#include "savefile.h"

#include <QFile>

namespace yomba {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A month-first record turned year-first: characters 7-10, "/", 1-5, then 11-22.
QByteArray toCurrentLayout(QByteArrayView line)
{
    // Needs the 10 characters isMonthFirstRecord has checked. "03/15/1999|12:30| 250" becomes
    // "1999/03/15|12:30| 250"; at most 12 characters follow the date, so the result never exceeds
    // 22.
    QByteArray out;
    out.reserve(22);
    out.append(line.sliced(6, 4)).append('/').append(line.first(5));
    out.append(line.sliced(10, qMin<qsizetype>(12, line.size() - 10)));
    return out;
}

QString readError(const QString& fileName, const QString& reason)
{
    return QStringLiteral("Could not read the history file %1: %2").arg(fileName, reason);
}

// Opens the player's history for reading into *file; false, with *result saying why, when
// there is nothing to read.
bool openHistory(const QString& player, QFile* file, HistoryScan* result)
{
    int fd = -1;
    *result = openHistoryFile(player, &fd);
    if (!result->opened)
        return false;
    file->setFileName(historyFileName(player));
    if (!openOnDescriptor(*file, fd)) {
        result->opened = false;
        return false;
    }
    return true;
}

} // namespace

QString historyFileName(const QString& player)
{
    return player + QLatin1String(".DAT");
}

bool isMonthFirstRecord(QByteArrayView line)
{
    // The size test comes first so that at() stays in range. Only the form counts: "99/99/1999"
    // passes too. A year-first line has a digit in third place and fails, so a converted line is
    // never converted again.
    if (line.size() < 10 || line.at(2) != '/' || line.at(5) != '/')
        return false;
    for (const int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!isDigit(line.at(i)))
            return false;
    }
    return true;
}

QByteArray readHistoryLine(const QByteArray& line)
{
    return isMonthFirstRecord(line) ? toCurrentLayout(line) : line;
}

QByteArray formatGameRecord(const QDateTime& when, std::int32_t total)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // The date and time take 17 characters, which puts the score at indices 17-20, where
    // readScoreField looks for it. -5 gives "  -5".
    const QString score = QString::asprintf("%4d", int(total)).left(4);
    return (QString::asprintf("%04d/%02d/%02d|%02d:%02d|", d.year(), d.month(), d.day(), t.hour(),
                              t.minute()) +
            score)
        .toLatin1();
}

// Blanks, then an optional sign, then at least one digit and nothing else: "  -5" is -5,
// "+7" is 7; "+", "-", "    ", "24 " and "2x" are not numbers.
bool readScoreField(QByteArrayView line, int* score)
{
    if (line.size() < 18)
        return false;
    // The field is indices 17-20, or what the line has of them; anything after it is ignored.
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
    // Four characters hold at most 9999, or -999 with a sign, so this cannot overflow. The chart's
    // bins rely on that range.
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
    QFile file;
    HistoryScan opened;
    if (!openHistory(player, &file, &opened)) {
        result.error = opened.error;
        return result;
    }
    result.opened = true;
    LineReader reader(file);
    LineReader::Piece piece;
    // A long line arrives in several pieces, so they are gathered here until the last one.
    QByteArray line;
    while (reader.next(&piece)) {
        line.append(piece.bytes);
        if (piece.last) {
            result.lines.append(readHistoryLine(line));
            line.clear();
        }
    }
    if (reader.failed()) {
        result.error = readError(file.fileName(), reader.errorString());
        // The lines before the fault are dropped, so that part of a history is not taken for all
        // of it.
        result.lines.clear();
    }
    return result;
}

HistoryScan openHistoryFile(const QString& player, int* fd)
{
    *fd = -1;
    HistoryScan result;
    QString why;
    // The name is checked before a path is made of it. A bad name goes into error and a refused
    // file into refusal; any other failure to open leaves both empty.
    if (!isSafePlayerName(player, &why)) {
        result.error = why;
        return result;
    }
    const QString fileName = historyFileName(player);
    const FileOpen opened = openRegularFile(fileName, kHistoryMaxBytes, fd);
    if (opened.status == FileOpen::Refused)
        result.refusal = readError(fileName, opened.reason);
    result.opened = opened.status == FileOpen::Opened;
    return result;
}

void scanHistoryLines(QIODevice& in, const QString& fileName,
                      const std::function<void(QByteArrayView)>& f, HistoryScan* result,
                      const std::function<bool()>& stop)
{
    LineReader reader(in);
    LineReader::Piece piece;
    // Counts line starts, and only while stop is given, because the increment stands behind both
    // of the tests below.
    qint64 lines = 0;
    while (reader.next(&piece)) {
        // Asked every few thousand lines, and at every further piece of a long line, so that a
        // stop costs the reading nothing and comes soon.
        if (stop && (!piece.first || ++lines % 4096 == 0) && stop())
            return;
        if (!piece.first)
            continue;
        // A converted line is a temporary that is gone once f returns, so f must copy whatever it
        // keeps.
        if (isMonthFirstRecord(piece.bytes))
            f(toCurrentLayout(piece.bytes));
        else
            f(piece.bytes);
    }
    // By now f has had every line before the fault; the caller decides whether those still count.
    if (reader.failed())
        result->error = readError(fileName, reader.errorString());
}

HistoryScan scanHistoryFile(const QString& player, const std::function<void(QByteArrayView)>& f)
{
    QFile file;
    HistoryScan result;
    if (!openHistory(player, &file, &result))
        return result;
    scanHistoryLines(file, file.fileName(), f, &result);
    return result;
}

HistoryCopy copyHistoryLines(QIODevice& in, const std::function<bool(QByteArrayView)>& write,
                             qsizetype bufferBytes)
{
    LineReader reader(in, bufferBytes);
    QByteArray chunk;
    bool converted = false; // the line under way was a month-first record, written converted
    LineReader::Piece piece;
    while (reader.next(&piece)) {
        if (piece.first) {
            converted = isMonthFirstRecord(piece.bytes);
            if (converted)
                chunk += toCurrentLayout(piece.bytes);
        }
        // Later pieces of a converted line are dropped: its 22 characters were written with the
        // first piece.
        if (!converted)
            chunk += piece.bytes;
        // The last line gets its line end even if the file had none, so an appended record starts
        // on a line of its own.
        if (piece.last)
            chunk += "\r\n";
        // Tested after each piece rather than each line, so a very long line goes out in parts
        // instead of filling memory.
        if (chunk.size() >= bufferBytes) {
            if (!write(chunk))
                return {false, QString()};
            // Unlike clear(), this keeps the allocated memory for the next chunk.
            chunk.resize(0);
        }
    }
    // Comes before the last write, so that nothing more is written after a failed read.
    if (reader.failed())
        return {false, reader.errorString()};
    if (!chunk.isEmpty() && !write(chunk))
        return {false, QString()};
    return {};
}

QString appendGameRecord(const QString& player, std::int32_t total, const QDateTime& now)
{
    QString why;
    if (!isSafePlayerName(player, &why))
        return why + QStringLiteral(" This game was not recorded.");

    const QString fileName = historyFileName(player);
    const QString notRecorded = QStringLiteral(". This game was not recorded.");
    // Held until the function returns, so it covers the reading, the copying and the commit.
    FileLock lock(fileName);
    if (!lock.acquire())
        return lock.failure(QStringLiteral("history file")) +
               QStringLiteral("; this game was not recorded.");
    // Checked before reading, so that a link is never read for a rewrite either.
    if (const QString refusal = linkRefusal(fileName); !refusal.isEmpty())
        return QStringLiteral("Could not write the history file %1: %2").arg(fileName, refusal) +
               notRecorded;

    // Something there that cannot be opened or is no regular file must survive.
    QFile in(fileName);
    const FileOpen opened = openRegularFile(in, kHistoryMaxBytes);
    // A status that is neither of these nor Opened goes on without copying, and the new file then
    // holds just this game.
    if (opened.status == FileOpen::Failed || opened.status == FileOpen::Refused)
        return QStringLiteral("Could not open the history file %1: %2")
                   .arg(fileName, opened.reason) +
               notRecorded;

    FileReplacement out(fileName);
    auto writeError = [&] {
        return QStringLiteral("Could not write the history file %1: %2")
                   .arg(fileName, out.error()) +
               notRecorded;
    };
    if (!out.open())
        return writeError();
    if (opened.status == FileOpen::Opened) {
        const HistoryCopy copy =
            copyHistoryLines(in, [&out](QByteArrayView chunk) { return out.write(chunk); });
        // Tested before ok, which is false after a failed read as well; the other order would
        // report a read fault as a write fault.
        if (!copy.readError.isEmpty())
            return readError(fileName, copy.readError) + notRecorded;
        if (!copy.ok)
            return writeError();
    }
    // The || keeps commit() from running after a failed write.
    if (!out.write(formatGameRecord(now, total) + "\r\n") || !out.commit())
        return writeError();
    return QString();
}

void AverageTally::add(QByteArrayView line)
{
    int score = 0;
    if (!readScoreField(line, &score))
        return;
    ++games;
    sum += score;
}

QString AverageTally::text() const
{
    if (games == 0)
        return QStringLiteral("   0");
    // Integer division drops the fraction: -7 over 2 games gives "  -3". Scores lie in -999 to
    // 9999, and so does their average, so left(4) cuts nothing.
    return QString::asprintf("%4lld", static_cast<long long>(sum / games)).left(4);
}

QString playerAverage(const QString& player, QString* refusal)
{
    AverageTally tally;
    const HistoryScan scan =
        scanHistoryFile(player, [&tally](QByteArrayView line) { tally.add(line); });
    if (refusal)
        *refusal = scan.refusal;
    // After a read error the tally covers only part of the games, so it is not shown.
    if (!scan.opened || !scan.error.isEmpty())
        return QStringLiteral("   0");
    return tally.text();
}

} // namespace yomba
