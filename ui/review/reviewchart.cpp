/*
 * Builds the review and history charts with Qt Charts and reads back from a finished chart what it
 * shows. Each builder makes a chart, adds axes and series, fits the ranges to the data and returns
 * a view that holds it. The maker keeps no state of its own: what the readers need beyond the
 * series is stored on them as dynamic properties, whose names and meaning must agree on both
 * sides. The readers take a plain widget and return an empty or default result when it is not a
 * chart view.
 */
#include "reviewchartapi.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <QCursor>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "numbertext.h"

namespace yomba {

namespace {

// Ticks on whole numbers (every 1, 2 or 5 times a power of ten, at most about ten of them) over
// low..high; roundEnds widens the range to the ticks on either side.
void wholeTicks(QValueAxis* axis, double low, double high, bool roundEnds)
{
    // A span below 1 counts as 1, so the step is a whole number of at least 1.
    const double span = std::max(high - low, 1.0);
    double step = 1;
    // Takes the first step whose ten-fold covers the span; the break leaves just the inner loop,
    // and the outer condition then ends the search. A span of 37 tries 1 and 2 and stops at 5; a
    // span of 437 goes on to the next power and stops at 50.
    for (double power = 1; step * 10 < span; power *= 10) {
        for (double m : {1.0, 2.0, 5.0, 10.0}) {
            step = m * power;
            if (step * 10 >= span)
                break;
        }
    }
    if (roundEnds) {
        // With a step of 50, a range of 187 to 463 becomes 150 to 500. Where both ends fall on the
        // same tick, one step is added so that the range is not empty.
        low = std::floor(low / step) * step;
        high = std::ceil(high / step) * step;
        if (high <= low)
            high = low + step;
    }
    axis->setRange(low, high);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Anchored at 0, ticks fall on multiples of the step even when the range starts between them:
    // 0.5 to 37.5 with step 5 has ticks at 5, 10 and so on to 35.
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%d"));
}

} // namespace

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
        return make(players, reference, referenceName, false, parent);
    }

    QWidget* makeChanceChart(const QList<ChartLine>& players, double reference,
                             const QString& referenceName, QWidget* parent) const override
    {
        return make(players, reference, referenceName, true, parent);
    }

    // Rebuilds the players' lines from a chart of make(), relying on the order in which it adds
    // series: a player's line, then his rings, then his stars if there are any.
    QList<ChartLine> linesOf(const QWidget* chart) const override
    {
        QList<ChartLine> lines;
        const auto* view = qobject_cast<const QChartView*>(chart);
        if (!view)
            return lines;
        for (QAbstractSeries* series : view->chart()->series()) {
            auto* xy = qobject_cast<QXYSeries*>(series);
            // The reference line is no player's and would otherwise be read as one more.
            if (!xy || xy->property("yombaReference").toBool())
                continue;
            // Each player's rings follow his line.
            const QVariant ringsOf = xy->property("yombaRingsOf");
            const QVariant swingsOf = xy->property("yombaSwingsOf");
            if (ringsOf.isValid()) {
                // The stored index must be that of the line read last, so rings are not given to
                // another player; the stars below are matched the same way.
                if (ringsOf.toInt() == lines.size() - 1)
                    lines.back().bestWhereLost = xy->points();
            } else if (swingsOf.isValid()) {
                if (swingsOf.toInt() == lines.size() - 1)
                    lines.back().swings = xy->points();
            } else {
                // A series with neither property is a player's line and starts a new entry, which
                // the rings and stars after it fill in.
                lines << ChartLine{xy->name(), xy->points(), {}, {}};
            }
        }
        return lines;
    }

    // Measures each title in its own font against the room it has now, so the answer holds for the
    // chart's present size.
    QStringList cutTitles(const QWidget* chart) const override
    {
        QStringList cut;
        const auto* view = qobject_cast<const QChartView*>(chart);
        if (!view)
            return cut;
        const QChart* c = view->chart();
        const QRectF plot = c->plotArea();
        auto check = [&](const QString& title, const QFont& font, qreal room) {
            if (QFontMetricsF(font).horizontalAdvance(title) > room)
                cut << title;
        };
        check(c->title(), c->titleFont(), c->size().width());
        for (const QAbstractAxis* axis : c->axes()) {
            const bool across = axis->orientation() == Qt::Horizontal;
            // A vertical axis has its title turned on its side, so the text runs along the plot's
            // height.
            check(axis->titleText(), axis->titleFont(), across ? plot.width() : plot.height());
        }
        return cut;
    }

    // The order is fixed, as the window names and addresses the charts by index: totals,
    // histogram, points lost. The first two are made even for empty series; the third needs at
    // least one reviewed game.
    QList<QWidget*> makeHistoryCharts(const HistoryChartSeries& series,
                                      QWidget* parent) const override
    {
        QList<QWidget*> charts{totalsChart(series, parent), histogramChart(series, parent)};
        if (!series.lost.isEmpty())
            charts << lostChart(series, parent);
        return charts;
    }

    // Unlike linesOf(), gives every line or scatter series as an entry of its own, the reference
    // included, and each bar set as one more.
    QList<ChartLine> seriesOf(const QWidget* chart) const override
    {
        QList<ChartLine> all;
        const auto* view = qobject_cast<const QChartView*>(chart);
        if (!view)
            return all;
        for (QAbstractSeries* series : view->chart()->series()) {
            if (auto* xy = qobject_cast<QXYSeries*>(series)) {
                all << ChartLine{xy->name(), xy->points(), {}, {}};
            } else if (auto* bars = qobject_cast<QBarSeries*>(series)) {
                // A bar set holds heights without positions, so the lowest bin and the width
                // stored by histogramChart() give them back: with first 150 and width 10, bar 3 is
                // at 180.
                const double first = bars->property("yombaFirstBin").toDouble();
                const double width = bars->property("yombaBinWidth").toDouble();
                for (const QBarSet* set : bars->barSets()) {
                    ChartLine line{set->label(), {}, {}, {}};
                    for (int i = 0; i < set->count(); ++i)
                        line.points << QPointF(first + width * i, set->at(i));
                    all << line;
                }
            }
        }
        return all;
    }

    // Multiplies the sizes the chart has now, so calls add up: 10 points scaled twice by 1.5
    // become 22.5.
    void scaleFonts(QWidget* chart, double factor) const override
    {
        auto* view = qobject_cast<QChartView*>(chart);
        if (!view || !view->chart())
            return;
        const auto grown = [factor](QFont font) {
            font.setPointSizeF(font.pointSizeF() * factor);
            return font;
        };
        QChart* c = view->chart();
        c->setTitleFont(grown(c->titleFont()));
        c->legend()->setFont(grown(c->legend()->font()));
        for (QAbstractAxis* axis : c->axes()) {
            axis->setLabelsFont(grown(axis->labelsFont()));
            axis->setTitleFont(grown(axis->titleFont()));
        }
    }

    // Works out the tick labels from the axis settings, since the axis gives its range and tick
    // rules but not the drawn texts.
    ChartAxis axisOf(const QWidget* chart, Qt::Orientation orientation) const override
    {
        ChartAxis shown;
        const auto* view = qobject_cast<const QChartView*>(chart);
        if (!view || !view->chart())
            return shown;
        const QList<QAbstractAxis*> axes = view->chart()->axes(orientation);
        if (axes.isEmpty())
            return shown;
        if (const auto* values = qobject_cast<const QValueAxis*>(axes.front())) {
            shown.min = values->min();
            shown.max = values->max();
            const QByteArray format = values->labelFormat().toLatin1();
            // The format is used printf-style, where %d must be given an int and other number
            // formats a double; passing the wrong type would be undefined.
            const bool whole = format.contains('d') || format.contains('i');
            auto label = [&](double at) {
                return whole ? QString::asprintf(format.constData(), int(std::lround(at)))
                             : QString::asprintf(format.constData(), at);
            };
            if (values->tickType() == QValueAxis::TicksDynamic && values->tickInterval() > 0) {
                const double step = values->tickInterval();
                // The first tick at or above the minimum: with anchor 0, step 5 and minimum 0.5 it
                // is 5. The tiny allowance here and in the loop keeps a tick that lies on an end
                // of the range despite rounding error.
                double at = values->tickAnchor() +
                            std::ceil((shown.min - values->tickAnchor()) / step - 1e-9) * step;
                for (; at <= shown.max + 1e-9 * step; at += step)
                    shown.labels << label(at);
            } else {
                // Evenly spaced ticks with one on each end: 6 ticks over 0 to 100 are 20 apart. At
                // least two are needed, as the spacing divides by ticks - 1.
                const int ticks = std::max(2, values->tickCount());
                for (int i = 0; i < ticks; ++i)
                    shown.labels << label(shown.min + (shown.max - shown.min) * i / (ticks - 1));
            }
        } else if (auto* categories = qobject_cast<QCategoryAxis*>(axes.front())) {
            shown.min = categories->min();
            shown.max = categories->max();
            shown.labels = categories->categoriesLabels();
        }
        return shown;
    }

    QFont titleFont(const QWidget* chart) const override
    {
        const auto* view = qobject_cast<const QChartView*>(chart);
        return view && view->chart() ? view->chart()->titleFont() : QFont();
    }

