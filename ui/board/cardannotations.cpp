/*
 * Draws on the score card what goes beyond the plain scores: previews, the keyboard's highlight,
 * doubled rows, the computer's latest cells, the current seat's mark and the accessible names.
 * refresh works nearly all of it out anew from the game state. Only the highlight and the list of
 * computer cells are remembered between calls, each with the game it belongs to, so that a new
 * game drops them. moveHighlight changes the stored row without drawing; the caller has to
 * refresh.
 */
#include "cardannotations.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "boardlayout.h"
#include "choicetext.h"
#include "rules.h"
#include "scorecell.h"
#include "turn.h"

namespace yomba {

CardAnnotations::CardAnnotations(const GameState& gs, Widgets widgets) : m_gs(gs), m_w(widgets) {}

// The seat indexes the cells unchecked, so callers must pass a value from 1 to kSeats.
void CardAnnotations::clearPreview(int seat)
{
    for (int r = 1; r <= kRows; ++r)
        m_w.cells[seat][r]->setPreview(QString());
}

void CardAnnotations::clearComputerCells()
{
    // With nothing marked there is nothing to redraw, so a person's repeated actions skip the pass
    // over the whole card.
    if (m_computerCells.empty())
        return;
    m_computerCells.clear();
    showComputerCells();
}

void CardAnnotations::showComputerCells()
{
    // A changed gamesStarted means the list stems from an earlier game, so it is emptied before
    // anything is drawn from it.
    if (m_computerCellsGame != m_gs.gamesStarted) {
        m_computerCellsGame = m_gs.gamesStarted;
        m_computerCells.clear();
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int row = 1; row <= kRows; ++row) {
            const bool marked = std::find(m_computerCells.begin(), m_computerCells.end(),
                                          std::pair(seat, row)) != m_computerCells.end();
            // Set for marked and unmarked cells alike; that is how a mark disappears once its cell
            // has left the list.
            m_w.cells[seat][row]->setComputerMark(marked);
        }
    }
}

// Moves the highlight among the rows that can be scored now and returns false, leaving it as it
// was, when there are none or no player is current.
bool CardAnnotations::moveHighlight(int step)
{
    const int seat = m_gs.currentPlayer;
    const auto preview = scorePreview(m_gs);
    // The open rows in board order; from none, Down starts at the top and Up at the bottom.
    std::vector<int> open;
    for (int row = 1; row <= kRows; ++row) {
        if (preview[row].shown)
            open.push_back(row);
    }
    if (open.empty() || seat < 1)
        return false;
    const auto at = std::find(open.begin(), open.end(), m_highlightRow);
    int index = 0;
    if (at == open.end())
        index = step > 0 ? 0 : int(open.size()) - 1;
    else
        index = (int(at - open.begin()) + step + int(open.size())) % int(open.size());
    m_highlightRow = open[std::size_t(index)];
    // Seat and game are stored with the row, so refresh can tell when the highlight belongs to
    // another turn and drop it.
    m_highlightSeat = seat;
    m_highlightGame = m_gs.gamesStarted;
    return true;
}

void CardAnnotations::refresh()
{
    const int current = m_gs.currentPlayer;
    const bool running = !m_gs.noGameRunning && isSeat(current);
    const auto preview = scorePreview(m_gs);
    // Row 0 stands for no highlight, and preview is then read at index 0, so it needs an entry
    // there. A row that can no longer be scored loses its highlight here.
    if (!running || !preview[m_highlightRow].shown)
        m_highlightRow = 0;
    if (m_highlightSeat != current || m_highlightGame != m_gs.gamesStarted)
        m_highlightRow = 0; // the keyboard's row is the current player's only

    // Collects the largest bonus of all previewed rows. It is written to RowYomba only after the
    // loops, since they set the preview of every cell and would overwrite it.
    int yombaBonus = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int row = 1; row <= kRows; ++row) {
            ScoreCell* c = m_w.cells[seat][row];
            QString shown;
            if (seat == current && m_w.showPreview->isChecked() && preview[row].shown) {
                const int points = preview[row].score.points;
                // An empty cell previews the score itself, a filled one what would be added: 12
                // points show as "12" or "+12".
                shown = c->text().isEmpty() ? QString::number(points)
                                            : QStringLiteral("+%1").arg(points);
                yombaBonus = std::max(yombaBonus, preview[row].score.yombaBonus);
            }
            c->setPreview(shown);
            // The check against playerCount keeps a doubledRow entry of a seat not in play from
            // marking its column.
            c->setDoubled(seat <= m_gs.playerCount && m_gs.doubledRow[seat] == row);
            c->setHighlighted(seat == current && row == m_highlightRow);
        }
    }
    // A click in a row that pays for five of a kind would also bring the Yomba bonus.
    if (yombaBonus > 0)
        m_w.cells[current][RowYomba]->setPreview(QStringLiteral("+%1").arg(yombaBonus));

    m_w.seatMark->setVisible(running);
    if (running) {
        // The left edge is 106 for seat 1 and moves by kColumnStep for each further seat. Lowering
        // the mark puts it behind its sibling widgets, so it does not cover the cells.
        m_w.seatMark->setGeometry(111 + kColumnStep * (current - 1) - 5, 21, 42, 389);
        m_w.seatMark->lower();
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        // Changes a copy of the cell's own font, so that size and family stay and only the weight
        // differs.
        QFont f = m_w.nameCells[seat]->font();
        f.setBold(running && seat == current);
        m_w.nameCells[seat]->setFont(f);
    }
    // Must come before the accessible names, which read the computer's mark back from the cells.
    showComputerCells();
    updateAccessibleNames();
}

