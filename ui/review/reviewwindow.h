#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>

#include "strategy/review.h"

class QLabel;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace yomba {

class ReviewChartMaker;
struct ChartLine;

// "Review of the Last Game": for each player every decision, the best choice and what it cost,
// his figures, and a chart of the game turn by turn; in a game of several seats a second chart,
// of the chances to win, and the chance each player's choices cost. Not modal.
class ReviewWindow : public QDialog {
    Q_OBJECT
public:
    // size: the size to open at, within the screen; invalid: the designed size.
    explicit ReviewWindow(QWidget* parent = nullptr, QSize size = QSize());

    // finished: the game ran to its end; else it is reviewed up to where it stopped.
    void showReview(const strategy::GameReview& review, bool finished);
    // Shown while the strategy table is being got, until showReview().
    void showWaiting();
    // The chances to win of the review on show (a game of several seats), seat 1 first: their
    // chart and the chance each player's choices cost. Until then a note says they are being
    // worked out; showChancesFailed() says they cannot be.
    void showChances(const std::vector<strategy::ChanceReview>& chances);
    void showChancesFailed();

    // The chart's lines, one per player, for checks; empty when no chart could be drawn.
    QList<ChartLine> chartLines() const;
    // The chart's titles drawn cut short as it is laid out now.
    QStringList cutChartTitles() const;
    // The same of the chart of the chances to win; empty before showChances().
    QList<ChartLine> chanceChartLines() const;
    QStringList cutChanceChartTitles() const;
    // The tabs of the two charts (a game of several seats); nullptr for one.
    QTabWidget* chartTabs() const { return m_tabs; }

private:
    void loadMaker();
    void clearCharts();

    QLabel* m_heading;
    QTableWidget* m_summary;
    QLabel* m_meaning;
    QTableWidget* m_decisions;
    QWidget* m_chart = nullptr;
    QVBoxLayout* m_chartBox;
    QTabWidget* m_tabs = nullptr;
    QVBoxLayout* m_chanceBox = nullptr; // on the tab of the chances
    QLabel* m_chanceNote = nullptr;
    QWidget* m_chanceChart = nullptr;
    strategy::GameReview m_review; // on show
    const ReviewChartMaker* m_maker = nullptr;
    bool m_makerTried = false;
};

} // namespace yomba
