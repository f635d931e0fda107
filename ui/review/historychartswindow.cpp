/*
 * Remembers the points lost in each reviewed game by player, and shows a player's history as
 * charts in a top-level window. The drawing is left to a module loaded on first need, and
 * showCharts() hands it the series and lays out the widgets it returns. Those widgets are kept in
 * m_chartList, which the query methods pass back to the module to read what is drawn. Without the
 * module a message takes the charts' place and the queries give empty or default results.
 */
#include "historychartswindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

#include "modules.h"
#include "widgets.h"

namespace yomba {

namespace {

// Parallel lists: lost[i] belongs to games[i], so both must grow together.
struct Reviewed {
    QList<std::uint32_t> games;
    QList<double> lost;
};

QHash<QString, Reviewed>& reviewed()
{
    static QHash<QString, Reviewed> byPlayer;
    return byPlayer;
}

// The load is tried once and its result kept, a null one too, so a failed load is not retried and
// callers must check for null.
ReviewChartMaker* chartMaker()
{
    static ReviewChartMaker* const maker = qobject_cast<ReviewChartMaker*>(
        loadModule(QStringLiteral("yomba_reviewchart"), QStringLiteral(YOMBA_REVIEWCHART_PATH)));
    return maker;
}

// Large enough for every title, legend and axis label to read whole.
constexpr QSize kOpeningSize(1100, 780);
// What a window manager's frame may take of the screen around the window.
constexpr QSize kFrameAllowance(20, 60);

} // namespace

void notePointsLost(const QString& player, std::uint32_t game, double lost)
{
    Reviewed& r = reviewed()[player];
    // The first figure stands: game 7 noted with 3.5 and later with 2.0 stays at 3.5, in its first
    // place.
    if (r.games.contains(game))
        return;
    r.games << game;
    r.lost << lost;
}

QList<double> pointsLostThisSession(const QString& player)
{
    // value() gives an empty list for an unknown player and, unlike operator[], adds no record for
    // him.
    return reviewed().value(player).lost;
}

void clearPointsLost()
{
    reviewed().clear();
}

HistoryChartsWindow::HistoryChartsWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HistoryCharts"));
    m_box = new QVBoxLayout(this);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("LeftOutNote"));
    m_note->setWordWrap(true);
    m_note->hide();
    m_box->addWidget(m_note);
    // On a screen area of 1024 by 768 the room is 1004 by 708, which then limits the opening size.
    const QSize room = openingArea().size() - kFrameAllowance;
    resize(std::min(kOpeningSize.width(), room.width()),
           std::min(kOpeningSize.height(), room.height()));
    keepOnScreen(this);
}

// Escape closes it, as it does a dialog; the charts pass the key on to it.
void HistoryChartsWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape with a modifier is not taken here and goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The available area of the screen of the window it is opened from.
QRect HistoryChartsWindow::openingArea() const
{
    const QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* shownOn = opener ? opener->screen() : screen();
    return shownOn ? shownOn->availableGeometry() : QRect(0, 0, 1280, 1024);
}

// Over the middle of the window it was opened from, within the available area of that window's
// screen.
void HistoryChartsWindow::placeOverOpener()
{
    const QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = openingArea();
    // Until the window is shown this has no frame in it, which is why showCharts() places the
    // window both before and after show().
    QRect frame = frameGeometry();
    frame.moveCenter(opener ? opener->frameGeometry().center() : area.center());
    move(placeInside(frame, area));
}

