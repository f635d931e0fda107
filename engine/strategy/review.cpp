/*
 * Measures a player's decisions against the strategy's own ranking of what was open at each point,
 * in expected points and in chance to win. The log keeps decisions and a total per seat; a review
 * asks for the ranked list at each logged position, finds the choice taken in it and books its gap
 * to the front entry as the cost. This relies on lists sorted best first, and a choice missing
 * from its list ends the review with an exception. Whole-game reviews run a thread per seat, each
 * filling its own slot, so the log must not change until they return.
 */
#include "review.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <utility>

#include "keepspace.h"

namespace yomba::strategy {

namespace {

// Expected totals that differ by less than this are the same up to rounding: the paths that
// compute two choices add the same terms in other orders.
constexpr double kTie = 1e-9;

// With colours false every die counts as green, so keeps of the same faces compare equal whatever
// their colours. Counts ignore positions: in 4 4 2 5 6, holding the first die or the second gives
// the same result.
Counts heldDice(const InTurn& position, const Choice& keep, bool colours)
{
    Counts held{};
    for (int i = 0; i < kDice; ++i) {
        if (keep.hold[i])
            ++held[kindOf(position.dice.faces[i], colours ? position.dice.colours[i] : kGreen)];
    }
    return held;
}

// The entry of advise()'s list that is the choice: the same row with the doubler or not, or a
// keep of the same dice. advise() lists one keep of each multiset of dice, by faces alone while
// no open row looks at colours, so a keep of those faces in other colours stands for it then.
const Choice* findChoice(const std::vector<Choice>& choices, const InTurn& position,
                         const Choice& choice, bool colours)
{
    if (choice.kind == Choice::Kind::Score) {
        for (const Choice& c : choices) {
            if (c.kind == Choice::Kind::Score && c.row == choice.row && c.doubled == choice.doubled)
                return &c;
        }
        return nullptr;
    }
    const Counts held = heldDice(position, choice, colours);
    // An exact match returns at once, while the first keep with the same faces is only remembered.
    // A held pink 4 thus finds a pink 4 listed after a green one, and falls back to the green one
    // when no pink is listed.
    const Choice* sameFaces = nullptr;
    for (const Choice& c : choices) {
        if (c.kind != Choice::Kind::Keep)
            continue;
        const Counts other = heldDice(position, c, colours);
        if (other == held)
            return &c;
        if (!sameFaces && faceCounts(other) == faceCounts(held))
            sameFaces = &c;
    }
    // Still null when no keep has those faces. Otherwise the pointer leads into choices, so the
    // list must outlive it.
    return sameFaces;
}

// Counts uses, not rows: a row that can still be scored twice stands for two turns.
int turnsOf(const TurnStart& card)
{
    return std::accumulate(card.usesLeft.begin(), card.usesLeft.end(), 0);
}

} // namespace

void GameLog::start(const std::vector<std::string>& names)
{
    m_seats.clear();
    for (const std::string& name : names)
        m_seats.push_back({name, {}, 0});
}

void GameLog::clear()
{
    m_seats.clear();
}

bool GameLog::empty() const
{
    for (const Seat& s : m_seats) {
        if (!s.decisions.empty())
            return false;
    }
    return true;
}

const GameLog::Seat& GameLog::at(int seat) const
{
    // Seats count from 1 and the vector from 0: with three seats, 0 and 4 throw and 3 reads
    // m_seats[2].
    if (seat < 1 || seat > seats())
        throw std::out_of_range("no seat " + std::to_string(seat) + " in the game's log");
    return m_seats[seat - 1];
}

GameLog::Seat& GameLog::at(int seat)
{
    // as_const selects the const overload with its range check; without it this function would
    // call itself forever. The cast only removes the const added here.
    return const_cast<Seat&>(std::as_const(*this).at(seat));
}

const std::string& GameLog::name(int seat) const
{
    return at(seat).name;
}

const std::vector<Decision>& GameLog::decisions(int seat) const
{
    return at(seat).decisions;
}

double GameLog::total(int seat) const
{
    return at(seat).total;
}

void GameLog::record(int seat, const Decision& decision)
{
    at(seat).decisions.push_back(decision);
}

std::optional<Decision> GameLog::takeBack(int seat)
{
    std::vector<Decision>& decisions = at(seat).decisions;
    if (decisions.empty())
        return std::nullopt;
    // Copied out first, since pop_back() destroys the element. The seat's total stays as it was
    // until setTotal() is called.
    Decision last = decisions.back();
    decisions.pop_back();
    return last;
}

void GameLog::setTotal(int seat, double total)
{
    at(seat).total = total;
}

PlayerReview reviewPlayer(const Strategy& strategy, const std::string& name,
                          const std::vector<Decision>& decisions, double finalScore)
{
    const bool colours = strategy.rules().colours;
    const int turns = turnsOf(strategy.newGame());

    PlayerReview review;
    review.name = name;
    review.finalScore = finalScore;
    review.freshExpectation = strategy.newGameValue();
    // With no decisions this value stands, and the luck comes out as 0.
    review.expectedEnd = review.freshExpectation;
    for (const Decision& d : decisions) {
        const std::vector<Choice> choices = strategy.advise(d.position);
        const Choice* taken = findChoice(choices, d.position, d.taken, colours);
        // An empty list ends here too, so front() below has an element to read.
        if (!taken)
            throw std::invalid_argument(d.taken.kind == Choice::Kind::Keep
                                            ? "the keep taken cannot be made there"
                                            : "the row taken cannot be scored there");
        DecisionReview r;
        r.decision = d;
        // The card is the one before the decision: in a game of 13 turns, 13 left gives turn 1 and
        // 1 left gives turn 13.
        r.turn = turns - turnsOf(d.position.card) + 1;
        r.takenTotal = taken->expectedTotal;
        const double behind = choices.front().expectedTotal - taken->expectedTotal;
        // Within kTie the choice taken is itself reported as best and costs exactly 0, so rounding
        // noise never adds up in pointsLost.
        r.best = behind < kTie ? *taken : choices.front();
        r.cost = behind < kTie ? 0.0 : behind;
        for (const Choice& advised : d.hintPlays) {
            // Both lookups return entries of the same list, so equal pointers mean the same play
            // even if other dice of the same faces were held. An advised play that is not found
            // gives null and matches nothing.
            if (d.hinted && findChoice(choices, d.position, advised, colours) == taken)
                r.followedHint = true;
        }

        review.pointsLost += r.cost;
        review.hintsUsed += d.hinted ? 1 : 0;
        review.expectedAfter.push_back(r.takenTotal);
        review.bestPlay.push_back(r.best.expectedTotal);
        review.expectedEnd = r.takenTotal;
        review.decisions.push_back(std::move(r));
    }
    if (!decisions.empty()) {
        const Decision& last = decisions.back();
        // One use left before a scoring decision means that this score fills the card.
        review.finished =
            last.taken.kind == Choice::Kind::Score && turnsOf(last.position.card) == 1;
    }
    // A finished game's expectation after its last score is its final total.
    if (review.finished)
        review.expectedEnd = finalScore;
    // The part of the result that the costs do not explain: from 200 expected to 190 at the end
    // with 15 points lost, luck is 190 - 200 + 15 = 5.
    review.luck = review.expectedEnd - review.freshExpectation + review.pointsLost;
    return review;
}

// From a start of 0.5, the chances 0.7, 0.5, 0.9, 0.6 move by 0.2, 0.2, 0.4 and 0.3. All reach the
// threshold, but only three are kept: decisions 2, 3 and the earlier of the equal ones, 0,
// returned as 0, 2, 3.
std::vector<std::size_t> decisiveSwings(const std::vector<double>& chances, double start)
{
    std::vector<std::pair<double, std::size_t>> moves; // the size of the move, the decision
    double before = start;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const double move = std::abs(chances[i] - before);
        if (move >= kSwingChance - kTie)
            moves.push_back({move, i});
        // Moves that are too small still shift the reference, so a slow drift in small steps is no
        // swing.
        before = chances[i];
    }
    // The largest first, the earlier among equal ones.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::size_t> swings;
    for (std::size_t k = 0; k < moves.size() && k < kSwingsShown; ++k)
        swings.push_back(moves[k].second);
    std::sort(swings.begin(), swings.end());
    return swings;
}

