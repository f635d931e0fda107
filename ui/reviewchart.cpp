/*
 * Draws the review's line charts with Qt Charts and reads them back. Both kinds of chart go
 * through make(), which adds for each player a line, then his rings and, for the chances, his
 * stars, and last the flat reference line. Rings, stars and reference carry dynamic properties
 * that say what they are; linesOf() relies on these and on the order of adding to put each
 * player's data together again. No state is kept between calls, as everything lives in the
 * returned chart view.
 */
#include "reviewchartapi.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace yomba {

// Line charts of Qt Charts: a line per player, told apart by colour and by line style, over the
// turns of the game.
class LineChartMaker : public QObject, public ReviewChartMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YombaReviewChartMaker_iid)
    Q_INTERFACES(yomba::ReviewChartMaker)

public:
    QWidget* makeChart(const QList<ChartLine>& players, double reference,
                       const QString& referenceName, QWidget* parent) const override
    {
        // The flag picks the titles, the range of the upright axis and whether stars are drawn;
        // all else is shared with the chart of the chances.
        return make(players, reference, referenceName, false, parent);
    }

    QWidget* makeChanceChart(const QList<ChartLine>& players, double reference,
                             const QString& referenceName, QWidget* parent) const override
    {
        return make(players, reference, referenceName, true, parent);
    }

    QList<ChartLine> linesOf(const QWidget* chart) const override
    {
        QList<ChartLine> lines;
        const auto* view = qobject_cast<const QChartView*>(chart);
        // A widget that is not a chart view, or a null one, gives an empty list.
        if (!view)
            return lines;
        for (QAbstractSeries* series : view->chart()->series()) {
            auto* xy = qobject_cast<QXYSeries*>(series);
            if (!xy || xy->property("yombaReference").toBool())
                continue;
            // Each player's rings follow his line.
            const QVariant ringsOf = xy->property("yombaRingsOf");
            // Validity is tested before the number, because a property that was never set would
            // also read as 0, the first player's index.
            const QVariant swingsOf = xy->property("yombaSwingsOf");
            if (ringsOf.isValid()) {
                // The index must be that of the line read last. This also guards back(): with no
                // line yet, size() - 1 is -1, which no ring carries.
                if (ringsOf.toInt() == lines.size() - 1)
                    lines.back().bestWhereLost = xy->points();
            } else if (swingsOf.isValid()) {
                if (swingsOf.toInt() == lines.size() - 1)
                    lines.back().swings = xy->points();
            } else {
                // A series without any mark is a player's line and opens his entry; the rings and
                // stars after it fill the rest.
                lines << ChartLine{xy->name(), xy->points(), {}, {}};
            }
        }
        return lines;
    }

    QStringList cutTitles(const QWidget* chart) const override
    {
        QStringList cut;
        const auto* view = qobject_cast<const QChartView*>(chart);
        if (!view)
            return cut;
        const QChart* c = view->chart();
        // The plot area depends on the layout, so the answer holds for the chart's present size
        // and can change when it is resized.
        const QRectF plot = c->plotArea();
        auto check = [&](const QString& title, const QFont& font, qreal room) {
            // Measures the title as a single line in its own font.
            if (QFontMetricsF(font).horizontalAdvance(title) > room)
                cut << title;
        };
        check(c->title(), c->titleFont(), c->size().width());
        for (const QAbstractAxis* axis : c->axes()) {
            const bool across = axis->orientation() == Qt::Horizontal;
            // The upright axis's title runs along the axis, so its room is the plot's height and
            // not its width.
            check(axis->titleText(), axis->titleFont(), across ? plot.width() : plot.height());
        }
        return cut;
    }

