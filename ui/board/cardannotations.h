#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "boardlayout.h"

class QAction;
class QLabel;
class QPushButton;

namespace yomba {

class SeatMark;

// What the score card shows beside the engine's texts: the preview, the current column's frame,
// the doubled cells, the keyboard's row, the computer's last cells, and the names screen
// readers read for cells, dice and buttons, which follow the same state.
class CardAnnotations {
public:
    struct Widgets {
        const CellGrid& cells;
        const SeatCells& nameCells;
        const DieImages& dice;
        SeatMark* seatMark;
        QAction* showPreview; // Options > Show Score Preview
        QPushButton* rollButton;
        QPushButton* doubler;
        QLabel* currentPlayer;
    };
    CardAnnotations(const GameState& gs, Widgets widgets);

    // Brings the card and the accessible names up to date with the game.
    void refresh();
    // The preview of the turn being scored goes at once, not after the score's sounds.
    void clearPreview(int seat);

    // The row of the current player that Space would score, 0 for none.
    int highlightedRow() const { return m_highlightRow; }
    // Up (-1) or Down (1) among the open rows; false when there is none to move to.
    bool moveHighlight(int step);

    // The computer filled the cell: marked until a person acts.
    void markComputerCell(int seat, int row) { m_computerCells.emplace_back(seat, row); }
    // A person acted: the computer's marks go.
    void clearComputerCells();

private:
    void showComputerCells();
    void updateAccessibleNames();

    const GameState& m_gs;
    Widgets m_w;
    int m_highlightRow = 0;
    int m_highlightSeat = 0; // the seat and game the keyboard's row was chosen in
    std::uint32_t m_highlightGame = 0;
    // The cells (seat, row) the computer filled since a person last acted, in this game.
    std::vector<std::pair<int, int>> m_computerCells;
    std::uint32_t m_computerCellsGame = 0;
};

} // namespace yomba
