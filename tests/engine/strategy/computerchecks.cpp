/*
 * Judges computer players in two ways. The first simulates many games with a policy that lets the
 * player choose, then judges that choice on legality, on the table's own figures and on the
 * player's level, adding the verdict to shared counts under a lock. The second plays one game
 * through the turn routines on a fake board and keeps a separate card per seat, advanced by
 * cardAfterScoring alone, to compare with what the game state says. Failures are gathered as text,
 * so a run reports them instead of stopping at the first, except where an illegal choice leaves
 * nothing to play.
 */
#include "computerchecks.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "fakeboard.h"
#include "gamestate.h"
#include "strategy/gameposition.h"
#include "turn.h"

namespace yomba::strategy::testing {

namespace {

// A row with several uses counts as open until its last use is gone. A negative index means the
// rule set has no such row, which also reads as open.
YombaRow fiveKindRow(const RuleSet& rules, const TurnStart& card)
{
    if (rules.fiveKindRow < 0 || card.usesLeft[rules.fiveKindRow] > 0)
        return YombaRow::Open;
    return card.fiveKindRowPositive ? YombaRow::Scored : YombaRow::ScoredZero;
}

// Bonus points count as pay, so a row worth 0 points that brings a bonus is not a zero row. The
// row must be a valid index, which judge makes sure of by calling whyIllegal first.
int pays(const RuleSet& rules, const InTurn& p, int row, bool doubled)
{
    const RowScore s = rules.score(rules.rows[row].id, p.dice, fiveKindRow(rules, p.card), doubled);
    return s.points + s.yombaBonus;
}

// Pay is taken without the doubler, and filled rows are skipped whatever they would score.
bool someRowPays(const RuleSet& rules, const InTurn& p)
{
    for (int r = 0; r < static_cast<int>(rules.rows.size()); ++r) {
        if (p.card.usesLeft[r] > 0 && pays(rules, p, r, false) > 0)
            return true;
    }
    return false;
}

bool isZeroRow(const RuleSet& rules, const InTurn& p, const Choice& c)
{
    return c.kind == Choice::Kind::Score && pays(rules, p, c.row, c.doubled) == 0;
}

bool gameOver(const TurnStart& card)
{
    return std::all_of(card.usesLeft.begin(), card.usesLeft.end(), [](int u) { return u == 0; });
}

TurnStart newCard(const RuleSet& rules)
{
    TurnStart c;
    for (const RowRule& r : rules.rows)
        c.usesLeft.push_back(r.uses);
    c.doublerAvailable = rules.doubler;
    return c;
}

// Points are compared exactly, with no tolerance, so even a one-point slip in the bookkeeping
// shows.
bool sameCard(const TurnStart& a, const TurnStart& b)
{
    return a.usesLeft == b.usesLeft && a.upperTotal == b.upperTotal &&
           a.upperTierPossible == b.upperTierPossible &&
           a.fiveKindRowPositive == b.fiveKindRowPositive &&
           a.doublerAvailable == b.doublerAvailable && a.points == b.points;
}

// Gives text such as "dice 5g5g2p1g6g, rolls left 1, uses 1 0 2", the uses standing in the order
// of the rule set's rows.
std::string describe(const InTurn& p)
{
    std::string s = "dice ";
    for (int i = 0; i < kDice; ++i) {
        s += std::to_string(p.dice.faces[i]);
        s += p.dice.colours[i] == kPink ? 'p' : 'g';
    }
    // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict) on a literal + std::string here.
    s += ", rolls left ";
    s += std::to_string(p.rollsLeft);
    s += ", uses";
    for (int u : p.card.usesLeft) {
        s += ' ';
        s += std::to_string(u);
    }
    return s;
}

// Whether a choice is the rule of thumb's, worked out from its definition rather than by the
// player's own routine: the pay of every open row, the face shown most by a count per face.
std::string whyNotRuleOfThumb(const RuleSet& rules, const InTurn& p, const Choice& c)
{
    const int rows = static_cast<int>(rules.rows.size());
    const auto dumper = [&](int r) { return rules.rows[r].id == RowDumper; };
    // Filled rows stay at -1, below an open row that pays 0, so they cannot match topPay while a
    // row is open.
    std::vector<int> payOf(rows, -1); // -1: a filled row
    int topPay = -1, topOtherPay = -1, turns = 0;
    for (int r = 0; r < rows; ++r) {
        turns += p.card.usesLeft[r];
        if (p.card.usesLeft[r] == 0)
            continue;
        payOf[r] = pays(rules, p, r, false);
        topPay = std::max(topPay, payOf[r]);
        if (!dumper(r))
            topOtherPay = std::max(topOtherPay, payOf[r]);
    }
    // Going up the faces with >= lets the later face win a tie: 2 2 5 5 6 gives 5, since the pair
    // of fives replaces the pair of twos and the single six does not.
    int most = 0, mostCount = 0; // the higher face on equal counts
    for (int f = 1; f <= kFaces; ++f) {
        const auto n = std::count(std::begin(p.dice.faces), std::end(p.dice.faces), f);
        if (n >= mostCount) {
            most = f;
            mostCount = static_cast<int>(n);
        }
    }
    // A big Dumper pay does not stop the throwing, because topOtherPay leaves that row out. With
    // the Dumper alone open it stays at -1, and the dice are thrown until five match or no roll is
    // left.
    if (p.rollsLeft > 0 && mostCount < kDice && topOtherPay < kBigScore) {
        if (c.kind != Choice::Kind::Keep)
            return "scores where the rule of thumb throws again";
        // Colours play no part: each die of the chosen face must be held, and no other.
        for (int i = 0; i < kDice; ++i) {
            if (c.hold[i] != (p.dice.faces[i] == most))
                return "does not keep exactly the dice of the face shown most";
        }
        return {};
    }
    if (c.kind != Choice::Kind::Score)
        return "throws again where the rule of thumb scores";
    // Of the rows that pay the most, the first in the card's order; the Dumper only alone.
    std::vector<int> top;
    for (int r = 0; r < rows; ++r) {
        if (payOf[r] == topPay)
            top.push_back(r);
    }
    const auto other = std::find_if(top.begin(), top.end(), [&](int r) { return !dumper(r); });
    const int row = other != top.end() ? *other : top.front();
    if (c.row != row)
        return "not the first of the rows that pay the most";
    // Here topPay includes the Dumper, unlike the test for throwing again. On the last turn any
    // pay above 0 is enough, as the doubler would otherwise go unused.
    const bool doubles = rules.doubler && p.card.doublerAvailable &&
                         (topPay >= kBigScore || (turns == 1 && topPay > 0));
    if (c.doubled != doubles)
        return doubles ? "leaves the doubler where the rule of thumb doubles"
                       : "doubles where the rule of thumb does not";
    return {};
}

// The verdict on one choice: an empty why means it passed. The two flags are set on the Casual
// path alone and are counts, not failures.
struct Judged {
    std::string why;
    bool trap = false;
    bool offBest = false;
};

Judged judge(const ComputerPlayer& player, const InTurn& p, const Choice& c)
{
    const RuleSet& rules = player.rules();
    Judged j;
    // Legality comes first because the later checks index rows by c.row.
    if (j.why = whyIllegal(rules, p, c); !j.why.empty())
        return j;
    const Strategy* table = player.table();
    // Asked before advise, and also for a player by rule of thumb that has a table.
    if (table) {
        if (const std::string w = table->whyImpossible(p); !w.empty()) {
            j.why = "a position the engine refuses: " + w;
            return j;
        }
    }
    if (player.playsByRuleOfThumb()) {
        j.why = whyNotRuleOfThumb(rules, p, c);
        return j;
    }
    const std::vector<Choice> advice = table->advise(p);
    // The best by its expected total, whatever the order of the advice.
    const Choice& best =
        *std::max_element(advice.begin(), advice.end(), [](const Choice& a, const Choice& b) {
            return a.expectedTotal < b.expectedTotal;
        });
    // The engine's figure for a score is the card's gain and what the next card is worth, so the
    // card the bookkeeping makes must be the engine's own.
    for (const Choice& a : advice) {
        if (a.kind != Choice::Kind::Score)
            continue;
        const TurnStart next = cardAfterScoring(rules, p.card, p.dice, a.row, a.doubled);
        // A finished card has no turns left to look up, so its worth is its final total. The
        // tolerance below absorbs floating-point rounding.
        const double worth = gameOver(next) ? finalTotal(rules, next) : table->expectedTotal(next);
        if (std::abs(worth - a.expectedTotal) > 1e-6) {
            j.why = "the card after a score is not the engine's";
            return j;
        }
    }
    const auto in = std::find_if(advice.begin(), advice.end(),
                                 [&](const Choice& a) { return sameChoice(a, c); });
    // Compared by value and not by identity, so any of several tied choices passes.
    if (player.level() == ComputerLevel::Expert) {
        if (in == advice.end() || in->expectedTotal < best.expectedTotal - 1e-9)
            j.why = "not worth the engine's best";
        return j;
    }
    const bool pay = someRowPays(rules, p);
    // Records whether such a row was on offer near the best, whether or not the player took it; a
    // position counts once however many there are.
    for (std::size_t i = 1; i < advice.size(); ++i) {
        j.trap = j.trap || (advice[i].expectedTotal >= best.expectedTotal - kCasualMargin && pay &&
                            isZeroRow(rules, p, advice[i]));
    }
    // On a tie best is the first in the advice, so an equally good choice still counts as off the
    // best, though it is well within the margin.
    j.offBest = !sameChoice(c, best);
    if (in == advice.end())
        j.why = "not among the engine's choices";
    else if (in->expectedTotal < best.expectedTotal - kCasualMargin)
        j.why = "further from the best than the margin";
    else if (j.offBest && pay && isZeroRow(rules, p, c))
        j.why = "a row that scores 0 while another pays, and not the best";
    return j;
}

} // namespace

// Holding no dice is legal, a throw of all five. The row's range is tested before it is used as an
// index.
std::string whyIllegal(const RuleSet& rules, const InTurn& p, const Choice& c)
{
    if (c.kind == Choice::Kind::Keep) {
        if (p.rollsLeft <= 0)
            return "a keep with no roll left";
        if (std::all_of(c.hold.begin(), c.hold.end(), [](bool h) { return h; }))
            return "a keep of all five dice";
        return {};
    }
    if (c.row < 0 || c.row >= static_cast<int>(rules.rows.size()))
        return "no such row";
    if (p.card.usesLeft[c.row] <= 0)
        return rules.rows[c.row].name + " is filled";
    if (c.doubled && !(rules.doubler && p.card.doublerAvailable))
        return "the doubler is not there";
    return {};
}

// Compares just the fields that matter to the kind, and leaves expectedTotal out, so a player's
// choice can be found in the advice whatever figure it carries.
bool sameChoice(const Choice& a, const Choice& b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == Choice::Kind::Keep)
        return a.hold == b.hold;
    return a.row == b.row && a.doubled == b.doubled;
}

