#include "reviewchartapi.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

namespace yomba {

// Line charts of Qt Charts: a line per player, told apart by colour and by line style, over the
// decisions of the game.
class LineChartMaker : public QObject, public ReviewChartMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YombaReviewChartMaker_iid)
    Q_INTERFACES(yomba::ReviewChartMaker)

public:
    QWidget* makeChart(const QList<ChartLine>& players, double reference,
                       const QString& referenceName, QWidget* parent) const override
    {
        static const QColor colours[] = {QColor(0x1f, 0x5f, 0xbf), QColor(0xc0, 0x4a, 0x00),
                                         QColor(0x2a, 0x8a, 0x2a), QColor(0x8e, 0x2e, 0x9e),
                                         QColor(0x9e, 0x1e, 0x2e), QColor(0x20, 0x80, 0x90)};
        static const Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,
                                              Qt::DotLine,     Qt::DashDotLine,
                                              Qt::DashDotDotLine, Qt::SolidLine};
        auto* chart = new QChart;
        chart->setTitle(QStringLiteral("Expected final total after each decision"));
        auto* x = new QValueAxis;
        x->setTitleText(QStringLiteral("Decision"));
        x->setLabelFormat(QStringLiteral("%d"));
        auto* y = new QValueAxis;
        y->setTitleText(QStringLiteral("Expected final total"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);

        qsizetype longest = 1;
        double low = reference;
        double high = reference;
        for (qsizetype i = 0; i < players.size(); ++i) {
            auto* line = new QLineSeries;
            line->setName(players[i].name);
            QPen pen(colours[i % 6], i == 5 ? 3 : 2, styles[i % 6]);
            line->setPen(pen);
            line->setPointsVisible(true);
            for (qsizetype n = 0; n < players[i].points.size(); ++n) {
                line->append(double(n + 1), players[i].points[n]);
                low = std::min(low, players[i].points[n]);
                high = std::max(high, players[i].points[n]);
            }
            longest = std::max(longest, players[i].points.size());
            chart->addSeries(line);
            line->attachAxis(x);
            line->attachAxis(y);
        }
        auto* best = new QLineSeries;
        best->setName(referenceName);
        best->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        best->append(1, reference);
        best->append(double(longest), reference);
        chart->addSeries(best);
        best->attachAxis(x);
        best->attachAxis(y);
        x->setRange(1, double(std::max<qsizetype>(longest, 2)));
        const double margin = std::max(10.0, (high - low) * 0.08);
        y->setRange(low - margin, high + margin);

        auto* view = new QChartView(chart, parent);
        view->setRenderHint(QPainter::Antialiasing);
        view->setProperty("yombaReference", referenceName);
        return view;
    }

    QList<ChartLine> linesOf(const QWidget* chart) const override
    {
        QList<ChartLine> lines;
        const auto* view = qobject_cast<const QChartView*>(chart);
        if (!view)
            return lines;
        const QString reference = view->property("yombaReference").toString();
        for (QAbstractSeries* series : view->chart()->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            if (!line || line->name() == reference)
                continue;
            ChartLine out{line->name(), {}};
            for (const QPointF& p : line->points())
                out.points << p.y();
            lines << out;
        }
        return lines;
    }
};

} // namespace yomba

#include "reviewchart.moc"
