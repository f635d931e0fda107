#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>

#include "strategy/review.h"

class QLabel;
class QTableWidget;
class QVBoxLayout;

namespace yomba {

class ReviewChartMaker;
struct ChartLine;

// "Review of the Last Game": for each player every decision, the best choice and what it cost,
// his figures, and a chart of the game turn by turn. Not modal.
class ReviewWindow : public QDialog {
    Q_OBJECT
public:
    // size: the size to open at, within the screen; invalid: the designed size.
    explicit ReviewWindow(QWidget* parent = nullptr, QSize size = QSize());

    // finished: the game ran to its end; else it is reviewed up to where it stopped.
    void showReview(const strategy::GameReview& review, bool finished);
    // Shown while the strategy table is being got, until showReview().
    void showWaiting();

    // The chart's lines, one per player, for checks; empty when no chart could be drawn.
    QList<ChartLine> chartLines() const;
    // The chart's titles drawn cut short as it is laid out now.
    QStringList cutChartTitles() const;

private:
    QLabel* m_heading;
    QTableWidget* m_summary;
    QLabel* m_meaning;
    QTableWidget* m_decisions;
    QWidget* m_chart = nullptr;
    QVBoxLayout* m_chartBox;
    const ReviewChartMaker* m_maker = nullptr;
    bool m_makerTried = false;
};

} // namespace yomba
