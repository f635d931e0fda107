/*
 * Turns a history into the points of its charts, in memory set by the number of columns and not by
 * the number of games. Lines go to add() in file order; each score is counted in a bin, enters the
 * average of the last ten games and widens the current run of neighbouring games. When the runs
 * reach their limit they are merged in pairs, and finish() turns runs and bins into points. Apart
 * from this, a fixed table of simulated games is scaled to give the histogram that best play would
 * show.
 */
#include "historycharts.h"

#include "history.h"

#include <algorithm>
#include <iterator>

namespace yomba {

namespace {

// A score field holds -999 to 9999.
constexpr int kLowestScore = -999;
constexpr int kHighestScore = 9999;

// Rounds down where plain division rounds toward zero, which would put -1 and 1 in the same bin.
// With bins of 25, -1 and -25 give -1, and -26 gives -2.
int floorBin(int score)
{
    return (score >= 0 ? score : score - (kChartBin - 1)) / kChartBin;
}
const int kFirstBin = floorBin(kLowestScore);

// Games of 1,000,000 under the engine's best play whose Grand total falls in each 25-point bin,
// from 100-124 up. Made by `bestplaybins 1000000 1` (tools/, a Release build): the play of
// `yomba-strategy --simulate 1000000 --seed 1`, mean 373.17 against the exact 373.075.
constexpr int kBestFirstBin = 100;
// The counts below add up to exactly this number, so the shares add up to 1; change the two
// together.
constexpr qint64 kBestGames = 1000000;
constexpr qint64 kBestCounts[] = {
    1,      25,    224,   937,   4711,  16672, 39921, 80140, 119284, 162015, 182485,
    138495, 84965, 47616, 22851, 14562, 13586, 15003, 16139, 14665,  9073,   4669,
    3496,   3285,  2461,  1116,  521,   439,   301,   178,   58,     28,     33,
    31,     5,     2,     2,     3,     1,     0,     0,     1,
};

} // namespace

int bestPlayFirstBin()
{
    return kBestFirstBin;
}

const std::vector<double>& bestPlayShares()
{
    // Computed on the first call and kept for the whole run, so the returned reference stays
    // valid.
    static const std::vector<double> shares = [] {
        std::vector<double> s;
        for (const qint64 n : kBestCounts)
            s.push_back(double(n) / double(kBestGames));
        return s;
    }();
    return shares;
}

QList<QPointF> bestPlayHistogram(qint64 games)
{
    QList<QPointF> bins;
    const std::vector<double>& shares = bestPlayShares();
    // Each x is the lower edge of its bin. With bins of 25, the tenth count, 162015, lands at 325
    // and gives about 32.4 for 200 games.
    for (std::size_t i = 0; i < shares.size(); ++i)
        bins << QPointF(kBestFirstBin + kChartBin * int(i), shares[i] * double(games));
    return bins;
}

// At least one column, since with 0 the limit in take() would be passed at the first game and the
// runs would grow without end. The + 1 makes room for both the lowest and the highest bin.
HistoryChartBuilder::HistoryChartBuilder(int columns)
    : m_columns(std::max(columns, 1)), m_bins(std::size_t(floorBin(kHighestScore) - kFirstBin + 1))
{
}

void HistoryChartBuilder::add(QByteArrayView line)
{
    // An empty line is neither a game nor counted as left out.
    if (line.isEmpty())
        return;
    int score = 0;
    if (!readScoreField(line, &score)) {
        ++m_leftOut;
        return;
    }
    ++m_games;
    ++m_bins[std::size_t(floorBin(score) - kFirstBin)];
    // The last ten games' sum, kept in a ring.
    const std::size_t slot = std::size_t((m_games - 1) % qint64(m_ten.size()));
    // Once the ring is full, the slot holds the score from ten games back, which must leave the
    // sum before it is overwritten: game 11 takes slot 0 from game 1.
    if (m_games > qint64(m_ten.size()))
        m_tenSum -= m_ten[slot];
    m_ten[slot] = score;
    m_tenSum += score;
    // The first nine games are averaged over those played so far: game 3 divides by 3.
    const qint64 counted = std::min<qint64>(m_games, qint64(m_ten.size()));
    if (m_games == 1)
        m_firstScore = score;
    m_lastScore = score;
    m_lastAverage = double(m_tenSum) / double(counted);
    take(m_games, score, m_lastAverage);
}

void HistoryChartBuilder::take(qint64 game, int score, double average)
{
    if (m_runs.empty() || game - m_runs.back().first >= m_runLength) {
        // The limit is even, so the runs merge in pairs with none left over.
        if (m_runs.size() == std::size_t(2 * m_columns))
            halve();
    }
    // Asked again because halve() changes both the last run and the run length. With 2 columns and
    // runs of one game, game 5 finds four runs, merges them into 1-2 and 3-4, and starts a new one
    // because 5 - 3 is 2.
    if (m_runs.empty() || game - m_runs.back().first >= m_runLength) {
        m_runs.push_back(Run{game, game, game, score, score, game, game, average, average});
        return;
    }
    Run& r = m_runs.back();
    // The strict comparisons keep the earlier of equal games.
    if (score < r.low) {
        r.low = score;
        r.lowAt = game;
    }
    if (score > r.high) {
        r.high = score;
        r.highAt = game;
    }
    if (average < r.lowAverage) {
        r.lowAverage = average;
        r.lowAverageAt = game;
    }
    if (average > r.highAverage) {
        r.highAverage = average;
        r.highAverageAt = game;
    }
}

// Runs twice as long: each pair of runs becomes one, keeping the lower low and the higher high
// (the earlier of equals).
void HistoryChartBuilder::halve()
{
    std::vector<Run> merged;
    merged.reserve(m_runs.size() / 2 + 1);
    for (std::size_t i = 0; i < m_runs.size(); i += 2) {
        Run r = m_runs[i];
        if (i + 1 < m_runs.size()) {
            const Run& n = m_runs[i + 1];
            if (n.low < r.low) {
                r.low = n.low;
                r.lowAt = n.lowAt;
            }
            if (n.high > r.high) {
                r.high = n.high;
                r.highAt = n.highAt;
            }
            if (n.lowAverage < r.lowAverage) {
                r.lowAverage = n.lowAverage;
                r.lowAverageAt = n.lowAverageAt;
            }
            if (n.highAverage > r.highAverage) {
                r.highAverage = n.highAverage;
                r.highAverageAt = n.highAverageAt;
            }
        }
        merged.push_back(r);
    }
    m_runs = std::move(merged);
    // Must go with the merge: the next run starts m_runLength games after the first game of the
    // last one.
    m_runLength *= 2;
}

HistoryChartData HistoryChartBuilder::finish() const
{
    HistoryChartData data;
    data.games = m_games;
    data.leftOut = m_leftOut;
    // A run's low and high in the order they were played; one point where they are one game.
    auto pair = [](QList<QPointF>& out, qint64 lowAt, double low, qint64 highAt, double high) {
        // Also true of a run of equal scores, where low and high both stay on its first game.
        if (lowAt == highAt) {
            out << QPointF(double(lowAt), low);
        } else if (lowAt < highAt) {
            out << QPointF(double(lowAt), low) << QPointF(double(highAt), high);
        } else {
            out << QPointF(double(highAt), high) << QPointF(double(lowAt), low);
        }
    };
    for (const Run& r : m_runs) {
        pair(data.totals, r.lowAt, r.low, r.highAt, r.high);
        pair(data.average, r.lowAverageAt, r.lowAverage, r.highAverageAt, r.highAverage);
    }
    // The lines span every game.
    auto ends = [this](QList<QPointF>& out, double first, double last) {
        if (out.isEmpty())
            return;
        // The first game is missing when it is neither low nor high of its run: 200, 150, 250 in
        // one run give points at 2 and 3, so (1, 200) is put in front.
        if (out.front().x() != 1)
            out.prepend(QPointF(1, first));
        if (out.back().x() != double(m_games))
            out.append(QPointF(double(m_games), last));
    };
    ends(data.totals, m_firstScore, m_lastScore);
    // The average after one game is that game's score, so the first score serves here too.
    ends(data.average, m_firstScore, m_lastAverage);
    for (std::size_t i = 0; i < m_bins.size(); ++i) {
        // Empty bins give no point. The index is shifted back by kFirstBin, so x is the bin's
        // lower edge and may be negative.
        if (m_bins[i] > 0)
            data.histogram << QPointF(double((int(i) + kFirstBin) * kChartBin), double(m_bins[i]));
    }
    return data;
}

HistoryChartData readHistoryCharts(const QString& player, int columns)
{
    HistoryChartBuilder builder(columns);
    const HistoryScan scan =
        scanHistoryFile(player, [&builder](QByteArrayView line) { builder.add(line); });
    // Done even after a failed read: the data then cover the lines before the fault, and error
    // tells the caller so.
    HistoryChartData data = builder.finish();
    data.error = scan.error;
    data.refusal = scan.refusal;
    return data;
}

} // namespace yomba
