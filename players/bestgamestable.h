#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>

namespace yomba {

inline constexpr int kBestGamesShown = 10;

// One game of the table of best games: a scored line of a player's history.
struct BestGame {
    QString player;
    int total = 0;
    QByteArray when;    // characters 1-16 of its line: "yyyy/mm/dd|hh:mm", fewer if shorter
    qint64 line = 0;    // its line in the file, counted from 0
    qint64 fromEnd = 0; // its line counted from the end of the file: 1 for the last
    int place = 0;      // 1 + the number of games in the table with a greater total
};

// The ten best games offered, in memory that does not grow with the games: the greater total
// first; among equal totals the earlier record (its date and time), then the player's name,
// then the earlier line. Once the table is full a game enters only by coming before the tenth
// in that order.
class BestGamesTable {
public:
    // Whether a game of this total could enter now: a cheap test before its line is kept.
    bool couldEnter(int total) const;
    void offer(const BestGame& game);
    // Every game kept is a line of a file of this many lines: its place from the end.
    void setLineCount(qint64 lines);
    void merge(const BestGamesTable& other);
    void clear() { m_games.clear(); }
    // The table, best first, each game with its place.
    QList<BestGame> games() const;

private:
    QList<BestGame> m_games; // in the table's order, at most kBestGamesShown
};

struct BestGamesRead {
    QList<BestGame> games;
    qint64 players = 0;     // histories read
    QStringList errors;     // histories that failed half-way or were refused: left out
    bool cancelled = false; // stopped before every history was read
};

// Whether a file name in the current directory is a player's history: "<name>.DAT", the
// extension in capitals, with a name of at most 10 characters that can be a file name.
bool isHistoryFileName(const QString& fileName, QString* player = nullptr);

// The ten best games of every history in the current directory, each file streamed through the
// history reader. Lines whose score field is no number are left out, as on the stat board;
// computers' seats have no history, so they are never in it. cancel (if given) stops the
// reading between files.
BestGamesRead readBestGames(const std::atomic<bool>* cancel = nullptr);

} // namespace yomba