// May be called again on the same window: the note and charts are replaced, while size and place
// are set only when the window was not visible.
void HistoryChartsWindow::showCharts(const QString& player, const HistoryChartData& data,
                                     const QList<double>& pointsLost)
{
    setWindowTitle(tr("Yomba Charts for %1").arg(player));

    QStringList notes;
    if (!data.error.isEmpty())
        notes << tr("The history could not be read to its end (%1); the charts show the games "
                    "read before.")
                     .arg(data.error);
    if (data.leftOut == 1)
        notes << tr("1 line of the history could not be read and is left out.");
    else if (data.leftOut > 1)
        notes
            << tr("%1 lines of the history could not be read and are left out.").arg(data.leftOut);
    m_note->setText(notes.join(QLatin1Char('\n')));
    m_note->setVisible(!notes.isEmpty());

    // The chart widgets are children of m_charts and go with it, so the list of pointers to them
    // must be emptied too.
    delete m_charts;
    m_charts = nullptr;
    m_chartList.clear();
    ReviewChartMaker* maker = chartMaker();
    if (!maker) {
        auto* missing = new QLabel(tr("The charts cannot be drawn: their module is missing."));
        missing->setAlignment(Qt::AlignCenter);
        // Held as m_charts, the message is deleted by the next call just as charts would be.
        m_charts = missing;
        m_box->addWidget(m_charts, 1);
    } else {
        HistoryChartSeries series;
        series.totals = data.totals;
        series.average = data.average;
        series.reference = kBestPlayExpected;
        series.histogram = data.histogram;
        series.bestPlay = bestPlayHistogram(data.games);
        series.binWidth = kChartBin;
        series.player = player;
        for (qsizetype i = 0; i < pointsLost.size(); ++i)
            series.lost << QPointF(double(i + 1), pointsLost[i]);

        m_charts = new QWidget(this);
        auto* grid = new QVBoxLayout(m_charts);
        grid->setContentsMargins(0, 0, 0, 0);
        m_chartList = maker->makeHistoryCharts(series, m_charts);
        static const char* const names[] = {"TotalsChart", "HistogramChart", "LostChart"};
        // The third chart exists only when pointsLost is not empty, hence the check on the list's
        // size.
        for (qsizetype i = 0; i < m_chartList.size() && i < 3; ++i)
            m_chartList[i]->setObjectName(QString::fromLatin1(names[i]));
        grid->addWidget(m_chartList.front(), 1);
        auto* lower = new QHBoxLayout;
        for (qsizetype i = 1; i < m_chartList.size(); ++i)
            lower->addWidget(m_chartList[i], i == 1 ? 3 : 2);
        grid->addLayout(lower, 1);
        m_box->addWidget(m_charts, 1);
        // scaleFonts() multiplies the present sizes, so it is applied once, to charts just made.
        if (m_scale != 1) {
            for (QWidget* chart : m_chartList)
                maker->scaleFonts(chart, m_scale);
        }
    }
    // Must be read before show(), which would make it false every time.
    const bool opening = !isVisible();
    if (opening) {
        // Room is left for the window's frame, which is known only once it is shown.
        const QSize room = openingArea().size() - kFrameAllowance;
        const QSize wanted = kOpeningSize * m_scale;
        resize(std::min(wanted.width(), room.width()), std::min(wanted.height(), room.height()));
        QFont font = m_note->font();
        // Starts from the window's font and not the note's own, so reopening does not compound the
        // factor: 10 points at 1.5 give 15 each time.
        font.setPointSizeF(QWidget::font().pointSizeF() * m_scale);
        m_note->setFont(font);
        placeOverOpener();
    }
    show();
    if (opening)
        placeOverOpener(); // its frame now known
    raise();
    activateWindow();
}

QFont HistoryChartsWindow::chartTitleFont(int chart) const
{
    ReviewChartMaker* maker = chartMaker();
    return maker && chart < m_chartList.size() ? maker->titleFont(m_chartList[chart]) : QFont();
}

QList<QList<ChartLine>> HistoryChartsWindow::chartSeries() const
{
    QList<QList<ChartLine>> all;
    if (ReviewChartMaker* maker = chartMaker())
        for (const QWidget* chart : m_chartList)
            all << maker->seriesOf(chart);
    return all;
}

QStringList HistoryChartsWindow::cutTitles() const
{
    QStringList cut;
    if (ReviewChartMaker* maker = chartMaker())
        for (const QWidget* chart : m_chartList)
            cut << maker->cutTitles(chart);
    return cut;
}

ChartAxis HistoryChartsWindow::chartAxis(int chart, Qt::Orientation orientation) const
{
    ReviewChartMaker* maker = chartMaker();
    return maker && chart >= 0 && chart < m_chartList.size()
               ? maker->axisOf(m_chartList[chart], orientation)
               : ChartAxis();
}

QString HistoryChartsWindow::note() const
{
    // isHidden() tells whether the note itself was hidden, so its text is still given while the
    // window is closed.
    return m_note->isHidden() ? QString() : m_note->text();
}

} // namespace yomba