private:
    // chances: the chances to win in percent, else the expected final totals.
    QWidget* make(const QList<ChartLine>& players, double reference, const QString& referenceName,
                  bool chances, QWidget* parent) const
    {
        // Colour and line style are both picked by the player's index modulo 6, so that lines can
        // be told apart without colour too.
        static const QColor colours[] = {QColor(0x1f, 0x5f, 0xbf), QColor(0xc0, 0x4a, 0x00),
                                         QColor(0x2a, 0x8a, 0x2a), QColor(0x8e, 0x2e, 0x9e),
                                         QColor(0x9e, 0x1e, 0x2e), QColor(0x20, 0x80, 0x90)};
        static const Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                              Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
        auto* chart = new QChart;
        chart->setTitle(
            chances ? QCoreApplication::translate("ReviewChart",
                                                  "Chance to win after each decision; rings: "
                                                  "best to win where missed; stars: big swings")
                    : QCoreApplication::translate("ReviewChart",
                                                  "Expected final total after each decision; "
                                                  "rings: best play where a decision cost points"));
        auto* x = new QValueAxis;
        x->setTitleText(QCoreApplication::translate("ReviewChart", "Turn"));
        x->setLabelFormat(QStringLiteral("%d"));
        auto* y = new QValueAxis;
        y->setTitleText(chances
                            ? QCoreApplication::translate("ReviewChart", "Chance to win (%)")
                            : QCoreApplication::translate("ReviewChart", "Expected final total"));
        y->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);

        // Starting at 1 gives the turn axis some length even without points. The heights start at
        // the reference, so the flat line is always within the range.
        double right = 1;
        double low = reference;
        double high = reference;
        // Widens the ranges by a series' points. The stars are not passed through it: their
        // chart's upright axis is fixed, and showChances() takes them from the line's own points.
        auto take = [&](const QList<QPointF>& points) {
            for (const QPointF& p : points) {
                right = std::max(right, p.x());
                low = std::min(low, p.y());
                high = std::max(high, p.y());
            }
        };
        // The order matters: a series can be attached to an axis only when both are in the chart
        // already, which is why the axes were added above.
        auto attach = [&](QXYSeries* series) {
            chart->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
        };
        for (qsizetype i = 0; i < players.size(); ++i) {
            const QColor colour = colours[i % 6];
            auto* line = new QLineSeries;
            line->setName(players[i].name);
            // The sixth shares the first's style, drawn thicker.
            line->setPen(QPen(colour, i == 5 ? 3.5 : 2, styles[i % 6]));
            line->append(players[i].points);
            take(players[i].points);
            attach(line);

            auto* rings = new QScatterSeries;
            rings->setName(players[i].name +
                           QCoreApplication::translate("ReviewChart", ": best play"));
            rings->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            rings->setMarkerSize(9);
            // Only the rim is coloured, so the line stays visible through the ring.
            rings->setColor(Qt::transparent);
            rings->setBorderColor(colour);
            rings->append(players[i].bestWhereLost);
            take(players[i].bestWhereLost);
            attach(rings);
            // The player's index, by which linesOf() gives the rings back to his line.
            rings->setProperty("yombaRingsOf", int(i));
            // A series has its legend marker only once it is in the chart, so this must follow
            // attach(). The legend then names each player once, by his line.
            for (QLegendMarker* marker : chart->legend()->markers(rings))
                marker->setVisible(false);

            if (!chances)
                continue;
            auto* stars = new QScatterSeries;
            stars->setName(players[i].name +
                           QCoreApplication::translate("ReviewChart", ": big swings"));
            stars->setMarkerShape(QScatterSeries::MarkerShapeStar);
            stars->setMarkerSize(14);
            stars->setColor(colour);
            stars->setBorderColor(colour);
            stars->append(players[i].swings);
            attach(stars);
            stars->setProperty("yombaSwingsOf", int(i));
            for (QLegendMarker* marker : chart->legend()->markers(stars))
                marker->setVisible(false);
        }
        auto* flat = new QLineSeries;
        flat->setName(referenceName);
        flat->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        // Added after the players, because only now is the last turn known to which the line must
        // reach.
        flat->append(0, reference);
        flat->append(right, reference);
        attach(flat);
        // Keeps the reference out of what linesOf() returns as players.
        flat->setProperty("yombaReference", true);

        x->setRange(0, std::max(right, 1.0));
        // One tick per turn and one for 0: 13 turns give 14 ticks. There are at least 2, the
        // fewest an axis takes, and at most 16, so a longer game is not labelled turn by turn.
        x->setTickCount(std::clamp(int(right) + 1, 2, 16));
        if (chances) {
            y->setRange(0, 100);
            // Six ticks over 0 to 100 put a label at every 20 %.
            y->setTickCount(6);
        } else {
            // Totals from 150 to 400 get a margin of 20, while a spread of 100 would give 8 and so
            // gets 10. The least margin also keeps the range from being empty when every value
            // equals the reference.
            const double margin = std::max(10.0, (high - low) * 0.08);
            y->setRange(low - margin, high + margin);
            // Rounds the range and its ticks to even steps, so it must follow setRange().
            y->applyNiceNumbers();
        }
        chart->legend()->setAlignment(Qt::AlignBottom);

        // The view takes over the chart, and with it the series and axes; the view itself belongs
        // to parent.
        auto* view = new QChartView(chart, parent);
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    }
};

} // namespace yomba

#include "reviewchart.moc"
