#pragma once

#include <string>
#include <vector>

#include "strategy/ruleset.h"
#include "strategy/strategy.h"

namespace yomba::strategy::testing {

// A published game of 15 rows scored once each, without colours or doubler, whose optimum two
// independent solvers put at 248.44.
RuleSet fifteenRowRules();

// A game of some of the game's rows (by id), each as the full rules have it, with the full rules'
// upper bonus.
RuleSet fromYombaRows(const char* name, const std::vector<int>& ids, bool colours, bool doubler);

// Games of two or three turns made of the game's own rows, scored by the rule book, that
// together use colours, the doubler, the Yomba bonus, a row scored twice and both upper tiers.
std::vector<RuleSet> tinyRuleSets();

// The tiny game of that name.
RuleSet tinyRuleSet(const std::string& name);
// Its whole strategy table, built the first time it is asked for and kept for the process.
const Strategy& tinyTable(const std::string& name);

// The game's rules, the 15-row game and the tiny ones: what the tests' command offers.
std::vector<RuleSet> testRuleSets();

// "6g6p5g2p2g", or "66522" in a game without colours.
Dice diceFrom(const char* text);

// The index of the row with this id.
int rowOf(const RuleSet& rules, int id);

// The card after scoring the dice in a row, kept as a player keeps it.
TurnStart afterScoring(const RuleSet& rules, TurnStart card, const Dice& dice, int row,
                       bool doubled);

// What a choice of scoring is worth: the card's gain, plus the next card's expected total or,
// at the end of the game, its upper bonus.
double valueAfterScoring(const Strategy& s, const InTurn& position, int row, bool doubled);

} // namespace yomba::strategy::testing
