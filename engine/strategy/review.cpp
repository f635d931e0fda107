#include "review.h"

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
    return sameFaces;
}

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
    if (seat < 1 || seat > seats())
        throw std::out_of_range("no seat " + std::to_string(seat) + " in the game's log");
    return m_seats[seat - 1];
}

GameLog::Seat& GameLog::at(int seat)
{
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
    review.expectedEnd = review.freshExpectation;
    for (const Decision& d : decisions) {
        const std::vector<Choice> choices = strategy.advise(d.position);
        const Choice* taken = findChoice(choices, d.position, d.taken, colours);
        if (!taken)
            throw std::invalid_argument(d.taken.kind == Choice::Kind::Keep
                                            ? "the keep taken cannot be made there"
                                            : "the row taken cannot be scored there");
        DecisionReview r;
        r.decision = d;
        r.turn = turns - turnsOf(d.position.card) + 1;
        r.takenTotal = taken->expectedTotal;
        const double behind = choices.front().expectedTotal - taken->expectedTotal;
        r.best = behind < kTie ? *taken : choices.front();
        r.cost = behind < kTie ? 0.0 : behind;

        review.pointsLost += r.cost;
        review.hintsUsed += d.hinted ? 1 : 0;
        review.expectedAfter.push_back(r.takenTotal);
        review.bestPlay.push_back(r.best.expectedTotal);
        review.expectedEnd = r.takenTotal;
        review.decisions.push_back(std::move(r));
    }
    if (!decisions.empty()) {
        const Decision& last = decisions.back();
        review.finished =
            last.taken.kind == Choice::Kind::Score && turnsOf(last.position.card) == 1;
    }
    // A finished game's expectation after its last score is its final total.
    if (review.finished)
        review.expectedEnd = finalScore;
    review.luck = review.expectedEnd - review.freshExpectation + review.pointsLost;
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
    for (const std::exception_ptr& e : failed) {
        if (e)
            std::rethrow_exception(e);
    }
    return review;
}

} // namespace yomba::strategy
