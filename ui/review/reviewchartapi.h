#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtPlugin>

class QWidget;

namespace yomba {

// One player on the review's chart, over the turns of his game (a turn's decisions spread
// evenly up to its score, which lies on the turn's number): his line, the expected final total
// after each decision; and a ring at the best play's expectation where a decision cost points.
// On the chart of the chances to win: his chance after each decision (in percent), a ring at the
// best to win's where a decision cost chance, and a star at each decisive swing of his chance.
struct ChartLine {
    QString name;
    QList<QPointF> points;
    QList<QPointF> bestWhereLost;
    QList<QPointF> swings;
};

// An axis of a chart as it is drawn: its range and the labels at its ticks, in order.
struct ChartAxis {
    double min = 0;
    double max = 0;
    QStringList labels;
};

// The charts of a player's history: his totals game by game with the average of his last ten
// games, the histogram of his totals beside the best play's (scaled to his games), and the
// points his choices lost in each game reviewed this session (empty: no such chart).
struct HistoryChartSeries {
    QList<QPointF> totals;
    QList<QPointF> average;
    double reference = 0;     // the best play's expected total, a flat line
    QList<QPointF> histogram; // (bin's lowest total, games)
    QList<QPointF> bestPlay;  // the same bins, the best play's games
    int binWidth = 25;
    QList<QPointF> lost; // (reviewed game of the session, from 1; points lost)
    QString player;      // names his games in the histogram's legend; empty: "Games"
};

// The review's chart, drawn with Qt Charts in a plugin module of its own (yomba_reviewchart),
// loaded at the first review, so that start-up does not load Qt Charts and OpenGL.
class ReviewChartMaker {
public:
    virtual ~ReviewChartMaker() = default;

    // A chart with one line per player, each in its own colour and line style, his rings in his
    // colour, and a flat line at `reference` named referenceName, for comparison.
    virtual QWidget* makeChart(const QList<ChartLine>& players, double reference,
                               const QString& referenceName, QWidget* parent) const = 0;
    // The same for the chances to win, from 0 to 100 %, each player's swings starred in his
    // colour, and the flat line at reference (an even chance).
    virtual QWidget* makeChanceChart(const QList<ChartLine>& players, double reference,
                                     const QString& referenceName, QWidget* parent) const = 0;
    // The players' lines a chart made here holds (their rings and stars included), the
    // reference left out.
    virtual QList<ChartLine> linesOf(const QWidget* chart) const = 0;
    // The titles of a chart made here (its own and its axes') that do not fit their room as it is
    // laid out now, and so are drawn cut short; empty when every one reads whole.
    virtual QStringList cutTitles(const QWidget* chart) const = 0;

    // The charts of a player's history, each a widget of its own: the totals over his games,
    // the histogram, and the points lost when there are any.
    virtual QList<QWidget*> makeHistoryCharts(const HistoryChartSeries& series,
                                              QWidget* parent) const = 0;
    // Every series of a chart made here by its name: a line's points, or a bar set's values
    // as (bin's lowest total, value).
    virtual QList<ChartLine> seriesOf(const QWidget* chart) const = 0;
    // A chart made here drawn at factor times its fonts (title, legend, axes).
    virtual void scaleFonts(QWidget* chart, double factor) const = 0;
    // The chart's title font, to see the factor taken.
    virtual QFont titleFont(const QWidget* chart) const = 0;
    // The chart's axis along orientation.
    virtual ChartAxis axisOf(const QWidget* chart, Qt::Orientation orientation) const = 0;
};

} // namespace yomba

#define YombaReviewChartMaker_iid "io.github.yomba.ReviewChartMaker/5"
Q_DECLARE_INTERFACE(yomba::ReviewChartMaker, YombaReviewChartMaker_iid)
