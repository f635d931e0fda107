#pragma once

#include <QByteArrayView>
#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace yomba {

// The best play's Grand total in 25-point bins: bestPlayShares()[i] is the share of games
// whose total lies in [bestPlayFirstBin() + 25 i, bestPlayFirstBin() + 25 i + 24].
constexpr int kChartBin = 25;
int bestPlayFirstBin();
const std::vector<double>& bestPlayShares();
// The best play's expected Grand total of a new game.
constexpr double kBestPlayExpected = 373.075;

// What the charts of a player's history show, gathered from its lines in file order (the
// order the games were played in, whatever their dates say). A game is a line whose score
// field holds a number; every other non-empty line is left out and counted.
struct HistoryChartData {
    qint64 games = 0;
    qint64 leftOut = 0;
    // The totals over the games (x: the game's number, from 1), and the average of the last
    // ten games at each game (of all games before the tenth). Both are thinned to at most
    // about 4 points per column: the lowest and the highest of each run of games, and the
    // first and the last game.
    QList<QPointF> totals;
    QList<QPointF> average;
    // Every game in the histogram: (bin's lowest total, games in it), bins in order.
    QList<QPointF> histogram;
    QString error;   // reading failed half-way: the figures hold what was read before
    QString refusal; // the file is no regular file or too large: left unread, and it says so
};

// Gathers the chart data line by line in bounded memory; columns: the points the time series
// keeps at least before it is thinned (the chart's width in pixels).
class HistoryChartBuilder {
public:
    explicit HistoryChartBuilder(int columns);
    // The next line of the history, in the current layout.
    void add(QByteArrayView line);
    HistoryChartData finish() const;

private:
    struct Run {
        qint64 first = 0; // the first game's number
        qint64 lowAt = 0, highAt = 0;
        int low = 0, high = 0;
        qint64 lowAverageAt = 0, highAverageAt = 0;
        double lowAverage = 0, highAverage = 0;
    };
    void take(qint64 game, int score, double average);
    void halve();

    int m_columns;
    qint64 m_runLength = 1; // games in each run
    std::vector<Run> m_runs;
    qint64 m_games = 0, m_leftOut = 0;
    std::array<int, 10> m_ten{};
    qint64 m_tenSum = 0;
    int m_firstScore = 0, m_lastScore = 0;
    double m_lastAverage = 0;
    std::vector<qint64> m_bins; // by (score - lowest score) / 25
};

// The chart data of a player's history file; columns as for the builder.
HistoryChartData readHistoryCharts(const QString& player, int columns);

// The best play's games by bin, scaled to `games`: (bin's lowest total, expected games).
QList<QPointF> bestPlayHistogram(qint64 games);

} // namespace yomba
