/*
 * Shows a game review as two tables and a chart. The constructor builds empty tables and an empty
 * box for the chart; showReview() then writes the figures row by row, gathers each player's chart
 * line in the same pass, and hands the lines to a chart maker from a separately loaded module.
 * showWaiting() empties the same widgets, so one window can go from waiting to review and back
 * again. The tables do not depend on the chart: without a maker its box stays empty, and
 * chartLines() and cutChartTitles() return empty lists.
 */
#include "reviewwindow.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "choicetext.h"
#include "modules.h"
#include "reviewchartapi.h"
#include "widgets.h"

namespace yomba {

namespace {

// The caller passes the item to setItem(), by which the table takes ownership and deletes the item
// it replaces, so a refill needs no clearing first.
QTableWidgetItem* item(const QString& text, bool number = false)
{
    auto* made = new QTableWidgetItem(text);
    made->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
    return made;
}

QString points(double value)
{
    // A tiny negative from rounding shows as 0.0, not -0.0.
    return QString::number(std::abs(value) < 0.05 ? 0.0 : value, 'f', 1);
}

// The plus sign starts at the same 0.05 at which points() stops giving 0.0, so a shown zero has no
// sign: 0.04 gives 0.0, 3.14 gives +3.1, and -2.3 keeps its own minus.
QString signedPoints(double value)
{
    const QString shown = points(value);
    return value >= 0.05 ? QStringLiteral("+") + shown : shown;
}

QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

// Each decision at a point of its turn: the turn's decisions spread evenly, its score on the
// turn's number.
QList<QPointF> turnPoints(const std::vector<strategy::DecisionReview>& decisions,
                          const std::vector<double>& values)
{
    QList<QPointF> out;
    std::size_t first = 0;
    // Takes one run of equal turn numbers at a time, so a turn's decisions must stand next to each
    // other, and values must hold an entry for each decision.
    while (first < decisions.size()) {
        std::size_t end = first;
        while (end < decisions.size() && decisions[end].turn == decisions[first].turn)
            ++end;
        // The inner loop accepts the decision at first itself, so count is at least 1 and the
        // division below is defined.
        const double count = double(end - first);
        for (std::size_t i = first; i < end; ++i) {
            // For turn 3 with three decisions x is 2.33, 2.67 and 3; a turn's last decision lands
            // on the whole number.
            const double x = decisions[i].turn - 1 + double(i - first + 1) / count;
            out << QPointF(x, values[i]);
        }
        first = end;
    }
    return out;
}

} // namespace

ReviewWindow::ReviewWindow(QWidget* parent, QSize size) : QDialog(parent, kDialogFrame)
{
    setObjectName(QStringLiteral("ReviewWindow"));
    setWindowTitle(tr("Review of the Last Game"));
    // Room for the tables and a chart whose titles read whole, within the screen.
    if (!size.isValid())
        size = QSize(940, 900);
    // With 1280 by 720 available the limit is 1260 by 660, so the designed 940 by 900 opens as 940
    // by 660.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(20, 60));
    resize(size);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("Heading"));
    m_heading->setWordWrap(true);

    m_summary = makeTable(
        this, "Summary",
        {tr("Player"), tr("Score"), tr("Best play"), tr("Points lost"), tr("Luck"), tr("Hints")});
    m_summary->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The table asks for the height of its rows; spare height goes to the splitter, which has the
    // layout's stretch factor.
    m_summary->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    m_meaning = new QLabel(this);
    m_meaning->setObjectName(QStringLiteral("Meaning"));
    m_meaning->setWordWrap(true);

    m_decisions = makeTable(this, "Decisions",
                            {tr("Player"), tr("Turn"), tr("Roll"), tr("Dice"), tr("Decision"),
                             tr("Best choice"), tr("Cost")});
    // Sized to the contents once filled: a header that follows every item's change would measure
    // the whole table again for each of them.
    m_decisions->horizontalHeader()->setStretchLastSection(true);

    auto* chartArea = new QWidget(this);
    chartArea->setMinimumHeight(360);
    m_chartBox = new QVBoxLayout(chartArea);
    m_chartBox->setContentsMargins(0, 0, 0, 0);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_decisions);
    split->addWidget(chartArea);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setDefault(true);
    // Closing hides the window; its widgets and the loaded chart maker stay for the next
    // showReview().
    connect(close, &QPushButton::clicked, this, &QDialog::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_summary);
    layout->addWidget(m_meaning);
    layout->addWidget(split, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    keepOnScreen(this);
}

