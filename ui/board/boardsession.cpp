// The board's rooms following the game's session: what each does before and after a move.
#include <QAction>
#include <QPushButton>

#include "advisor.h"
#include "bestgames.h"
#include "boardwindow.h"
#include "cardannotations.h"
#include "computerseats.h"
#include "gamesession.h"
#include "hintpanel.h"
#include "keyrouter.h"
#include "tablepanel.h"
#include "turn.h"
#include "winnerpanel.h"

namespace yomba {

void TForm1::followSession()
{
    GameSession* s = m_session;
    connect(s, &GameSession::rolling, m_advisor, &Advisor::beforeRoll);
    connect(s, &GameSession::scoring, this, [this](int seat, int row) {
        m_annotations->clearPreview(seat);
        m_hint->clear();
        m_advisor->beforeScore(seat, row);
    });
    // The cells a computer filled are marked until a person acts.
    connect(s, &GameSession::scored, this, [this](int seat, int row, ScoreResult result) {
        if (result != ScoreResult::Ignored && &m_session->kindOf(seat) == m_computers)
            m_annotations->markComputerCell(seat, row);
    });
    // Input that waited while the dice rolled or a score chain played goes.
    connect(s, &GameSession::rolled, this, [this] { m_keys->dropPendingInput(); });
    connect(s, &GameSession::scored, this, [this] { m_keys->dropPendingInput(); });
    connect(s, &GameSession::undone, this, [this] {
        m_computers->takenBack();
        m_annotations->clearComputerCells(); // a person acted, even within a computer's step
        m_advisor->afterUndo(m_gs.currentPlayer);
    });
    // After every change, in this order: the advisor's record, the hint, the card, the commands,
    // the winner and the best games, the table and its futures asked for, the computer's next
    // step.
    connect(s, &GameSession::changed, m_advisor, &Advisor::sync);
    connect(s, &GameSession::changed, this, [this] {
        m_hint->clearIfMoved();
        m_annotations->refresh();
        showCommands();
        m_winner->show();
        m_bestGames->sync();
        if (m_computers->wantsTable())
            m_advisor->requestStrategy();
        // A game of several seats plays and hints to win once the table is there.
        if (m_gs.playerCount > 1 && !m_gs.noGameRunning && m_advisor->strategy())
            m_advisor->requestFutures();
        m_computers->sync();
    });
}

void TForm1::showCommands()
{
    UndoScore->setEnabled(canUndoScore(m_gs) && !m_table->atTable());
    const bool over = isGameOver(m_gs);
    Hint->setEnabled(!m_gs.noGameRunning && isSeat(m_gs.currentPlayer) && !over);
    ReviewLastGame->setEnabled(!m_advisor->lastGame().empty());
    btnReview->setVisible(over && !m_advisor->lastGame().empty());
}

} // namespace yomba