private:
    static QChartView* viewOf(QChart* chart, QWidget* parent)
    {
        chart->legend()->setAlignment(Qt::AlignBottom);
        // The view takes ownership of the chart, and parent, when given, owns the view; the axes
        // and series added to the chart go with it.
        auto* view = new QChartView(chart, parent);
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    }

    // A tooltip at the pointer while it is over a point of the series.
    static void tipOnHover(QXYSeries* series, const std::function<QString(QPointF)>& text)
    {
        // The series is the context object too, so the connection and its copy of text end with
        // it.
        QObject::connect(series, &QXYSeries::hovered, series, [text](QPointF p, bool state) {
            if (state)
                QToolTip::showText(QCursor::pos(), text(p));
            else
                QToolTip::hideText();
        });
    }

    // The axes are added first, then the series, and the ranges are set last, once the extremes of
    // the totals and the reference are known.
    static QWidget* totalsChart(const HistoryChartSeries& s, QWidget* parent)
    {
        auto* chart = new QChart;
        chart->setTitle(QCoreApplication::translate("HistoryChart", "Grand total of each game"));
        auto* x = new QValueAxis;
        x->setTitleText(QCoreApplication::translate("HistoryChart", "Game"));
        x->setLabelFormat(QStringLiteral("%d"));
        auto* y = new QValueAxis;
        y->setTitleText(QCoreApplication::translate("HistoryChart", "Grand total"));
        y->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        // attachAxis() needs both the series and the axis to be in the chart already, so
        // addSeries() comes first.
        auto attach = [&](QXYSeries* series) {
            chart->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
        };
        // Starting from the reference keeps the best play's line within the range even when every
        // total lies on one side of it.
        double right = 1, low = s.reference, high = s.reference;
        for (const QPointF& p : s.totals) {
            right = std::max(right, p.x());
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }

        auto* totals = new QLineSeries;
        totals->setName(QCoreApplication::translate("HistoryChart", "Grand total"));
        // A lone game has no line to show it: its dot is drawn large and round.
        const bool lone = s.totals.size() == 1;
        totals->setPen(QPen(QColor(0x1f, 0x5f, 0xbf, lone ? 255 : 150), lone ? 6 : 1, Qt::SolidLine,
                            Qt::RoundCap));
        // Few games: each one a dot of its own as well.
        totals->setPointsVisible(s.totals.size() <= 200);
        totals->append(s.totals);
        attach(totals);
        // The point told is in axis values and may lie between two games, so x is rounded: 12.4
        // reads as game 12.
        tipOnHover(totals, [](QPointF p) {
            return QCoreApplication::translate("HistoryChart", "Game %1: %2")
                .arg(qint64(std::llround(p.x())))
                .arg(p.y());
        });

        auto* average = new QLineSeries;
        average->setName(
            QCoreApplication::translate("HistoryChart", "Average of the last 10 games"));
        average->setPen(QPen(QColor(0xc0, 0x4a, 0x00), 2.5));
        average->append(s.average);
        attach(average);
        tipOnHover(average, [](QPointF p) {
            return QCoreApplication::translate("HistoryChart",
                                               "Game %1: average of the last 10 games %2")
                .arg(qint64(std::llround(p.x())))
                .arg(decimalText(p.y(), 1));
        });

        auto* best = new QLineSeries;
        best->setName(QCoreApplication::translate("HistoryChart", "Best play's expected total (%1)")
                          .arg(decimalText(s.reference, 1)));
        best->setPen(QPen(Qt::darkGreen, 1.5, Qt::DashLine));
        // Attached while still empty: its ends depend on the x range, which is not set yet.
        attach(best);

        // Half a game's room on either side, so that the first and the last game (a lone
        // one too) stand clear of the axes.
        wholeTicks(x, 0.5, right + 0.5, false);
        // Five percent of the spread but at least 10: totals from 150 to 450 get 15 on either
        // side, and wholeTicks() then widens 135 to 465 to the round 100 to 500.
        const double margin = std::max(10.0, (high - low) * 0.05);
        wholeTicks(y, low - margin, high + margin, true);
        // Runs from edge to edge of the plot, so it must follow the wholeTicks() call for x; with
        // 37 games it goes from 0.5 to 37.5.
        best->replace(QList<QPointF>{{x->min(), s.reference}, {x->max(), s.reference}});
        return viewOf(chart, parent);
    }

    // The player's games and the best play's are laid over one common run of bins, so that bar i
    // of both sets means the same totals.
    static QWidget* histogramChart(const HistoryChartSeries& s, QWidget* parent)
    {
        auto* chart = new QChart;
        chart->setTitle(QCoreApplication::translate(
            "HistoryChart", "Games by Grand total, beside the best play's"));
        // The width is a divisor below, so it must not be 0.
        const int width = std::max(s.binWidth, 1);
        // last below first means that no bin has been seen; the first point sets both, and from
        // then on last is not below first.
        double first = 0, last = -1;
        for (const QList<QPointF>* bins : {&s.histogram, &s.bestPlay}) {
            for (const QPointF& p : *bins) {
                if (last < first) {
                    first = last = p.x();
                } else {
                    first = std::min(first, p.x());
                    last = std::max(last, p.x());
                }
            }
        }
        // Both ends count: bins from 150 to 300 with width 10 make 15 + 1 = 16. Rounding absorbs
        // small errors in the division.
        const int count = last < first ? 0 : int(std::lround((last - first) / width)) + 1;
        auto fill = [&](QBarSet* set, const QList<QPointF>& bins) {
            // A bin absent from one list keeps a height of 0, so gaps need no entries. With first
            // 150 and width 10, a point at 180 goes to index 3.
            QList<qreal> values(count, 0.0);
            for (const QPointF& p : bins)
                values[int(std::lround((p.x() - first) / width))] = p.y();
            set->append(values);
        };
        auto* his = new QBarSet(
            s.player.isEmpty() ? QCoreApplication::translate("HistoryChart", "Games") : s.player);
        his->setColor(QColor(0x1f, 0x5f, 0xbf));
        fill(his, s.histogram);
        auto* best =
            new QBarSet(QCoreApplication::translate("HistoryChart", "Best play, as many games"));
        best->setColor(QColor(0x6a, 0xb0, 0x6a));
        fill(best, s.bestPlay);
        QStringList categories;
        for (int i = 0; i < count; ++i) {
            // Both ends belong to the bin: with first 150 and width 10 the first category reads
            // 150-159.
            const int from = int(first) + width * i;
            categories << QStringLiteral("%1-%2").arg(from).arg(from + width - 1);
        }
        auto* bars = new QBarSeries;
        bars->append(his);
        bars->append(best);
        bars->setBarWidth(0.9);
        // Read back by seriesOf() to turn bar indices into totals.
        bars->setProperty("yombaFirstBin", first);
        bars->setProperty("yombaBinWidth", width);
        chart->addSeries(bars);
        for (QBarSet* set : std::initializer_list<QBarSet*>{his, best}) {
            QObject::connect(set, &QBarSet::hovered, set, [set, categories](bool on, int i) {
                // The same handler serves entering and leaving a bar; the index is checked because
                // it picks the category text.
                if (!on || i < 0 || i >= categories.size()) {
                    QToolTip::hideText();
                    return;
                }
                QToolTip::showText(QCursor::pos(),
                                   QCoreApplication::translate("HistoryChart", "%1, %2: %3 games")
                                       .arg(set->label(), categories[i])
                                       .arg(decimalText(set->at(i), 1)));
            });
        }
        // The bins' lowest totals as labels at their left edges, a few of them, so that each
        // reads whole however many bins there are.
        auto* x = new QCategoryAxis;
        x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // Bar i is centred on i and its bin reaches from i - 0.5 to i + 0.5, so the range starts
        // half a bin before bar 0. With no bins the width of one is kept.
        x->setRange(-0.5, std::max(count, 1) - 0.5);
        // Rounds up so that at most 13 labels are made: 16 bins give a label at every second edge,
        // 30 bins at every third. The loop includes i == count, the right edge of the last bin.
        // append() needs distinct labels and rising values, and both grow with i.
        const int every = std::max(1, (count + 11) / 12);
        for (int i = 0; i <= count; i += every)
            x->append(QString::number(int(first) + width * i), i - 0.5);
        x->setTitleText(QCoreApplication::translate("HistoryChart", "Grand total"));
        auto* y = new QValueAxis;
        y->setTitleText(QCoreApplication::translate("HistoryChart", "Games"));
        y->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        bars->attachAxis(x);
        bars->attachAxis(y);
        // At least 1, so that a chart without games still has a height.
        double top = 1;
        for (QBarSet* set : std::initializer_list<QBarSet*>{his, best})
            for (int i = 0; i < set->count(); ++i)
                top = std::max(top, set->at(i));
        // Five percent of headroom before rounding: a tallest bar of 40 gives 42, which the step
        // of 5 rounds up to 45.
        wholeTicks(y, 0, top * 1.05, true);
        return viewOf(chart, parent);
    }

    // Plots the reviewed games by their place in the session, counted from 1, and not by their
    // number in the history.
    static QWidget* lostChart(const HistoryChartSeries& s, QWidget* parent)
    {
        auto* chart = new QChart;
        chart->setTitle(QCoreApplication::translate(
            "HistoryChart", "Points lost to choices in the games reviewed"));
        auto* x = new QValueAxis;
        x->setTitleText(QCoreApplication::translate("HistoryChart", "Reviewed game"));
        x->setLabelFormat(QStringLiteral("%d"));
        auto* y = new QValueAxis;
        y->setTitleText(QCoreApplication::translate("HistoryChart", "Points lost"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        auto* lost = new QLineSeries;
        lost->setName(QCoreApplication::translate("HistoryChart", "Points lost to choices"));
        lost->setPen(QPen(QColor(0x9e, 0x1e, 0x2e), 2));
        lost->setPointsVisible(true);
        lost->append(s.lost);
        chart->addSeries(lost);
        lost->attachAxis(x);
        lost->attachAxis(y);
        tipOnHover(lost, [](QPointF p) {
            return QCoreApplication::translate("HistoryChart", "Reviewed game %1: %2 points lost")
                .arg(qint64(std::llround(p.x())))
                .arg(decimalText(p.y(), 1));
        });
        // At least 1, so that games without any loss do not leave the axis with an empty range.
        double high = 1;
        for (const QPointF& p : s.lost)
            high = std::max(high, p.y());
        // A tick at each reviewed game, or at every so many of them.
        x->setRange(0.5, double(s.lost.size()) + 0.5);
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickAnchor(1);
        // Rounds up to keep to ten ticks or fewer: up to 10 games get one each, while 23 games get
        // an interval of 3 and ticks at 1, 4, 7 and so on to 22.
        x->setTickInterval(std::max<qsizetype>(1, (s.lost.size() + 9) / 10));
        y->setRange(0, high * 1.1);
        // Rounds the range outwards and picks the tick count from it, so it must come after
        // setRange().
        y->applyNiceNumbers();
        return viewOf(chart, parent);
    }

    // chances: the chances to win in percent, else the expected final totals.
    QWidget* make(const QList<ChartLine>& players, double reference, const QString& referenceName,
                  bool chances, QWidget* parent) const
    {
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

        // The extremes are gathered while the series are added; right starts at 1 so that the turn
        // axis has a width even without points.
        double right = 1;
        double low = reference;
        double high = reference;
        // Called for lines and rings, as a best-play ring can lie above its line. The stars need
        // no call for their height, because the chance axis that goes with them is fixed.
        auto take = [&](const QList<QPointF>& points) {
            for (const QPointF& p : points) {
                right = std::max(right, p.x());
                low = std::min(low, p.y());
                high = std::max(high, p.y());
            }
        };
        auto attach = [&](QXYSeries* series) {
            chart->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
        };
        for (qsizetype i = 0; i < players.size(); ++i) {
            // Colours and styles repeat after six: the seventh player gets the first's colour
            // again.
            const QColor colour = colours[i % 6];
            auto* line = new QLineSeries;
            line->setName(players[i].name);
            // The sixth shares the first's style, drawn thicker.
            line->setPen(QPen(colour, i == 5 ? 3.5 : 2, styles[i % 6]));
            line->append(players[i].points);
            take(players[i].points);
            attach(line);

            // Added even when there are no rings to draw, straight after the line, because
            // linesOf() depends on that order.
            auto* rings = new QScatterSeries;
            rings->setName(players[i].name +
                           QCoreApplication::translate("ReviewChart", ": best play"));
            rings->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            rings->setMarkerSize(9);
            // An open ring lets the line beneath show through.
            rings->setColor(Qt::transparent);
            rings->setBorderColor(colour);
            rings->append(players[i].bestWhereLost);
            take(players[i].bestWhereLost);
            attach(rings);
            rings->setProperty("yombaRingsOf", int(i));
            // The legend has a marker for the series only once it is in the chart, so this must
            // come after attach().
            for (QLegendMarker* marker : chart->legend()->markers(rings))
                marker->setVisible(false);

            // Swings are drawn for chances alone, so linesOf() finds none in a chart of expected
            // totals.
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
        // Comes after the players, since its right end is the last turn any of their lines or
        // rings reaches.
        auto* flat = new QLineSeries;
        flat->setName(referenceName);
        flat->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        flat->append(0, reference);
        flat->append(right, reference);
        attach(flat);
        // Tells linesOf() that this series is not a player.
        flat->setProperty("yombaReference", true);

        x->setRange(0, std::max(right, 1.0));
        // A tick for each turn and one for 0: 13 turns give 14 ticks. The count is held between 2
        // and 16.
        x->setTickCount(std::clamp(int(right) + 1, 2, 16));
        if (chances) {
            y->setRange(0, 100);
            // Six ticks over 0 to 100 put one at every 20 percent.
            y->setTickCount(6);
        } else {
            // Eight percent of the spread but at least 10: values from 180 to 430 get 20 on either
            // side, so 160 to 450 before rounding outwards. The floor also keeps a flat chart from
            // having an empty range.
            const double margin = std::max(10.0, (high - low) * 0.08);
            y->setRange(low - margin, high + margin);
            y->applyNiceNumbers();
        }
        chart->legend()->setAlignment(Qt::AlignBottom);

        // As in viewOf(), the view takes over the chart and belongs to parent.
        auto* view = new QChartView(chart, parent);
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    }
};

} // namespace yomba

#include "reviewchart.moc"
