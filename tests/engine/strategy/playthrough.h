#pragma once

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "board.h"
#include "fakeboard.h"
#include "gamestate.h"
#include "strategy/gameposition.h"
#include "strategy/review.h"
#include "turn.h"

namespace yomba::strategy::testing {

// Plays a new game of the seated players to its end through the turn flow, as players at the
// board do: at each position pick() names the choice, made by marking the dice to throw and
// rolling, or by arming the doubler and clicking the row. The log gets every decision, noted as
// the window notes it just before the roll or the click, and each Grand total after a score.
inline void playThrough(GameState& gs, Board& board, GameLog& log,
                        const std::function<Choice(const InTurn&)>& pick)
{
    std::vector<std::string> names;
    for (int seat = 1; seat <= gs.playerCount; ++seat)
        names.push_back(gs.playerNames[seat]);
    log.start(names);
    newGame(gs, board);
    while (!gs.noGameRunning) {
        const int seat = gs.currentPlayer;
        const InTurn position = positionOf(gs, seat);
        const Choice choice = pick(position);
        if (choice.kind == Choice::Kind::Keep) {
            for (int n = 1; n <= kDice; ++n) {
                if (!choice.hold[n - 1])
                    markDieForRoll(gs, board, n);
            }
            log.record(seat, {position, rollChoice(gs).value()});
            rollDice(gs, board);
        } else {
            if (gs.doublerPending != choice.doubled)
                toggleDoubler(gs, board);
            const int row = boardRowOf(choice);
            log.record(seat, {position, clickChoice(gs, seat, row).value()});
            scoreCellClicked(gs, board, seat, row);
            log.setTotal(seat, gs.scores[seat][RowGrand]);
        }
    }
}

// A game of six played to its end with fair dice, each player taking the best choice and one
// time in five one of the next four instead, as players do; its log.
inline GameLog gameOfSixAsPlayersPlay(const Strategy& s)
{
    GameState gs;
    FakeBoard board(std::uint64_t{1});
    seatPlayers(gs, {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"});
    gs.noGameRunning = true;
    std::mt19937_64 rng(2);
    GameLog log;
    playThrough(gs, board, log, [&](const InTurn& p) {
        const std::vector<Choice> choices = s.advise(p);
        const std::size_t other = 1 + rng() % std::min<std::size_t>(4, choices.size() - 1);
        return rng() % 5 == 0 && choices.size() > 1 ? choices[other] : choices.front();
    });
    return log;
}

} // namespace yomba::strategy::testing
