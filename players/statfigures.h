#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <vector>

namespace yomba {

// The field texts of the stat board, computed from the lines of a history file
// (already converted by readHistoryLine).
struct StatTexts {
    bool hasEntries = false;
    QString thisGame, avgBefore, avgNow, scoreNeeded, lastTen, last30Days;
    QString rank, games, percentile, highGame, highDate, lowGame, lowDate;
    int verdict = 0; // after a game: -1 average fell ("Awww.wav"), 1 rose ("Clap.wav"), 0 equal
};

// The figures gathered line by line, in memory that does not grow with the history: running
// sums, the last ten entries, the extremes and a count of the games of each score.
class StatFigures {
public:
    explicit StatFigures(const QDateTime& now);

    // The next line of the history, in the current layout; its first 21 characters are all
    // that counts.
    void add(QByteArrayView line);
    // afterGame: shown right after the player's game, which is the last entry.
    StatTexts texts(bool afterGame, const QLocale& locale = QLocale()) const;

private:
    int m_limitKey;    // the day 30 days before now, as yyyymmdd
    bool m_limitDayIn; // that day counts too: now is exactly midnight
    bool m_anyEntry = false;
    qint64 m_games = 0, m_sum = 0, m_monthCount = 0, m_monthSum = 0;
    bool m_anyScored = false;
    int m_high = 0, m_low = 0;
    QByteArray m_highDate, m_lowDate; // the first 10 characters of their first entries
    bool m_lastScored = false;
    int m_lastScore = 0;
    std::array<int, 10> m_ten{}; // the last ten entries' scores, 0 for an unscored one
    int m_tenCount = 0;
    int m_tenNext = 0;
    std::vector<quint32> m_scoreCounts; // scored games by score, from the lowest a field holds
};

StatTexts computeStatFigures(const QList<QByteArray>& lines, const QDateTime& now, bool afterGame,
                             const QLocale& locale = QLocale());

struct StatRead {
    StatTexts texts;
    QString error;   // reading failed, or the name cannot be a file name
    QString refusal; // the file is no regular file or too large: no entries, and it says so
};
// The figures of a player's history file, read in bounded memory. A file that cannot be
// opened, or is no regular file or too large (refusal), gives no entries.
StatRead readStatFigures(const QString& player, const QDateTime& now, bool afterGame,
                         const QLocale& locale = QLocale());

// The date of characters 1-10 of a history line in the locale's short format, as the stat board
// shows it; one that is no calendar date shows nothing.
QString historyDateText(const QByteArray& date, const QLocale& locale = QLocale());

} // namespace yomba
