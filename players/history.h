#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

#include "linereader.h"

namespace yomba {

// "<name>.DAT" in the current directory.
QString historyFileName(const QString& player);

// Whether a line is a record of the older month-first layout: "mm/dd/yyyy" in characters 1-10,
// with digits where the digits belong.
bool isMonthFirstRecord(QByteArrayView line);

// A line in the current layout: a month-first record becomes year-first (and keeps at most 22
// characters); every other line is returned unchanged.
QByteArray readHistoryLine(const QByteArray& line);

// "yyyy/mm/dd|hh:mm|" + total right-aligned in 4 characters, cut to 4.
QByteArray formatGameRecord(const QDateTime& when, std::int32_t total);

// Characters 18-21 of a line read as a signed integer with leading blanks allowed.
bool readScoreField(QByteArrayView line, int* score);

struct HistoryRead {
    QList<QByteArray> lines; // as in the file, without line ends, converted to the current layout
    bool opened = false;     // false: missing, cannot be opened or refused (reads as no games)
    QString error;           // reading failed after opening, or the name cannot be a file name
};
// The whole file in memory, line by line; the game itself reads histories through
// scanHistoryFile, whose memory does not grow with the file.
HistoryRead readHistoryFile(const QString& player);

struct HistoryScan {
    bool opened = false;
    QString error;   // reading failed after opening, or the name cannot be a file name
    QString refusal; // the file is no regular file or too large: it reads as no games, unread
};
// Calls f for every line of the player's history, in file order and in the current layout,
// in bounded memory: f sees the first bytes of each line, all of a line of up to 22
// characters (more than the date and the score need).
HistoryScan scanHistoryFile(const QString& player, const std::function<void(QByteArrayView)>& f);

// The first half of scanHistoryFile, for a read on another thread: the scan as it stands once
// the file is opened, and *fd the open file (the caller closes it), -1 when not opened.
HistoryScan openHistoryFile(const QString& player, int* fd);
// The second half: the lines of the open history in, to f, as scanHistoryFile gives them; a
// read error goes into result->error. Stops early, with no error, once stop() says so.
void scanHistoryLines(QIODevice& in, const QString& fileName,
                      const std::function<void(QByteArrayView)>& f, HistoryScan* result,
                      const std::function<bool()>& stop = {});

struct HistoryCopy {
    bool ok = true;
    QString readError; // set when reading failed; !ok without it: write() refused a chunk
};
// The lines of a history file from in, each in the current layout and followed by CR LF,
// handed to write() in chunks of about bufferBytes: a month-first record is converted,
// every other line kept byte for byte. Stops at the first chunk write() refuses.
HistoryCopy copyHistoryLines(QIODevice& in, const std::function<bool(QByteArrayView)>& write,
                             qsizetype bufferBytes = LineReader::kDefaultBuffer);

// Appends one record, rewriting the file atomically under its lock. Returns the error text
// shown to the user (empty on success); on any failure the file keeps its earlier content.
QString appendGameRecord(const QString& player, std::int32_t total, const QDateTime& now);

// The average of the games of a history: a line whose score field holds no number is no game,
// as on the stat board.
struct AverageTally {
    qint64 games = 0;
    qint64 sum = 0;
    void add(QByteArrayView line);
    // Exactly 4 characters, right-aligned, truncated toward zero; "   0" for no games.
    QString text() const;
};

// Average of a player's scores as exactly 4 characters, right-aligned ("   0" for none, and
// for a file that cannot be read). A file that is no regular file or too large also gives
// "   0", and *refusal (if given) a message naming it; otherwise *refusal is emptied.
QString playerAverage(const QString& player, QString* refusal = nullptr);

} // namespace yomba
