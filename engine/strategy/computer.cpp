/*
 * Picks a computer seat's move and lays it out as steps on the board. nextSteps() reads the game
 * into a position and the other seats' cards, choose() decides by the rule of thumb, by a chance
 * to win or by the table's advice, and stepsFor() turns that Choice into steps for takeStep() to
 * play one at a time, in order. The table and the moments are pointers the player does not own, so
 * they must outlive its use of them. A Choice names a row by its index in the rule set, a board
 * step by the row's id.
 */
#include "computer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "gameposition.h"
#include "target.h"
#include "turn.h"
#include "winchance.h"

namespace yomba::strategy {

namespace {

const RuleSet& gameRules()
{
    static const RuleSet rules = yombaRules();
    return rules;
}

bool isDumper(const RowRule& row)
{
    return row.id == RowDumper;
}

YombaRow fiveKindRowOf(const RuleSet& rules, const TurnStart& card)
{
    // A negative index stands for rules without such a row and must be tested before usesLeft[y]
    // is read; the row then counts as open.
    const int y = rules.fiveKindRow;
    if (y < 0 || card.usesLeft[y] > 0)
        return YombaRow::Open;
    return card.fiveKindRowPositive ? YombaRow::Scored : YombaRow::ScoredZero;
}

int scoreOf(const RuleSet& rules, const InTurn& p, int row, bool doubled)
{
    const RowScore s =
        rules.score(rules.rows[row].id, p.dice, fiveKindRowOf(rules, p.card), doubled);
    return s.points + s.yombaBonus;
}

// Whether some open row pays more than 0 for the dice.
bool someRowPays(const RuleSet& rules, const InTurn& p)
{
    for (int r = 0; r < static_cast<int>(rules.rows.size()); ++r) {
        if (p.card.usesLeft[r] > 0 && scoreOf(rules, p, r, false) > 0)
            return true;
    }
    return false;
}

void checkShape(const RuleSet& rules, const InTurn& p)
{
    // The rows and usesLeft are walked with one index, so their sizes must agree before anything
    // else is read.
    if (p.card.usesLeft.size() != rules.rows.size())
        throw std::invalid_argument("the card has another number of rows than the rules");
    // ruleOfThumb() relies on an open row: without one its best row would stay -1.
    if (std::none_of(p.card.usesLeft.begin(), p.card.usesLeft.end(), [](int u) { return u > 0; }))
        throw std::invalid_argument("every row is filled: the game is over");
    if (p.rollsLeft < 0 || p.rollsLeft > 2)
        throw std::invalid_argument("the rolls left must be 0, 1 or 2");
    // ruleOfThumb() counts the dice in an array indexed by face, so a face outside 1..6 has to
    // stop here.
    for (int f : p.dice.faces) {
        if (f < 1 || f > kFaces)
            throw std::invalid_argument("a die shows " + std::to_string(f) + ", faces are 1..6");
    }
}

} // namespace

const char* levelName(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Beginner:
        return "Beginner";
    case ComputerLevel::Casual:
        return "Casual";
    case ComputerLevel::Expert:
        return "Expert";
    }
    return "";
}

std::optional<ComputerLevel> levelNamed(std::string_view name)
{
    for (ComputerLevel level : kComputerLevels) {
        if (name == levelName(level))
            return level;
    }
    return std::nullopt;
}

Choice ruleOfThumb(const RuleSet& rules, const InTurn& p)
{
    checkShape(rules, p);
    const int rows = static_cast<int>(rules.rows.size());

    // The open row that pays the most, a row other than the Dumper on equal pay.
    int best = -1, bestPay = -1, bestOther = -1;
    for (int r = 0; r < rows; ++r) {
        if (p.card.usesLeft[r] == 0)
            continue;
        const int pay = scoreOf(rules, p, r, false);
        // bestPay starts below 0, so the first open row is taken even when it pays 0. If the
        // Dumper and then two other rows all pay 20, the first of those two displaces the Dumper
        // and the second changes nothing.
        if (pay > bestPay ||
            (pay == bestPay && isDumper(rules.rows[best]) && !isDumper(rules.rows[r]))) {
            best = r;
            bestPay = pay;
        }
        // Stays -1 while the Dumper is the only open row, so a high Dumper score by itself does
        // not end the rolling below.
        if (!isDumper(rules.rows[r]))
            bestOther = std::max(bestOther, pay);
    }

    std::array<int, kFaces + 1> count{};
    for (int f : p.dice.faces)
        ++count[f];
    int most = kFaces;
    // Going down from the highest face with a strict comparison leaves ties to the higher face: 1
    // 2 2 5 5 gives 5.
    for (int f = kFaces - 1; f >= 1; --f) {
        if (count[f] > count[most])
            most = f;
    }

    Choice c;
    // Five of one face would hold every die and leave nothing to throw, so that hand is scored
    // even with rolls left.
    if (p.rollsLeft > 0 && count[most] < kDice && bestOther < kBigScore) {
        c.kind = Choice::Kind::Keep;
        for (int i = 0; i < kDice; ++i)
            c.hold[i] = p.dice.faces[i] == most;
        return c;
    }
    // Uses are summed rather than open rows, since a row can have several: a Dumper with 2 uses
    // left means two more turns, not the last one.
    int turns = 0;
    for (int u : p.card.usesLeft)
        turns += u;
    c.kind = Choice::Kind::Score;
    c.row = best;
    // Judged on the undoubled pay. In the last turn any pay above 0 is worth doubling, as the
    // doubler has no later use.
    c.doubled = rules.doubler && p.card.doublerAvailable &&
                (bestPay >= kBigScore || (turns == 1 && bestPay > 0));
    return c;
}

