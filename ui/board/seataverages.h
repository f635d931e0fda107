#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <memory>

#include "gamestate.h"

class QLineEdit;

namespace yomba {

class HistoryReader;
struct AverageTally;
struct HistoryScan;

// The players' averages in the board's average cells (P1Avg …). Each history is read through
// a HistoryReader: a large one on a worker, while its cell shows "..." and says "Reading…",
// and the average goes into the cell when it is there.
class SeatAverages : public QObject {
    Q_OBJECT
public:
    // The board's average cells by seat (a null one shows nothing); they outlive this.
    explicit SeatAverages(const std::array<QLineEdit*, kSeats + 1>& cells);
    ~SeatAverages() override;

    // The text for the seat's cell now: its player's average, or "..." while it is read. A
    // read made when the players were chosen serves the new game that follows the choice, so
    // that a game's start reads every history once. *refusal (if given): why the history was
    // left unread, or empty.
    QString chosen(int seat, const QString& player, QString* refusal);
    QString atNewGame(int seat, const QString& player);
    // A game was recorded: the next new game reads the histories again.
    void forget();
    // Stops every read under way; their cells keep "...".
    void stop();
    // Whether the seat's average is being read, for tests.
    bool isReading(int seat) const;

private:
    struct Seat {
        HistoryReader* reader = nullptr;
        QString player;
        QString text;
        bool fresh = false; // read at the choice of players, not yet shown by a new game
        std::shared_ptr<AverageTally> tally;
    };
    QString read(int seat, const QString& player, QString* refusal);
    void take(int seat, const HistoryScan& scan);
    void finished(int seat, const HistoryScan& scan);
    void showInCell(int seat, const QString& text, bool reading);

    std::array<QLineEdit*, kSeats + 1> m_cells;
    std::array<Seat, kSeats + 1> m_seats;
};

} // namespace yomba
