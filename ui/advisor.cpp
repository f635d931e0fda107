/*
 * Follows a game by comparing the shared GameState with its own log: sync() opens a log when
 * gamesStarted changes, copies the totals and closes the log at game over, while beforeRoll() and
 * beforeScore() add decisions to it. Those two must run before the board changes the state, since
 * position and choice are read from it. hint() and reviewLastGame() combine the state or the
 * closed log with the table, and give nothing until it has been requested and is ready.
 */
#include "advisor.h"

#include <stdexcept>

#include "strategy/gameposition.h"
#include "strategy/yombarules.h"
#include "turn.h"

namespace yomba {

Advisor::Advisor(const GameState& gs, QObject* parent) : QObject(parent), m_gs(gs) {}

void Advisor::setStrategyFiles(const StrategyFiles& files)
{
    m_files = files;
    m_filesSet = true;
}

StrategyProvider* Advisor::provider()
{
    if (!m_provider) {
        if (!m_filesSet)
            setStrategyFiles(strategyFilesFor(QStringLiteral("yomba")));
        m_provider = new StrategyProvider(strategy::yombaRules(), m_files, this);
        // Connected before provider() returns, so nothing that request() sets off can be missed.
        connect(m_provider, &StrategyProvider::progress, this, &Advisor::progress);
        connect(m_provider, &StrategyProvider::ready, this, &Advisor::ready);
        connect(m_provider, &StrategyProvider::failed, this, &Advisor::failed);
    }
    return m_provider;
}

void Advisor::requestStrategy()
{
    provider()->request();
}

const strategy::Strategy* Advisor::strategy() const
{
    // Does not create the provider: asking for a hint or a review never starts the loading.
    return m_provider ? m_provider->strategy() : nullptr;
}

std::optional<Hint> Advisor::hint() const
{
    const strategy::Strategy* table = strategy();
    const int seat = m_gs.currentPlayer;
    if (!table || seat < 1 || seat > m_gs.playerCount || m_gs.noGameRunning || isGameOver(m_gs))
        return std::nullopt;
    Hint hint;
    hint.seat = seat;
    hint.position = strategy::positionOf(m_gs, seat);
    hint.doublerArmed = m_gs.doublerPending;
    try {
        const std::vector<strategy::Choice> choices = table->advise(hint.position);
        if (choices.empty())
            return std::nullopt;
        // The choices are taken as sorted best first; a single one leaves nextBest empty.
        hint.best = choices[0];
        if (choices.size() > 1)
            hint.nextBest = choices[1];
    } catch (const std::invalid_argument&) {
        return std::nullopt; // a card the rules cannot reach, e.g. edited by hand
    }
    return hint;
}

void Advisor::hintShown()
{
    m_hinted = true;
}

void Advisor::sync()
{
    if (m_gs.gamesStarted != m_currentGame) {
        // A game that was left unfinished ends with the next one.
        if (!m_currentClosed && !m_current.empty())
            closeGame(false);
        std::vector<std::string> names;
        for (int seat = 1; seat <= m_gs.playerCount && seat <= kSeats; ++seat)
            names.push_back(m_gs.playerNames[seat]);
        m_current.start(names);
        m_currentGame = m_gs.gamesStarted;
        m_currentClosed = false;
        // A hint shown in the earlier game must not count for the first decision of this one.
        m_hinted = false;
    }
    if (m_currentClosed || m_currentGame == 0)
        return;
    // The totals go in before closeGame(), so that the copy in m_last has the final scores.
    for (int seat = 1; seat <= m_current.seats(); ++seat)
        m_current.setTotal(seat, m_gs.scores[seat][RowGrand]);
    if (isGameOver(m_gs))
        closeGame(true);
}

void Advisor::closeGame(bool finished)
{
    // m_current keeps its contents, but the closed flag stops further records until sync() sees a
    // new game.
    m_last = m_current;
    m_lastFinished = finished;
    m_currentClosed = true;
}

void Advisor::record(int seat, const strategy::Choice& choice)
{
    strategy::Decision decision;
    decision.position = strategy::positionOf(m_gs, seat);
    decision.taken = choice;
    decision.hinted = m_hinted;
    // One hint marks one decision; the next starts without it.
    m_hinted = false;
    m_current.record(seat, decision);
}

void Advisor::beforeRoll()
{
    sync();
    if (m_currentClosed)
        return;
    if (const auto choice = strategy::rollChoice(m_gs))
        record(m_gs.currentPlayer, *choice);
}

void Advisor::beforeScore(int seat, int boardRow)
{
    sync();
    if (m_currentClosed)
        return;
    if (const auto choice = strategy::clickChoice(m_gs, seat, boardRow))
        record(seat, *choice);
}

void Advisor::afterUndo(int seat)
{
    if (!m_currentClosed)
        m_current.takeBack(seat);
    sync();
}

std::optional<strategy::GameReview> Advisor::reviewLastGame() const
{
    const strategy::Strategy* table = strategy();
    if (!table || m_last.empty())
        return std::nullopt;
    try {
        return strategy::reviewGame(*table, m_last);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace yomba