Choice casualChoice(const RuleSet& rules, const InTurn& p, const std::vector<Choice>& advice,
                    std::mt19937_64& rng)
{
    if (advice.empty())
        throw std::invalid_argument("no advice to choose from");
    const Choice& best = advice.front();
    const bool somePay = someRowPays(rules, p);
    std::vector<const Choice*> near;
    for (std::size_t i = 1; i < advice.size(); ++i) {
        const Choice& c = advice[i];
        // With a best of 250 a choice worth 246 still counts as near, while one worth 245.9 ends
        // the loop.
        if (c.expectedTotal < best.expectedTotal - kCasualMargin)
            break; // best first
        // When no open row pays, rows scoring 0 stay in, since the seat may have nothing better to
        // score.
        if (c.kind == Choice::Kind::Score && somePay && scoreOf(rules, p, c.row, c.doubled) == 0)
            continue;
        near.push_back(&c);
    }
    // With three near choices each is taken with chance 0.25 / 3, about 0.083. The empty test
    // comes first, so no random number is drawn without a near choice.
    if (near.empty() || std::bernoulli_distribution(kCasualBest)(rng))
        return best;
    return *near[std::uniform_int_distribution<std::size_t>(0, near.size() - 1)(rng)];
}

ComputerPlayer::ComputerPlayer(ComputerLevel level, RuleSet rules)
    : m_level(level), m_rules(std::move(rules))
{
}

void ComputerPlayer::setTable(const Strategy* table)
{
    if (table) {
        const RuleSet& theirs = table->rules();
        // The table's choices carry row indexes that are used on this player's own rules, so the
        // rows must match in order as well as in content. The sizes are compared before
        // std::equal, which reads as many rows from the second list as the first one has.
        const bool same =
            theirs.name == m_rules.name && theirs.rows.size() == m_rules.rows.size() &&
            std::equal(theirs.rows.begin(), theirs.rows.end(), m_rules.rows.begin(),
                       [](const RowRule& a, const RowRule& b) {
                           return a.id == b.id && a.uses == b.uses && a.upper == b.upper;
                       });
        if (!same)
            throw std::invalid_argument("a strategy table of other rules");
    }
    m_table = table;
}

bool ComputerPlayer::playsByRuleOfThumb() const
{
    return m_level == ComputerLevel::Beginner || m_table == nullptr;
}

namespace {

// This thread's engine for a table of moments; made anew for another table.
WinEngine& winEngineOf(const FutureTable& futures)
{
    thread_local std::unique_ptr<WinEngine> engine;
    thread_local std::uint64_t of = 0;
    // The serial is noted after the engine is built, so if building throws, the next call tries
    // again. Being thread_local, the engine is not shared between threads that call choose() at
    // once.
    if (!engine || of != futures.serial()) {
        engine = std::make_unique<WinEngine>(futures.strategy(), futures, 1);
        of = futures.serial();
    }
    return *engine;
}

} // namespace

