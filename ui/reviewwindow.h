#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QTableWidget;
class QVBoxLayout;

namespace yomba {

class ReviewChartMaker;

// What the review shows of one player's game.
struct ReviewedPlayer {
    struct Row {
        int turn = 0;   // 1..15
        QString dice;   // as they lay, e.g. "6g 6p 5g 2p 2g"
        QString taken;  // what he did
        QString best;   // the best choice there
        double cost = 0; // expected points it cost; 0 for a best choice
        bool hinted = false;
    };
    QString name;
    double finalScore = 0;
    double fresh = 0;  // a new game under best play
    double lost = 0;   // the points his choices cost: skill
    double luck = 0;   // final - fresh + lost
    int hints = 0;
    QList<Row> rows;
    QList<double> line; // the expected final total after each decision
};

// "Review of the Last Game": for each player every decision, the best choice and what it cost,
// his figures, and a chart of the game decision by decision. Not modal.
class ReviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReviewWindow(QWidget* parent = nullptr);

    void showReview(const QList<ReviewedPlayer>& players, bool endedEarly);

    // The chart's lines (one per player), for checks; empty when no chart could be drawn.
    QList<QList<double>> chartLines() const;
    QStringList chartNames() const;

private:
    QLabel* m_heading;
    QTableWidget* m_summary;
    QTableWidget* m_decisions;
    QWidget* m_chart = nullptr;
    QVBoxLayout* m_chartBox;
    const ReviewChartMaker* m_maker = nullptr;
    bool m_makerTried = false;
};

} // namespace yomba