namespace {

ChanceReview chancesOf(const Strategy& strategy, const ChanceSource& chances,
                       const std::vector<Decision>& decisions, int seat, std::stop_token stop)
{
    const bool colours = strategy.rules().colours;
    ChanceReview review;
    std::size_t seats = 1;
    for (const Decision& d : decisions) {
        // The half-filled review returned here is dropped by reviewGameChances(), which checks the
        // same token after joining.
        if (stop.stop_requested())
            return review;
        if (seat < 1 || std::size_t(seat) > d.seats.size())
            throw std::invalid_argument("a decision without every seat's card");
        seats = d.seats.size();
        SeatsPosition at{d.seats, seat - 1, d.position.dice, d.position.rollsLeft};
        // The player's own entry is replaced by the card the decision was made on, so the chances
        // and findChoice() work from the same card.
        at.seats[std::size_t(seat - 1)] = d.position.card;
        const std::vector<WinChoice> ranked = chances(at);
        std::vector<Choice> choices;
        for (const WinChoice& c : ranked)
            choices.push_back(c.choice);
        const Choice* taken = findChoice(choices, d.position, d.taken, colours);
        if (!taken)
            throw std::invalid_argument("the choice taken cannot be made there");
        // choices was filled in the order of ranked, so the offset of the entry found is also its
        // index there.
        const double mine = ranked[std::size_t(taken - choices.data())].chance;
        const double best = ranked.front().chance;
        // A choice as likely to win as the best is a best one: it costs nothing.
        const bool tie = best - mine < kTie;
        review.after.push_back(mine);
        review.best.push_back(tie ? mine : best);
        if (!tie)
            review.lost += 100.0 * (best - mine);
    }
    // Before the game every seat counts as equally likely to win: 0.25 with four seats.
    review.swings = decisiveSwings(review.after, 1.0 / double(seats));
    return review;
}

} // namespace

