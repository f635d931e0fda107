#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>

namespace yomba {

// "<name>.DAT" in the current directory.
QString historyFileName(const QString& player);

// A line in the current layout; a month-first line (third character "/") is converted.
QByteArray readHistoryLine(const QByteArray& line);

// "yyyy/mm/dd|hh:mm|" + total right-aligned in 4 characters, cut to 4.
QByteArray formatGameRecord(const QDateTime& when, std::int32_t total);

// Characters 18-21 of a line read as a signed integer with leading blanks allowed.
bool readScoreField(const QByteArray& line, int* score);

struct HistoryRead {
    QList<QByteArray> lines; // as in the file, without line ends, converted to the current layout
    bool opened = false;     // false: missing or cannot be opened (reads as no games)
    QString error;           // reading failed after opening, or the name cannot be a file name
};
HistoryRead readHistoryFile(const QString& player);

// Appends one record, rewriting the file atomically. Returns the error text shown to the
// user (empty on success); on any failure the file keeps its earlier content.
QString appendGameRecord(const QString& player, std::int32_t total, const QDateTime& now);

// Average of a player's scores as exactly 4 characters, right-aligned ("   0" for none, and
// for a file that cannot be read).
QString playerAverage(const QString& player);

} // namespace yomba
