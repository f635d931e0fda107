#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtPlugin>

class QWidget;

namespace yomba {

// One player's line on the review's chart: the expected final total after each decision.
struct ChartLine {
    QString name;
    QList<double> points;
};

// The review's chart, drawn with Qt Charts in a plugin module of its own (yomba_reviewchart),
// loaded at the first review, so that start-up does not load Qt Charts and OpenGL.
class ReviewChartMaker {
public:
    virtual ~ReviewChartMaker() = default;

    // A chart with one line per player, each in its own colour and line style, and a flat line
    // at `reference` named referenceName, for comparison.
    virtual QWidget* makeChart(const QList<ChartLine>& players, double reference,
                               const QString& referenceName, QWidget* parent) const = 0;
    // The players' lines a chart made here holds, the reference line left out.
    virtual QList<ChartLine> linesOf(const QWidget* chart) const = 0;
};

} // namespace yomba

#define YombaReviewChartMaker_iid "io.github.yomba.ReviewChartMaker/1"
Q_DECLARE_INTERFACE(yomba::ReviewChartMaker, YombaReviewChartMaker_iid)
