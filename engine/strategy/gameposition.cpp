/*
 * Translates between the running game and the strategy's cards, positions and choices, reading the
 * game state without changing it. turnStartOf() builds a seat's card and positionOf() adds the
 * dice and rolls to it, while clickChoice() and rollChoice() express the player's possible input
 * as a Choice. Board rows are ids and strategy rows are indexes into the rule set's list, so every
 * row crosses over through that list.
 */
#include "gameposition.h"

#include "turn.h"
#include "yombarules.h"

namespace yomba::strategy {

namespace {

const RuleSet& gameRules()
{
    static const RuleSet rules = yombaRules();
    return rules;
}

bool filled(const GameState& gs, int seat, int boardRow)
{
    // The text decides, not the stored score, so a row scored with 0 still counts as filled.
    return !gs.cellText[seat][boardRow].empty();
}

} // namespace

TurnStart turnStartOf(const GameState& gs, int seat)
{
    const RuleSet& rules = gameRules();
    TurnStart card;
    card.upperTierPossible = true;
    int points = 0;
    for (const RowRule& row : rules.rows) {
        const bool isFilled = filled(gs, seat, row.id);
        // The Dumper's cell has text after its first use although uses may remain, so its own
        // counter is read. One entry is added per rule row, which keeps usesLeft in step with
        // rules.rows.
        if (row.id == RowDumper)
            card.usesLeft.push_back(gs.dumpersLeft[seat]);
        else
            card.usesLeft.push_back(isFilled ? 0 : 1);
        if (!isFilled)
            continue;
        const int value = gs.scores[seat][row.id];
        points += value;
        if (row.upper) {
            card.upperTotal += value;
            // One filled upper row below its threshold rules the tier out for good; open rows
            // leave it possible.
            card.upperTierPossible = card.upperTierPossible && meetsExtraThreshold(row.id, value);
        }
    }
    card.fiveKindRowPositive = yombaRowOf(gs, seat) == YombaRow::Scored;
    card.doublerAvailable = !gs.doublerUsed[seat];
    card.points = points;
    return card;
}

InTurn positionOf(const GameState& gs, int seat)
{
    InTurn position;
    position.card = turnStartOf(gs, seat);
    position.dice = diceOf(gs);
    // After the first throw this gives 2. Before it the result would be 3, which ruleOfThumb()
    // rejects, so choices are asked for after a throw.
    position.rollsLeft = gs.rollEnabled ? 3 - gs.rollsUsed : 0;
    return position;
}

int ruleRowOf(int boardRow)
{
    const RuleSet& rules = gameRules();
    for (int r = 0; r < static_cast<int>(rules.rows.size()); ++r) {
        if (rules.rows[r].id == boardRow)
            return r;
    }
    return -1;
}

int boardRowOf(const Choice& choice)
{
    const RuleSet& rules = gameRules();
    if (choice.kind != Choice::Kind::Score || choice.row < 0 ||
        choice.row >= static_cast<int>(rules.rows.size()))
        return 0;
    return rules.rows[choice.row].id;
}

Choice scoreChoice(int boardRow, bool doubled)
{
    Choice choice;
    choice.kind = Choice::Kind::Score;
    // A board row outside the rules gives row -1, which boardRowOf() turns into 0 and stepsFor()
    // refuses.
    choice.row = ruleRowOf(boardRow);
    choice.doubled = doubled;
    return choice;
}

std::optional<Choice> clickChoice(const GameState& gs, int seat, int boardRow)
{
    if (gs.noGameRunning || seat != gs.currentPlayer || seat < 1 || seat > kSeats ||
        !isCategory(boardRow))
        return std::nullopt;
    // The test scoreCellClicked makes before it scores.
    const bool open = readCellText(gs, seat, boardRow).empty() ||
                      (boardRow == RowDumper && gs.dumpersLeft[seat] != 0);
    if (!open)
        return std::nullopt;
    return scoreChoice(boardRow, gs.doublerPending);
}

std::optional<Choice> rollChoice(const GameState& gs)
{
    // A turn's own first throw is no choice; after the third the button is off.
    if (gs.noGameRunning || !gs.rollEnabled || gs.rollsUsed < 1 || gs.rollsUsed > 2)
        return std::nullopt;
    Choice choice;
    choice.kind = Choice::Kind::Keep;
    bool anyThrown = false;
    for (int n = 1; n <= kDice; ++n) {
        // Marked dice are thrown, so the flag is inverted: marks on dice 2 and 4 hold the first,
        // third and fifth.
        choice.hold[n - 1] = !gs.rollFlags[n];
        anyThrown = anyThrown || gs.rollFlags[n];
    }
    if (!anyThrown)
        return std::nullopt;
    return choice;
}

} // namespace yomba::strategy