Choice ComputerPlayer::choose(const InTurn& position, std::mt19937_64& rng,
                              const OtherSeats* others) const
{
    // Past this point m_table is not null, and the level is Casual or Expert.
    if (playsByRuleOfThumb())
        return ruleOfThumb(m_rules, position);
    // With the other seats' cards and the moments of the table, every choice by its chance to
    // win (winchance.h), on this thread's engine, which keeps what it learnt of the others.
    if (m_level == ComputerLevel::Expert && others && !others->cards.empty() && m_futures &&
        &m_futures->strategy() == m_table) {
        SeatsPosition p{{position.card}, 0, position.dice, position.rollsLeft};
        p.seats.insert(p.seats.end(), others->cards.begin(), others->cards.end());
        return winEngineOf(*m_futures).chances(p).front().choice;
    }
    // Without them, where it is exact: ending above the leader wins, a tie with him counting
    // half (the tie shared by two seats, but only near it for three or more tied at the top).
    if (m_level == ComputerLevel::Expert && others && others->allFinished &&
        !others->totals.empty() && turnsLeft(position.card) <= kTargetTurns) {
        // Only the highest of the other totals matters: against 210, 255 and 240 the target is
        // 255.
        const int leader = *std::max_element(others->totals.begin(), others->totals.end());
        return targetChances(*m_table, position, leader, 1).front().choice;
    }
    // Expert also comes here when other seats are still playing and no moments of this very table
    // are set; it then plays for the highest expected total.
    std::vector<Choice> advice = m_table->advise(position);
    if (m_level == ComputerLevel::Expert)
        return advice.front();
    return casualChoice(m_rules, position, advice, rng);
}

std::optional<double> ComputerPlayer::expectedScore() const
{
    // Comes before the test of the rules' name because a table knows the value of its own rules,
    // whichever they are.
    if (m_level == ComputerLevel::Expert && m_table)
        return m_table->newGameValue();
    if (m_rules.name != gameRules().name)
        return std::nullopt;
    // Expert with a table has returned above, so a player with a table that is not on the rule of
    // thumb is Casual.
    return playsByRuleOfThumb() ? kRuleOfThumbMean : kCasualMean;
}

std::vector<ComputerStep> ComputerPlayer::nextSteps(const GameState& gs, std::mt19937_64& rng) const
{
    OtherSeats others;
    others.allFinished = true;
    for (int seat = 1; seat <= gs.playerCount; ++seat) {
        if (seat == gs.currentPlayer)
            continue;
        others.cards.push_back(turnStartOf(gs, seat));
        // Reads the card just added, so cards and totals keep the same order of seats.
        others.totals.push_back(finalTotal(gameRules(), others.cards.back()));
        others.allFinished = others.allFinished && turnsLeft(others.cards.back()) == 0;
    }
    // In a game for one, allFinished is still true with no totals behind it; passing null keeps
    // choose() from looking for a leader.
    return stepsFor(gs, choose(positionOf(gs, gs.currentPlayer), rng,
                               others.cards.empty() ? nullptr : &others));
}

SimulationResult simulate(const ComputerPlayer& player, std::uint64_t games, std::uint64_t seed,
                          unsigned threads)
{
    // No other seats are passed, so Expert plays here for its expected total and not to win.
    // choose() may run on several threads, so the player's table must not be changed meanwhile.
    return simulate(
        player.rules(),
        [&player](const InTurn& p, std::mt19937_64& rng) { return player.choose(p, rng); }, games,
        seed, threads);
}

std::vector<ComputerStep> stepsFor(const GameState& gs, const Choice& choice)
{
    std::vector<ComputerStep> steps;
    if (choice.kind == Choice::Kind::Keep) {
        // Dice are numbered from 1 on the board: holding the first, third and fifth gives MarkDie
        // 2, MarkDie 4, Roll.
        for (int i = 0; i < kDice; ++i) {
            if (!choice.hold[i])
                steps.push_back({ComputerStep::Kind::MarkDie, i + 1, 0});
        }
        steps.push_back({ComputerStep::Kind::Roll, 0, 0});
        return steps;
    }
    const RuleSet& rules = gameRules();
    if (choice.row < 0 || choice.row >= static_cast<int>(rules.rows.size()))
        throw std::invalid_argument("no such row");
    // The step flips the doubler rather than setting it, so it is added only when the present
    // state differs from the wanted one. It has to come before the score it applies to.
    if (choice.doubled != gs.doublerPending)
        steps.push_back({ComputerStep::Kind::ToggleDoubler, 0, 0});
    steps.push_back({ComputerStep::Kind::Score, 0, rules.rows[choice.row].id});
    return steps;
}

void takeStep(GameState& gs, Board& board, const ComputerStep& step)
{
    switch (step.kind) {
    case ComputerStep::Kind::MarkDie:
        markDieForRoll(gs, board, step.die);
        break;
    case ComputerStep::Kind::Roll:
        rollDice(gs, board);
        break;
    case ComputerStep::Kind::ToggleDoubler:
        toggleDoubler(gs, board);
        break;
    case ComputerStep::Kind::Score:
        // The seat is read when the step is played, so a Score step left over from an earlier turn
        // would go to whoever is current by then.
        scoreCellClicked(gs, board, gs.currentPlayer, step.row);
        break;
    }
}

} // namespace yomba::strategy
