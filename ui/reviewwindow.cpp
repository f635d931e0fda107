#include "reviewwindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "modules.h"
#include "reviewchartapi.h"
#include "widgets.h"

namespace yomba {

namespace {

QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    return item;
}

QString points(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

ReviewWindow::ReviewWindow(QWidget* parent) : QDialog(parent, kDialogFrame)
{
    setObjectName(QStringLiteral("ReviewWindow"));
    setWindowTitle(QStringLiteral("Review of the Last Game"));
    resize(760, 700);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("Heading"));
    m_heading->setWordWrap(true);

    m_summary = new QTableWidget(0, 6, this);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setHorizontalHeaderLabels({QStringLiteral("Player"), QStringLiteral("Final score"),
                                          QStringLiteral("Expected"), QStringLiteral("Points lost"),
                                          QStringLiteral("Luck"), QStringLiteral("Hints")});
    m_summary->verticalHeader()->hide();
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* meaning = new QLabel(
        QStringLiteral("Expected: what a new game is worth under best play. Points lost (skill): "
                       "what the choices cost in expected points, 0 for a best choice. Luck: the "
                       "final score less what the player's own choices led him to expect "
                       "(final − expected + points lost)."),
        this);
    meaning->setObjectName(QStringLiteral("Meaning"));
    meaning->setWordWrap(true);

    m_decisions = new QTableWidget(0, 6, this);
    m_decisions->setObjectName(QStringLiteral("Decisions"));
    m_decisions->setHorizontalHeaderLabels({QStringLiteral("Player"), QStringLiteral("Turn"),
                                            QStringLiteral("Dice"), QStringLiteral("Done"),
                                            QStringLiteral("Best"), QStringLiteral("Cost")});
    m_decisions->verticalHeader()->hide();
    m_decisions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_decisions->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_decisions->horizontalHeader()->setStretchLastSection(true);

    auto* chartArea = new QWidget(this);
    m_chartBox = new QVBoxLayout(chartArea);
    m_chartBox->setContentsMargins(0, 0, 0, 0);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_decisions);
    split->addWidget(chartArea);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_summary);
    layout->addWidget(meaning);
    layout->addWidget(split, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    keepOnScreen(this);
}

void ReviewWindow::showReview(const QList<ReviewedPlayer>& players, bool endedEarly)
{
    m_heading->setText(endedEarly ? QStringLiteral("The last game, up to where it was ended.")
                                  : QStringLiteral("The last game, decision by decision."));
    m_summary->setRowCount(int(players.size()));
    int decisions = 0;
    for (const ReviewedPlayer& p : players)
        decisions += int(p.rows.size());
    m_decisions->setRowCount(decisions);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    int r = 0;
    QList<ChartLine> lines;
    for (int i = 0; i < players.size(); ++i) {
        const ReviewedPlayer& p = players[i];
        m_summary->setItem(i, 0, cell(p.name));
        m_summary->setItem(i, 1, cell(QString::number(p.finalScore, 'f', 0), right));
        m_summary->setItem(i, 2, cell(points(p.fresh), right));
        m_summary->setItem(i, 3, cell(points(p.lost), right));
        m_summary->setItem(i, 4, cell((p.luck >= 0 ? QStringLiteral("+") : QString()) +
                                          points(p.luck),
                                      right));
        m_summary->setItem(i, 5, cell(QString::number(p.hints), right));
        for (const ReviewedPlayer::Row& row : p.rows) {
            m_decisions->setItem(r, 0, cell(p.name));
            m_decisions->setItem(r, 1, cell(QString::number(row.turn), right));
            m_decisions->setItem(r, 2, cell(row.dice));
            m_decisions->setItem(r, 3,
                                 cell(row.hinted ? row.taken + QStringLiteral(" (hint)")
                                                 : row.taken));
            m_decisions->setItem(r, 4, cell(row.cost > 0 ? row.best : QStringLiteral("the same")));
            m_decisions->setItem(r, 5, cell(points(row.cost), right));
            ++r;
        }
        lines << ChartLine{p.name, p.line};
    }

    // The chart's module is loaded at the first review.
    if (!m_makerTried) {
        m_makerTried = true;
        m_maker = qobject_cast<ReviewChartMaker*>(
            loadModule(QStringLiteral("yomba_reviewchart"), QStringLiteral(YOMBA_REVIEWCHART_PATH)));
    }
    delete m_chart;
    m_chart = nullptr;
    if (m_maker && !players.isEmpty()) {
        m_chart = m_maker->makeChart(lines, players.front().fresh,
                                     QStringLiteral("A new game under best play"), this);
        m_chart->setObjectName(QStringLiteral("Chart"));
        m_chart->setMinimumHeight(260);
        m_chartBox->addWidget(m_chart);
    }
    show();
    raise();
    activateWindow();
}

QList<QList<double>> ReviewWindow::chartLines() const
{
    QList<QList<double>> out;
    if (m_maker && m_chart) {
        for (const ChartLine& line : m_maker->linesOf(m_chart))
            out << line.points;
    }
    return out;
}

QStringList ReviewWindow::chartNames() const
{
    QStringList out;
    if (m_maker && m_chart) {
        for (const ChartLine& line : m_maker->linesOf(m_chart))
            out << line.name;
    }
    return out;
}

} // namespace yomba
