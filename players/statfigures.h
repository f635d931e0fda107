#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

namespace yomba {

// The field texts of the stat board, computed from the lines of a history file
// (already converted by readHistoryLine).
struct StatTexts {
    bool hasEntries = false;
    QString thisGame, avgBefore, avgNow, scoreNeeded, lastTen, last30Days;
    QString rank, games, percentile, highGame, highDate, lowGame, lowDate;
    int verdict = 0; // after a game: -1 average fell ("Awww.wav"), 1 rose ("Clap.wav"), 0 equal
};

StatTexts computeStatFigures(const QList<QByteArray>& lines, const QDateTime& now,
                             bool noGameRunning, const QLocale& locale = QLocale());

} // namespace yomba