void ReviewWindow::showReview(const strategy::GameReview& review, bool finished)
{
    m_heading->setText(finished ? tr("The last game, decision by decision.")
                                : tr("The last game, up to where it was ended."));
    // By this text a score of 230 with best play 245 and 20 points lost is a luck of +5: 230 - 245
    // + 20.
    m_meaning->setText(tr("Best play: what a new game is worth, played perfectly. Points lost "
                          "(skill): the sum of what each decision cost in expected points, 0 for a "
                          "best one. Luck: the score, less best play, plus the points lost%1. "
                          "Dice: g green, p pink.")
                           .arg(finished ? QString()
                                         : tr(" (for a game not played out, the expected final "
                                              "total where it stopped stands for the score)")));

    m_summary->setRowCount(int(review.players.size()));
    int rows = 0;
    for (const strategy::PlayerReview& p : review.players)
        rows += int(p.decisions.size());
    // Counted over the players beforehand, since setItem() places nothing in a row that does not
    // exist yet.
    m_decisions->setRowCount(rows);

    // r runs on through all players' decisions, while i is the player's row in the summary and d
    // the index within his own decisions.
    int r = 0;
    QList<ChartLine> lines;
    for (int i = 0; i < int(review.players.size()); ++i) {
        const strategy::PlayerReview& p = review.players[std::size_t(i)];
        const QString name = QString::fromLatin1(p.name);
        m_summary->setItem(i, 0, item(name));
        m_summary->setItem(i, 1, item(QString::number(p.finalScore, 'f', 0), true));
        m_summary->setItem(i, 2, item(points(p.freshExpectation), true));
        m_summary->setItem(i, 3, item(points(p.pointsLost), true));
        m_summary->setItem(i, 4, item(signedPoints(p.luck), true));
        m_summary->setItem(i, 5, item(QString::number(p.hintsUsed), true));

        ChartLine line{name, turnPoints(p.decisions, p.expectedAfter), {}};
        // Holds one point per decision in the same order, so d can index it below.
        const QList<QPointF> best = turnPoints(p.decisions, p.bestPlay);
        for (std::size_t d = 0; d < p.decisions.size(); ++d) {
            const strategy::DecisionReview& dr = p.decisions[d];
            const Dice& dice = dr.decision.position.dice;
            const QString done = choiceText(dice, dr.decision.taken, Wording::Done);
            m_decisions->setItem(r, 0, item(name));
            m_decisions->setItem(r, 1, item(QString::number(dr.turn), true));
            // The roll's number follows from the rolls still left: 2 left is roll 1, 0 left is
            // roll 3.
            m_decisions->setItem(r, 2,
                                 item(QString::number(3 - dr.decision.position.rollsLeft), true));
            m_decisions->setItem(r, 3, item(diceText(dice)));
            m_decisions->setItem(r, 4, item(dr.decision.hinted ? done + tr(" (hint)") : done));
            // The test takes the exact cost, the last column the rounded one: a cost of 0.03 still
            // names the best choice, though it reads 0.0.
            m_decisions->setItem(
                r, 5,
                item(dr.cost > 0 ? choiceText(dice, dr.best, Wording::Advice) : tr("the same")));
            m_decisions->setItem(r, 6, item(points(dr.cost), true));
            if (dr.cost > 0)
                line.bestWhereLost << best[qsizetype(d)];
            ++r;
        }
        lines << line;
    }
    m_decisions->resizeColumnsToContents();

    // The chart's module is loaded at the first review.
    if (!m_makerTried) {
        // One attempt per window, whether it succeeds or not. qobject_cast gives nullptr for an
        // object without the interface, and reviews then show the tables without a chart.
        m_makerTried = true;
        m_maker = qobject_cast<ReviewChartMaker*>(loadModule(
            QStringLiteral("yomba_reviewchart"), QStringLiteral(YOMBA_REVIEWCHART_PATH)));
    }
    // Deleting a widget also takes it out of its layout, so m_chartBox holds at most one chart.
    // The pointer is reset because no new chart may follow, and chartLines() tests it.
    delete m_chart;
    m_chart = nullptr;
    // front() needs at least one player; the first player's freshExpectation sets the reference
    // line for the whole chart.
    if (m_maker && !review.players.empty()) {
        m_chart = m_maker->makeChart(lines, review.players.front().freshExpectation,
                                     tr("A new game under best play"), this);
        m_chart->setObjectName(QStringLiteral("Chart"));
        m_chart->setMinimumHeight(250);
        m_chartBox->addWidget(m_chart);
    }
    show();
    raise();
    activateWindow();
}

void ReviewWindow::showWaiting()
{
    m_heading->setText(tr("Working out the best play: the review follows in a moment."));
    m_meaning->clear();
    // The tables and the chart may still hold an earlier game, which would otherwise stand beneath
    // the waiting note.
    m_summary->setRowCount(0);
    m_decisions->setRowCount(0);
    delete m_chart;
    m_chart = nullptr;
    show();
    raise();
}

QList<ChartLine> ReviewWindow::chartLines() const
{
    // m_chart is a plain QWidget here, so the maker that built it has to read the lines back out
    // of it.
    return m_maker && m_chart ? m_maker->linesOf(m_chart) : QList<ChartLine>();
}

QStringList ReviewWindow::cutChartTitles() const
{
    return m_maker && m_chart ? m_maker->cutTitles(m_chart) : QStringList();
}

} // namespace yomba