ChanceReview reviewChances(const Strategy& strategy, const ChanceSource& chances,
                           const std::vector<Decision>& decisions, int seat)
{
    return chancesOf(strategy, chances, decisions, seat, {});
}

std::optional<std::vector<ChanceReview>> reviewGameChances(const Strategy& strategy,
                                                           const FutureTable& futures,
                                                           const GameLog& log, std::stop_token stop)
{
    std::vector<ChanceReview> review;
    if (log.seats() < 2)
        return review;
    // Sized before any thread starts, so the slots do not move while the workers write to them.
    review.resize(std::size_t(log.seats()));
    std::vector<std::exception_ptr> failed(review.size());
    std::vector<std::thread> workers;
    for (int seat = 1; seat <= log.seats(); ++seat) {
        workers.emplace_back([&, seat] {
            try {
                WinEngine engine(strategy, futures, 2);
                const ChanceSource source = [&engine](const SeatsPosition& p) {
                    return engine.chances(p);
                };
                review[std::size_t(seat - 1)] =
                    chancesOf(strategy, source, log.decisions(seat), seat, stop);
            } catch (...) {
                // An exception that left the thread function would end the program, so it is kept
                // and rethrown after the join.
                failed[std::size_t(seat - 1)] = std::current_exception();
            }
        });
    }
    for (std::thread& w : workers)
        w.join();
    // A stop takes precedence over failures: what a worker threw in a stopped run is not reported.
    if (stop.stop_requested())
        return std::nullopt;
    for (const std::exception_ptr& e : failed) {
        if (e)
            std::rethrow_exception(e);
    }
    return review;
}

GameReview reviewGame(const Strategy& strategy, const GameLog& log)
{
    // A thread per player: the table is only read.
    GameReview review;
    review.players.resize(log.seats());
    std::vector<std::exception_ptr> failed(log.seats());
    std::vector<std::thread> workers;
    for (int seat = 1; seat <= log.seats(); ++seat) {
        workers.emplace_back([&, seat] {
            try {
                review.players[seat - 1] =
                    reviewPlayer(strategy, log.name(seat), log.decisions(seat), log.total(seat));
            } catch (...) {
                failed[seat - 1] = std::current_exception();
            }
        });
    }
    for (std::thread& w : workers)
        w.join();
    // All threads are joined by now; if several failed, the lowest seat's exception is the one
    // thrown.
    for (const std::exception_ptr& e : failed) {
        if (e)
            std::rethrow_exception(e);
    }
    return review;
}

} // namespace yomba::strategy
