/*
 * Shows the review of a game in a dialog: a summary row per player, a table row per decision, and
 * charts drawn by a module that is loaded on demand. The constructor builds empty tables and a
 * place for the charts; showReview() fills them, keeps a copy of the review and has the chart of
 * expected totals made. With several players that chart goes on one tab, and a second tab holds a
 * note until showChances() puts a chart there or showChancesFailed() changes the note.
 * showWaiting() empties the tables and charts until the next review. A non-null m_tabs marks a
 * review that can take chances, and clearCharts() resets the chart pointers together.
 */
#include "reviewwindow.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "choicetext.h"
#include "modules.h"
#include "numbertext.h"
#include "reviewchartapi.h"
#include "widgets.h"

namespace yomba {

namespace {

// Numbers are set to the right so that their digits line up down a column. The caller hands the
// item to a table, which then owns it.
QTableWidgetItem* item(const QString& text, bool number = false)
{
    auto* made = new QTableWidgetItem(text);
    made->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
    return made;
}

// The limit of 0.05 is half a step of the one decimal shown: -0.04 reads 0.0, while -0.06 goes on
// to decimalText() as it is.
QString points(double value)
{
    // A tiny negative from rounding shows as 0.0, not -0.0.
    return decimalText(std::abs(value) < 0.05 ? 0.0 : value, 1);
}

// The plus sign starts at the same 0.05 at which points() stops showing zero, so 0.04 reads "0.0"
// and not "+0.0". A loss gets no sign here; points() has to bring it.
QString signedPoints(double value)
{
    const QString shown = points(value);
    return value >= 0.05 ? QStringLiteral("+") + shown : shown;
}

QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& headers)
{
    // No rows yet: whoever fills the table sets their number first.
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

// The summary's column of the chance lost, shown beside the points lost.
constexpr int kChanceColumn = 6;
// The position after which the chance lost is shown. kChanceColumn doubles as the number of
// columns in a summary without it.
constexpr int kPointsLostColumn = 3;

// Each decision at a point of its turn: the turn's decisions spread evenly, its score on the
// turn's number.
QList<QPointF> turnPoints(const std::vector<strategy::DecisionReview>& decisions,
                          const std::vector<double>& values)
{
    QList<QPointF> out;
    // Takes the decisions in runs of the same turn, [first, end), so those of one turn must stand
    // together. There must be a value for each decision, as values is read by the same index.
    std::size_t first = 0;
    while (first < decisions.size()) {
        std::size_t end = first;
        while (end < decisions.size() && decisions[end].turn == decisions[first].turn)
            ++end;
        const double count = double(end - first);
        for (std::size_t i = first; i < end; ++i) {
            // The third turn with three decisions gives x = 2.33, 2.67 and 3; with a single
            // decision it gives just 3. The count is a double, since a whole-number division would
            // put all but the last at 2.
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
    // Leaves 20 pixels of the width and 60 of the height free: with 1366 by 768 available, the
    // designed 940 by 900 becomes 940 by 708. Without a screen the size stays as asked.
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
    // The summary asks for the room its rows need, which leaves the rest of the height to the
    // splitter below.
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
    // Stays for the window's life; showReview() puts either the single chart or the tabs into it.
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
    // Hiding keeps the window and what it shows, so it can be shown again without being filled
    // anew.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_summary);
    layout->addWidget(m_meaning);
    layout->addWidget(split, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    keepOnScreen(this);
}

// Can be called again for the next game: the table cells are replaced and the charts are deleted
// and made anew. When the chart module cannot be had, the tables are still filled and shown.
void ReviewWindow::showReview(const strategy::GameReview& review, bool finished)
{
    m_heading->setText(finished ? tr("The last game, decision by decision.")
                                : tr("The last game, up to where it was ended."));
    m_meaning->setText(tr("Best play: what a new game is worth, played perfectly. Points lost "
                          "(skill): the sum of what each decision cost in expected points, 0 for a "
                          "best one. Luck: the score, less best play, plus the points lost%1. "
                          "Dice: g green, p pink.")
                           .arg(finished ? QString()
                                         : tr(" (for a game not played out, the expected final "
                                              "total where it stopped stands for the score)")));

    const bool several = review.players.size() > 1;
    if (several) {
        // Added to the text set just above, so repeated reviews do not pile the sentence up.
        m_meaning->setText(m_meaning->text() +
                           tr(" Chance lost: the sum of what each decision cost in chance to win "
                              "against the best choice to win, in percentage points."));
    }
    m_summary->setColumnCount(several ? kChanceColumn + 1 : kChanceColumn);
    if (several) {
        m_summary->setHorizontalHeaderItem(kChanceColumn, new QTableWidgetItem(tr("Chance lost")));
        QHeaderView* header = m_summary->horizontalHeader();
        // Moves the column on screen only; its cells are still set under kChanceColumn. The first
        // time it goes from place 6 to 4, right after the points lost. At a later review it
        // already stands at 4, and asking for its visual index makes the move do nothing.
        header->moveSection(header->visualIndex(kChanceColumn), kPointsLostColumn + 1);
    }
    m_summary->setRowCount(int(review.players.size()));
    // The rows of all players are counted beforehand, because setItem() needs its row to exist; r
    // below then runs through them from player to player.
    int rows = 0;
    for (const strategy::PlayerReview& p : review.players)
        rows += int(p.decisions.size());
    m_decisions->setRowCount(rows);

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
        // The ellipsis holds the cell until showChances() puts the figure there.
        if (several)
            m_summary->setItem(i, kChanceColumn, item(QString(QChar(0x2026)), true));

        ChartLine line{name, turnPoints(p.decisions, p.expectedAfter), {}, {}};
        // Grouped by the same decisions as the line, so best[d] has the same x as the line's point
        // d and its ring stands straight above or below it.
        const QList<QPointF> best = turnPoints(p.decisions, p.bestPlay);
        for (std::size_t d = 0; d < p.decisions.size(); ++d) {
            const strategy::DecisionReview& dr = p.decisions[d];
            const Dice& dice = dr.decision.position.dice;
            const QString done = choiceText(dice, dr.decision.taken, Wording::Done);
            m_decisions->setItem(r, 0, item(name));
            m_decisions->setItem(r, 1, item(QString::number(dr.turn), true));
            // The number of the roll just decided on: 2 rolls left is roll 1, none left is roll 3.
            m_decisions->setItem(r, 2,
                                 item(QString::number(3 - dr.decision.position.rollsLeft), true));
            m_decisions->setItem(r, 3, item(diceText(dice)));
            QString decision = done;
            if (dr.decision.hinted)
                decision += dr.followedHint ? tr(" (hint followed)") : tr(" (hint not followed)");
            m_decisions->setItem(r, 4, item(decision));
            // The cost decides, not a comparison of the two choices: a choice that costs nothing
            // reads "the same" even if dr.best names another of equal worth.
            m_decisions->setItem(
                r, 5,
                item(dr.cost > 0 ? choiceText(dice, dr.best, Wording::Advice) : tr("the same")));
            m_decisions->setItem(r, 6, item(points(dr.cost), true));
            // Any cost above zero earns a ring, even one such as 0.03 that the table shows as 0.0.
            if (dr.cost > 0)
                line.bestWhereLost << best[qsizetype(d)];
            ++r;
        }
        lines << line;
    }
    m_decisions->resizeColumnsToContents();

    // showChances() comes later and needs the names, the turns and the number of decisions, so the
    // window keeps its own copy.
    m_review = review;
    loadMaker();
    clearCharts();
    // The reference line is taken from the first player, so there must be one.
    if (m_maker && !review.players.empty()) {
        QWidget* room = this;
        if (several) {
            // Two charts of the same size, one at a time.
            m_tabs = new QTabWidget(this);
            m_tabs->setObjectName(QStringLiteral("ChartTabs"));
            m_chartBox->addWidget(m_tabs);
            // The page becomes the chart's parent, so the chart lives inside the tabs; a lone
            // player's chart goes straight into m_chartBox instead.
            room = new QWidget(m_tabs);
            m_tabs->addTab(room, tr("Expected total"));
            auto* chances = new QWidget(m_tabs);
            m_chanceBox = new QVBoxLayout(chances);
            m_chanceNote = new QLabel(tr("Working out the chances to win…"), chances);
            m_chanceNote->setObjectName(QStringLiteral("ChanceNote"));
            m_chanceNote->setAlignment(Qt::AlignCenter);
            m_chanceBox->addWidget(m_chanceNote);
            m_tabs->addTab(chances, tr("Chance to win"));
        }
        m_chart = m_maker->makeChart(lines, review.players.front().freshExpectation,
                                     tr("A new game under best play"), room);
        m_chart->setObjectName(QStringLiteral("Chart"));
        m_chart->setMinimumHeight(250);
        if (several) {
            auto* box = new QVBoxLayout(room);
            box->setContentsMargins(0, 0, 0, 0);
            box->addWidget(m_chart);
        } else {
            m_chartBox->addWidget(m_chart);
        }
    }
    show();
    raise();
    activateWindow();
}

void ReviewWindow::loadMaker()
{
    // The chart's module is loaded at the first review.
    if (!m_makerTried) {
        // Set before the attempt and never reset, so a module that fails to load is not tried
        // again at each review. m_maker then stays null, and no chart is made.
        m_makerTried = true;
        m_maker = qobject_cast<ReviewChartMaker*>(loadModule(
            QStringLiteral("yomba_reviewchart"), QStringLiteral(YOMBA_REVIEWCHART_PATH)));
    }
}

void ReviewWindow::clearCharts()
{
    // The charts go with the tabs that hold them.
    delete m_chart;
    // Deleted ahead of the tabs, the chart leaves its page's children and is not deleted a second
    // time with them. A lone player's chart is not on a tab at all, so deleting the tabs would not
    // reach it.
    m_chart = nullptr;
    // These three are only forgotten here: they belong to the second tab's page and are deleted
    // with m_tabs below.
    m_chanceChart = nullptr;
    m_chanceNote = nullptr;
    m_chanceBox = nullptr;
    delete m_tabs;
    m_tabs = nullptr;
}

// The results must be in the order of m_review's players, as they are matched by index.
void ReviewWindow::showChances(const std::vector<strategy::ChanceReview>& chances)
{
    // Tabs exist only when showReview() had a chart maker and several players, so m_maker,
    // m_chanceNote and m_chanceBox are used below without a test. Results that come after
    // showWaiting() or for a lone player are dropped here.
    if (!m_tabs || chances.size() != m_review.players.size())
        return;
    QList<ChartLine> lines;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const strategy::PlayerReview& p = m_review.players[i];
        const strategy::ChanceReview& c = chances[i];
        // turnPoints() reads a value for every decision, so the two must be equally long.
        if (c.after.size() != p.decisions.size())
            return;
        m_summary->setItem(int(i), kChanceColumn, item(points(c.lost), true));
        std::vector<double> after;
        std::vector<double> best;
        for (std::size_t d = 0; d < c.after.size(); ++d) {
            // The chances come as fractions and the chart's axis is in percent: 0.42 becomes 42.
            after.push_back(100 * c.after[d]);
            best.push_back(100 * c.best[d]);
        }
        ChartLine line{QString::fromLatin1(p.name), turnPoints(p.decisions, after), {}, {}};
        const QList<QPointF> bestPoints = turnPoints(p.decisions, best);
        for (std::size_t d = 0; d < c.after.size(); ++d) {
            if (c.best[d] > c.after[d])
                line.bestWhereLost << bestPoints[qsizetype(d)];
        }
        // A swing is the index of a decision, so its star lies exactly on the player's line.
        for (std::size_t d : c.swings)
            line.swings << line.points[qsizetype(d)];
        lines << line;
    }
    // A second call for the same review replaces the chart instead of adding another under it.
    delete m_chanceChart;
    // An even chance is an equal share of 100 %: 50 for two players, 25 for four. The note's
    // parent is the second tab's page.
    m_chanceChart = m_maker->makeChanceChart(lines, 100.0 / double(chances.size()),
                                             tr("An even chance"), m_chanceNote->parentWidget());
    m_chanceChart->setObjectName(QStringLiteral("ChanceChart"));
    m_chanceChart->setMinimumHeight(250);
    m_chanceNote->hide();
    m_chanceBox->addWidget(m_chanceChart);
}

void ReviewWindow::showChancesFailed()
{
    // There is no note without tabs, and once a chart stands the note is hidden, so a late failure
    // leaves the chart as it is.
    if (m_chanceNote && !m_chanceChart)
        m_chanceNote->setText(tr("The chances to win cannot be worked out."));
}

void ReviewWindow::showWaiting()
{
    m_heading->setText(tr("Working out the best play: the review follows in a moment."));
    m_meaning->clear();
    m_summary->setRowCount(0);
    m_decisions->setRowCount(0);
    // Takes the tabs away too, so chances that arrive during the wait are ignored although
    // m_review still holds the earlier game.
    clearCharts();
    show();
    raise();
}

QList<ChartLine> ReviewWindow::chartLines() const
{
    return m_maker && m_chart ? m_maker->linesOf(m_chart) : QList<ChartLine>();
}

QStringList ReviewWindow::cutChartTitles() const
{
    return m_maker && m_chart ? m_maker->cutTitles(m_chart) : QStringList();
}

// m_chanceChart is null until showChances() has made one, and again after clearCharts().
QList<ChartLine> ReviewWindow::chanceChartLines() const
{
    return m_maker && m_chanceChart ? m_maker->linesOf(m_chanceChart) : QList<ChartLine>();
}

QStringList ReviewWindow::cutChanceChartTitles() const
{
    return m_maker && m_chanceChart ? m_maker->cutTitles(m_chanceChart) : QStringList();
}

} // namespace yomba