LevelCheck checkLevel(const ComputerPlayer& player, std::uint64_t games, std::uint64_t seed,
                      unsigned threads)
{
    LevelCheck out;
    std::mutex m;
    // May run on several threads at once. Choosing and judging stay outside the lock, which covers
    // the shared counts and failures, so the slow work is not serialised.
    const Policy policy = [&](const InTurn& p, std::mt19937_64& rng) {
        const Choice c = player.choose(p, rng);
        const Judged j = judge(player, p, c);
        std::lock_guard lock(m);
        ++out.positions;
        out.zeroRowTraps += j.trap ? 1 : 0;
        out.offBest += j.offBest ? 1 : 0;
        // Keeps the first five texts, while the counts go on for every position.
        if (!j.why.empty() && out.failures.size() < 5)
            out.failures.push_back(j.why + " (" + describe(p) + ")");
        return c;
    };
    try {
        out.games = simulate(player.rules(), policy, games, seed, threads);
    } catch (const std::exception& e) {
        // An exception becomes a failure; the counts gathered until then are kept and the games
        // result stays empty.
        out.failures.push_back(std::string("the games stopped: ") + e.what());
    }
    return out;
}

// Needs at least one seat, and takes the first player's rule set for the whole table.
RealGame playRealGame(const std::vector<const ComputerPlayer*>& seats, std::uint64_t seed)
{
    RealGame out;
    auto fail = [&](const std::string& why) {
        if (out.failures.size() < 5)
            out.failures.push_back(why);
    };
    const RuleSet& rules = seats.front()->rules();
    const int n = static_cast<int>(seats.size());
    FakeBoard board(seed);
    // A seed of its own, so the players' random choices do not repeat the board's sequence.
    std::mt19937_64 rng(seed + 1);
    GameState gs;
    for (int k = 1; k <= n; ++k)
        gs.playerNames[k] = "Computer " + std::to_string(k);
    gs.playerCount = static_cast<std::uint8_t>(n);
    gs.noGameRunning = true;
    newGame(gs, board);

    // Seats count from 1 as in the game state, so entry 0 is unused; the players' vector counts
    // from 0.
    std::vector<TurnStart> cards(n + 1, newCard(rules));
    bool over = false;
    // The bound turns a game that never ends into a failure instead of a hang: two seats get at
    // most 9000 decisions.
    for (int guard = 0; !over && guard < 100 * n * 3 * 15; ++guard) {
        const int seat = gs.currentPlayer;
        const std::string who = "seat " + std::to_string(seat) + ": ";
        const InTurn p = positionOf(gs, gs.currentPlayer);
        if (!sameCard(p.card, cards[seat]))
            fail(who + "the card read from the game is not the one its scores make");
        const ComputerPlayer& player = *seats[seat - 1];
        if (player.table()) {
            if (const std::string w = player.table()->whyImpossible(p); !w.empty())
                fail(who + "a position the engine refuses: " + w);
        }
        const Choice c = player.choose(p, rng);
        ++out.decisions;
        if (const std::string w = whyIllegal(rules, p, c); !w.empty()) {
            fail(who + w + " (" + describe(p) + ")");
            // An illegal choice cannot be carried out, so the game ends here with totals left
            // empty.
            return out;
        }
        for (const ComputerStep& step : stepsFor(gs, c))
            takeStep(gs, board, step);
        if (c.kind == Choice::Kind::Keep) {
            // A roll must leave the same seat to play, with one roll fewer and the held dice
            // unchanged in face and colour.
            const InTurn after = positionOf(gs, gs.currentPlayer);
            for (int i = 0; i < kDice; ++i) {
                if (c.hold[i] && (after.dice.faces[i] != p.dice.faces[i] ||
                                  after.dice.colours[i] != p.dice.colours[i]))
                    fail(who + "a held die changed in the roll");
            }
            if (after.rollsLeft != p.rollsLeft - 1)
                fail(who + "the roll did not count");
            continue;
        }
        // Uses the dice read before the steps, since scoring may already have passed the turn on.
        // The card grows from its own past, never from the game state, which keeps the comparison
        // at the next decision independent.
        cards[seat] = cardAfterScoring(rules, cards[seat], p.dice, c.row, c.doubled);
        if (c.doubled && gs.doubledRow[seat] != rules.rows[c.row].id)
            fail(who + "the doubled row is not the one chosen");
        over = gs.noGameRunning;
    }
    if (!over)
        fail("the game did not end");
    // Runs even when the guard stopped the game, so each seat with open rows is named.
    for (int seat = 1; seat <= n; ++seat) {
        out.totals.push_back(gs.scores[seat][RowGrand]);
        if (!gameOver(cards[seat]))
            fail("seat " + std::to_string(seat) + " has rows left at the end");
        if (gs.scores[seat][RowGrand] != finalTotal(rules, cards[seat]))
            fail("seat " + std::to_string(seat) + ": the Grand total is not the card's total");
    }
    return out;
}

} // namespace yomba::strategy::testing
