#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "historycharts.h"
#include "reviewchartapi.h"

class QLabel;
class QVBoxLayout;

namespace yomba {

// The points a player's choices lost in each game reviewed this session, in the order of the
// reviews; kept in memory only. A game is noted once however often it is reviewed.
void notePointsLost(const QString& player, std::uint32_t game, double lost);
QList<double> pointsLostThisSession(const QString& player);
// Forgets every review (a new session).
void clearPointsLost();

// The charts of a player's history beside the stat board, drawn by the chart module, which
// is loaded at the first showing.
class HistoryChartsWindow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryChartsWindow(QWidget* parent = nullptr);

    // The width in pixels the time series is thinned to.
    static constexpr int kSeriesColumns = 1000;

    // The board's size step: the window opens this much larger (within the screen) and its
    // charts' fonts grow with it. 1 by default.
    void setScale(double factor) { m_scale = factor; }
    double scale() const { return m_scale; }

    // Shows the charts of data, a history of at least one game.
    void showCharts(const QString& player, const HistoryChartData& data,
                    const QList<double>& pointsLost);

    // What the charts show, for tests: every series of each chart in order, and the titles
    // that do not read whole.
    QList<QList<ChartLine>> chartSeries() const;
    QStringList cutTitles() const;
    QString note() const;
    QFont chartTitleFont(int chart) const;
    // An axis of a chart as it is drawn (chart 0: the totals, 1: the histogram, 2: points lost).
    ChartAxis chartAxis(int chart, Qt::Orientation orientation) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect openingArea() const;
    void placeOverOpener();

    QVBoxLayout* m_box;
    QLabel* m_note;
    QWidget* m_charts = nullptr;
    QList<QWidget*> m_chartList;
    double m_scale = 1;
};

} // namespace yomba