// Builds the spoken text from the cells as already drawn. An empty cell of an unnamed second seat
// that would bring 12 points reads "Seat 2, ", the row's caption, then ": open, 12 if scored now".
void CardAnnotations::updateAccessibleNames()
{
    // The empty entry at index 0 lets a face from 1 to 6 be the index directly. The macro only
    // marks the words for translation; they are translated where they are used.
    static const char* const faceWords[7] = {"",
                                             QT_TRANSLATE_NOOP("CardAnnotations", "one"),
                                             QT_TRANSLATE_NOOP("CardAnnotations", "two"),
                                             QT_TRANSLATE_NOOP("CardAnnotations", "three"),
                                             QT_TRANSLATE_NOOP("CardAnnotations", "four"),
                                             QT_TRANSLATE_NOOP("CardAnnotations", "five"),
                                             QT_TRANSLATE_NOOP("CardAnnotations", "six")};
    const int current = m_gs.currentPlayer;
    const auto preview = scorePreview(m_gs);
    const bool previewShown = m_w.showPreview->isChecked();
    for (int seat = 1; seat <= kSeats; ++seat) {
        QString player = QString::fromLatin1(m_gs.playerNames[seat]);
        if (player.isEmpty())
            player = QCoreApplication::translate("CardAnnotations", "Seat %1").arg(seat);
        for (int row = 1; row <= kRows; ++row) {
            ScoreCell* c = m_w.cells[seat][row];
            QString name =
                player + QStringLiteral(", ") + boardRowCaption(row) + QStringLiteral(": ");
            name += c->text().isEmpty() ? QCoreApplication::translate("CardAnnotations", "open")
                                        : c->text();
            if (seat == current && previewShown && preview[row].shown) {
                const RowScore& s = preview[row].score;
                name +=
                    c->text().isEmpty()
                        ? QCoreApplication::translate("CardAnnotations", ", %1 if scored now")
                              .arg(s.points)
                        : QCoreApplication::translate("CardAnnotations", ", %1 more if scored now")
                              .arg(s.points);
                if (s.yombaBonus > 0)
                    name +=
                        QCoreApplication::translate("CardAnnotations", ", with a Yomba bonus of %1")
                            .arg(s.yombaBonus);
            }
            if (c->isDoubled())
                name += QCoreApplication::translate("CardAnnotations", ", doubled");
            if (c->hasComputerMark())
                name +=
                    QCoreApplication::translate("CardAnnotations", ", the computer's last score");
            c->setAccessibleName(name);
        }
    }
    for (int die = 1; die <= kDice; ++die) {
        const int face = m_gs.dice[die];
        // A die without a valid face keeps its former name, and faceWords is not read out of
        // range.
        if (face < 1 || face > 6)
            continue;
        QString name = QCoreApplication::translate("CardAnnotations", "Die %1: %2, %3")
                           .arg(die)
                           .arg(QCoreApplication::translate("CardAnnotations", faceWords[face]),
                                m_gs.dieColours[die] == 1
                                    ? QCoreApplication::translate("CardAnnotations", "green")
                                    : QCoreApplication::translate("CardAnnotations", "pink"));
        if (!dieShown(m_gs, die))
            name += QCoreApplication::translate("CardAnnotations", ", to be rolled");
        m_w.dice[die]->setAccessibleName(name);
    }
    // With rolling enabled and one roll used, 3 - 1 leaves 2; with rolling disabled the count is 0
    // whatever rollsUsed says.
    const int rollsLeft = m_gs.rollEnabled ? 3 - m_gs.rollsUsed : 0;
    m_w.rollButton->setAccessibleDescription(
        rollsLeft > 0
            ? QCoreApplication::translate("CardAnnotations", "%n rolls left", nullptr, rollsLeft)
            : QCoreApplication::translate("CardAnnotations",
                                          "No rolls left: score a row on the board"));
    m_w.doubler->setAccessibleDescription(
        m_gs.doublerPending
            ? QCoreApplication::translate("CardAnnotations", "Armed: the next score is doubled")
            : QCoreApplication::translate("CardAnnotations", "Doubles the next score, once"));
    // Reads the name from the label, so the label must be up to date before this runs.
    m_w.currentPlayer->setAccessibleName(
        QCoreApplication::translate("CardAnnotations", "Current player: ") +
        m_w.currentPlayer->text());
}

} // namespace yomba
