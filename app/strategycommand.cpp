/*
 * Carries out the yomba-strategy command: it parses the command line, obtains the strategy table
 * for the chosen rules and answers one request from it, such as advice on a position, a
 * simulation, a duel or a summary of the table. runStrategyCommand wraps run and turns the
 * exceptions it knows into exit code 1. run puts its cheap checks before the table is obtained,
 * because that step may take long. Answers go to stdout, while problems, progress and the duel's
 * table timing go to stderr.
 */
#include "strategycommand.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "strategy/computer.h"
#include "strategy/strategy.h"
#include "strategy/target.h"
#include "strategy/winchance.h"
#include "strategy/workerpool.h"
#include "strategycache.h"
#include "strategyprovider.h"
#include "tabletarget.h"

namespace yomba {

namespace {

using namespace strategy;

constexpr char kUsage[] =
    "usage: yomba-strategy [--rules NAME] [--threads N] [--no-cache] [--progress]\n"
    "         the expected score of a new game under best play, the time and the table size\n"
    "       yomba-strategy --advise --dice 6g6p5g2p2g [--rolls 0..2] [--open 1s,2s,...,du2]\n"
    "                      [--upper N] [--tier yes|no] [--yomba yes|no] [--doubler yes|no]\n"
    "                      [--points N] [--beat T]\n"
    "         every choice at a position with its expected final total, best first; with\n"
    "         --beat, its chance to end above T (a tie counting half), best first, within\n"
    "         the last three turns\n"
    "       yomba-strategy --simulate N [--seed S]\n"
    "         N games played by the strategy: mean, standard deviation, distribution\n"
    "       yomba-strategy --duel N [--seed S] [--seats 2|3]\n"
    "         N games of the Expert playing to win against Experts playing for points, the\n"
    "         seats' order rotating: its win rate (ties shared), the others' share, the means\n"
    "       yomba-strategy --rows          the rows and their keys for --open\n"
    "       yomba-strategy --write-table FILE   the table, for an installation to carry\n"
    "--open lists the open rows (default: all); a row scored several times takes its uses\n"
    "left after its key (du2). --upper: the Upper total. --tier: every filled upper row still\n"
    "meets its threshold (default yes). --yomba: the Yomba row holds more than 0 (default no).\n"
    "--doubler: still there (default yes). --points: the card's points without the bonus.\n"
    "The table is read from ~/.cache/yomba ($XDG_CACHE_HOME/yomba when set), else from the one\n"
    "the installation carries (../share/yomba from the program's folder: /usr/share/yomba for\n"
    "the package), else computed and kept in ~/.cache/yomba; --no-cache and --write-table read\n"
    "neither: they compute it afresh and write no cache.\n"
    "Exit code 1: a command line not understood; 2: a position that cannot occur.\n";

// Bounds of the numbers the command takes, beside those of a position.
constexpr long long kMostThreads = 256;
constexpr long long kMostGames = 1'000'000'000;
constexpr char kGamesWhy[] = "a billion games take hours on many cores and tell the mean to 0.003";

// The parsed command line, keyed by option name with its dashes. has looks among both kinds of
// option, while values.count sees only those that take a value.
struct Args {
    std::map<std::string, std::string> values;
    std::vector<std::string> flags;
    bool has(const std::string& f) const
    {
        return std::find(flags.begin(), flags.end(), f) != flags.end() || values.count(f) > 0;
    }
    // An option given with an empty value yields that empty text, not the fallback.
    std::string get(const std::string& k, const std::string& fallback = {}) const
    {
        auto it = values.find(k);
        return it == values.end() ? fallback : it->second;
    }
};

// A command line that cannot be understood. runStrategyCommand prints the message followed by the
// usage text and returns 1.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One pass over the arguments. An option that takes a value swallows the next argument unread,
// even one with dashes: "--dice --rolls" makes "--rolls" the dice text, which is refused only when
// the dice are read.
Args parse(int argc, char** argv)
{
    static const std::vector<std::string> withValue = {
        "--rules",       "--threads", "--simulate", "--seed",  "--dice",    "--rolls",
        "--open",        "--upper",   "--tier",     "--yomba", "--doubler", "--points",
        "--write-table", "--beat",    "--duel",     "--seats"};
    static const std::vector<std::string> flags = {"--advise", "--no-cache", "--progress", "--rows",
                                                   "--help"};
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        // An option given twice would leave one of its values unused: refused, not guessed.
        if (a.has(s))
            throw UsageError(s + " is given twice");
        if (std::find(withValue.begin(), withValue.end(), s) != withValue.end()) {
            if (i + 1 >= argc)
                throw UsageError("missing value after " + s);
            a.values[s] = argv[++i];
        } else if (std::find(flags.begin(), flags.end(), s) != flags.end()) {
            a.flags.push_back(s);
        } else {
            throw UsageError("unknown argument " + s);
        }
    }
    return a;
}

// A whole number of the command line in [least, most]; why says what bounds it.
long long number(const Args& a, const std::string& key, long long fallback, long long least,
                 long long most, const std::string& why = {})
{
    // The fallback is returned without a range check, so a caller may pass one outside the bounds:
    // --simulate has fallback 0 but a least value of 1.
    if (!a.values.count(key))
        return fallback;
    const std::string text = a.get(key);
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    // Digits with at most one minus in front. "+5" and " 5" are refused here, although stoll would
    // take both, and so are "" and "-".
    bool whole = text.size() > sign && std::all_of(text.begin() + sign, text.end(), [](char c) {
                     return std::isdigit(static_cast<unsigned char>(c));
                 });
    long long v = 0;
    try {
        // The text is known to be a number by now, so being out of range is the one way stoll can
        // refuse it.
        if (whole)
            v = std::stoll(text);
    } catch (const std::out_of_range&) {
        whole = false; // beyond a long long, so beyond any bound too
    }
    if (!whole || v < least || v > most)
        throw UsageError(key + " takes a whole number from " + std::to_string(least) + " to " +
                         std::to_string(most) + (why.empty() ? "" : " (" + why + ")"));
    return v;
}

// Only these lower-case spellings are taken. Anything else throws instead of falling back, so a
// typing error cannot quietly change the position.
bool yesNo(const Args& a, const std::string& key, bool fallback)
{
    if (!a.values.count(key))
        return fallback;
    const std::string v = a.get(key);
    if (v == "yes" || v == "y")
        return true;
    if (v == "no" || v == "n")
        return false;
    throw UsageError(key + " takes yes or no");
}

// A pink six reads "6p", or just "6" in a game without colours: the same form --dice takes.
std::string dieText(const Dice& dice, int i, bool colours)
{
    std::string s = std::to_string(dice.faces[i]);
    if (colours)
        s += dice.colours[i] == kPink ? 'p' : 'g';
    return s;
}

// A choice as advice lists it: the dice held, or the row scored.
std::string choiceText(const RuleSet& rs, const InTurn& p, const Choice& c)
{
    std::string what;
    if (c.kind == Choice::Kind::Keep) {
        for (int d = 0; d < kDice; ++d) {
            if (c.hold[d])
                what.append(1, ' ').append(dieText(p.dice, d, rs.colours));
        }
        // Each held die was added with a space before it, so the word goes straight in front: " 6g
        // 6p" becomes "hold 6g 6p". With no die held the text is still empty, which picks the
        // other wording.
        what.insert(0, what.empty() ? "throw all five" : "hold");
    } else {
        what = "score " + rs.rows[c.row].name + (c.doubled ? " doubled" : "");
    }
    return what;
}

// Starts from the card of a new game and overwrites what the options name. It checks form only and
// throws UsageError for text it cannot read; whether the position can occur is asked in advise,
// through whyImpossible.
InTurn positionFrom(const RuleSet& rs, const Args& a)
{
    InTurn p;
    for (const RowRule& r : rs.rows)
        p.card.usesLeft.push_back(r.uses);
    p.card.doublerAvailable = rs.doubler;
    if (a.values.count("--open")) {
        // Giving --open closes every row first, so a row missing from the list counts as filled.
        // An empty list leaves no row open.
        std::fill(p.card.usesLeft.begin(), p.card.usesLeft.end(), 0);
        const std::string list = a.get("--open");
        // For "1s,du2" the first pass takes "1s" and moves to 3. The second finds no comma, so min
        // turns npos into the length 6, the item is "du2" and the position becomes 7, which ends
        // the loop. Empty items, as after a trailing comma, are skipped.
        for (std::size_t at = 0; at <= list.size();) {
            const std::size_t comma = std::min(list.find(',', at), list.size());
            const std::string item = list.substr(at, comma - at);
            at = comma + 1;
            if (item.empty())
                continue;
            // The longest key the item starts with; what follows it is the uses left.
            int found = -1;
            std::size_t length = 0;
            for (int r = 0; r < static_cast<int>(rs.rows.size()); ++r) {
                const std::string& key = rs.rows[r].key;
                if (item.compare(0, key.size(), key) == 0 && key.size() > length) {
                    found = r;
                    length = key.size();
                }
            }
            // "du2" matches the key du and leaves "2". At most one digit may follow the key, so
            // "du12" is refused as an unknown row.
            const std::string rest = found < 0 ? std::string() : item.substr(length);
            if (found < 0 || (!rest.empty() && (rest.size() > 1 || rest[0] < '0' || rest[0] > '9')))
                throw UsageError("unknown row " + item + " (--rows lists them)");
            // A key alone gets the full number of uses its rule gives. When a row is listed twice,
            // the later item wins.
            p.card.usesLeft[found] = rest.empty() ? rs.rows[found].uses : rest[0] - '0';
        }
    }
    // Numbers an int holds; whether the position can occur is told apart later (exit 2).
    constexpr long long kInt = std::numeric_limits<int>::max();
    p.card.upperTotal = static_cast<int>(number(a, "--upper", 0, 0, kInt));
    p.card.upperTierPossible = yesNo(a, "--tier", true);
    p.card.fiveKindRowPositive = yesNo(a, "--yomba", false);
    p.card.doublerAvailable = yesNo(a, "--doubler", rs.doubler);
    p.card.points = static_cast<double>(number(a, "--points", 0, 0, kInt));
    p.rollsLeft = static_cast<int>(number(a, "--rolls", 2, 0, kInt));

    // A face digit, then g or p for its colour (left out in a game without colours).
    const std::string dice = a.get("--dice");
    const std::string shape = rs.colours ? "five dice like 6g6p5g2p2g" : "five dice like 66522";
    int n = 0;
    // For "6g5p" the first pass reads 6 and steps over g, the second reads 5 and p. Testing n
    // before the write keeps a sixth die out of the five-element arrays. The test after the loop
    // refuses too few dice, including a missing --dice. Faces 0 and 7 to 9 pass here, as they are
    // well formed.
    for (std::size_t i = 0; i < dice.size(); ++i) {
        if (dice[i] < '0' || dice[i] > '9' || n == kDice)
            throw UsageError("--dice takes " + shape);
        p.dice.faces[n] = dice[i] - '0';
        // Without colours every die counts as green.
        p.dice.colours[n] = kGreen;
        if (rs.colours) {
            if (i + 1 >= dice.size() || (dice[i + 1] != 'g' && dice[i + 1] != 'p'))
                throw UsageError("--dice takes " + shape);
            p.dice.colours[n] = dice[++i] == 'p' ? kPink : kGreen;
        }
        ++n;
    }
    if (n != kDice)
        throw UsageError("--dice takes " + shape);
    return p;
}

// Why --beat will not work out the position, empty when it will: the target a whole number no
// card can pass, the position within the turns the exact chance is worked out for.
std::string beatRefusal(const Rules& rules, const Args& a)
{
    // Two kinds of refusal: a wrong command line throws and brings up the usage text, while a
    // position with too many turns left returns a sentence, which run prints alone.
    if (!a.values.count("--beat"))
        return {};
    if (!a.has("--advise"))
        throw UsageError("--beat goes with --advise");
    const long long most = mostFinalTotal(rules);
    // Called only for its range check; advise reads the value again once the table is there.
    number(a, "--beat", 0, 0, most,
           "no card of these rules totals more than " + std::to_string(most));
    // Building the position here also makes badly written dice or rows fail before the table is
    // obtained.
    const int turns = turnsLeft(positionFrom(rules.ruleSet(), a).card);
    if (turns > kTargetTurns)
        return "the position has " + std::to_string(turns) +
               " turns left; --beat works out "
               "positions of at most " +
               std::to_string(kTargetTurns);
    return {};
}

// Every choice's chance to end above the target, best first.
void adviseToBeat(const Strategy& s, const InTurn& p, int target)
{
    const RuleSet& rs = s.rules();
    QElapsedTimer timer;
    timer.start();
    const std::vector<TargetChoice> choices = targetChances(s, p, target);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("dice");
    for (int i = 0; i < kDice; ++i)
        std::printf(" %s", dieText(p.dice, i, rs.colours).c_str());
    std::printf(", %d roll%s left, to beat %d (chances in %.2f ms)\n", p.rollsLeft,
                p.rollsLeft == 1 ? "" : "s", target, ms);
    // The order goes by the chance, so the expected totals in the last column need not fall from
    // line to line.
    for (std::size_t i = 0; i < choices.size(); ++i)
        std::printf("%3zu. %-32s %7.2f%% %10.4f\n", i + 1,
                    choiceText(rs, p, choices[i].choice).c_str(), 100 * choices[i].chance,
                    choices[i].choice.expectedTotal);
}

int advise(const Strategy& s, const Args& a)
{
    const RuleSet& rs = s.rules();
    const InTurn p = positionFrom(rs, a);
    // Must come before any advice is asked for, since positionFrom lets through positions that are
    // well written but cannot occur. This is where exit code 2 comes from.
    if (const std::string why = s.whyImpossible(p); !why.empty()) {
        std::fprintf(stderr, "yomba-strategy: this position cannot occur: %s\n", why.c_str());
        return 2;
    }
    if (a.values.count("--beat")) {
        adviseToBeat(s, p, static_cast<int>(number(a, "--beat", 0, 0, mostFinalTotal(s))));
        return 0;
    }
    QElapsedTimer timer;
    timer.start();
    const std::vector<Choice> choices = s.advise(p);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    std::printf("dice");
    for (int i = 0; i < kDice; ++i)
        std::printf(" %s", dieText(p.dice, i, rs.colours).c_str());
    std::printf(", %d roll%s left (advice in %.2f ms)\n", p.rollsLeft, p.rollsLeft == 1 ? "" : "s",
                ms);
    for (std::size_t i = 0; i < choices.size(); ++i)
        std::printf("%3zu. %-32s %10.4f\n", i + 1, choiceText(rs, p, choices[i]).c_str(),
                    choices[i].expectedTotal);
    return 0;
}

void simulate(const Strategy& s, const Args& a, unsigned threads)
{
    const auto games =
        static_cast<std::uint64_t>(number(a, "--simulate", 0, 1, kMostGames, kGamesWhy));
    const auto seed = static_cast<std::uint64_t>(
        number(a, "--seed", 1, 0, std::numeric_limits<long long>::max()));
    QElapsedTimer timer;
    timer.start();
    const SimulationResult r = s.simulate(games, seed, threads);
    // The standard error of the mean: a standard deviation of 50 over 10,000 games gives 0.5. It
    // is 0 when the games show no spread, and the line below then prints 0 instead of dividing by
    // it.
    const double se = r.sd / std::sqrt(static_cast<double>(games));
    std::printf("simulated games:  %llu in %.2f s (seed %llu)\n",
                static_cast<unsigned long long>(games), timer.elapsed() / 1000.0,
                static_cast<unsigned long long>(seed));
    std::printf("mean %.4f, sd %.4f, standard error %.4f (computed %.4f: %+.2f standard errors)\n",
                r.mean, r.sd, se, s.newGameValue(),
                se > 0 ? (r.mean - s.newGameValue()) / se : 0.0);
    // scores is ordered by score, so its ends are the lowest and the highest. At least one game
    // was played, so neither end is missing.
    std::printf("min %d, deciles", r.scores.begin()->first);
    for (int q = 1; q <= 9; ++q)
        std::printf(" %d", r.quantile(q / 10.0));
    std::printf(", max %d\n", r.scores.rbegin()->first);
    constexpr int kBin = 25;
    // Scores are grouped by integer division: 137 / 25 is 5, and 5 * 25 puts it in the bin 125,
    // printed as 125-149.
    std::map<int, std::uint64_t> bins;
    for (const auto& [score, n] : r.scores)
        bins[score / kBin * kBin] += n;
    std::uint64_t most = 0;
    for (const auto& [bin, n] : bins)
        most = std::max(most, n);
    for (const auto& [bin, n] : bins) {
        // Of 10,000 games, a bin with 9 is left out and one with 10 is shown.
        if (n * 1000 < games)
            continue; // under 0.1%
        // The bar is scaled to the fullest bin, which gets 60 marks: if that one holds 2,000
        // games, a bin of 500 gets 15.
        std::printf("  %4d-%-4d %6.2f%% %s\n", bin, bin + kBin - 1, 100.0 * n / games,
                    std::string(static_cast<std::size_t>(60.0 * n / most), '#').c_str());
    }
}

// Sums over duel games, whole numbers so that they add up alike in any order: the win-aware
// seat's share of a game in sixths (a tie of k seats shares 6/k).
struct DuelTally {
    // Sixths stay whole for the two or three seats a duel allows, as 6 divides by 1, 2 and 3. The
    // squares are summed game by game because duel needs them for the variance. otherTotals adds
    // up all the seats that play for points.
    long long sixths = 0, sixthsSquared = 0;
    long long awareTotals = 0, otherTotals = 0;
};

// Game g: the win-aware seat plays g % seats-th in the order, the seats turn by turn; every die
// from one generator seeded from (seed, g).
void playDuel(const RuleSet& rs, const ComputerPlayer& expert, int seats, std::uint64_t seed,
              std::uint64_t g, DuelTally& tally)
{
    // A generator for each game makes game g the same whichever thread plays it. Within the game
    // the seats share it, so changing the order of turns or draws changes the results for a given
    // seed.
    std::mt19937_64 rng(gameSeed(seed, g));
    const int aware = static_cast<int>(g % static_cast<std::uint64_t>(seats));
    TurnStart fresh;
    for (const RowRule& r : rs.rows)
        fresh.usesLeft.push_back(r.uses);
    fresh.doublerAvailable = rs.doubler;
    std::vector<TurnStart> cards(static_cast<std::size_t>(seats), fresh);
    const int turns = turnsLeft(fresh);
    OtherSeats others;
    const Policy byPoints = [&](const InTurn& at, std::mt19937_64& r) {
        return expert.choose(at, r);
    };
    // others is captured by reference and refilled before each turn of the win-aware seat, so this
    // policy sees the cards as they stand at that moment.
    const Policy toWin = [&](const InTurn& at, std::mt19937_64& r) {
        return expert.choose(at, r, &others);
    };
    for (int turn = 0; turn < turns; ++turn) {
        for (int seat = 0; seat < seats; ++seat) {
            if (seat != aware) {
                cards[seat] = playTurn(rs, cards[seat], byPoints, rng);
                continue;
            }
            // Rebuilt from nothing, or the entries of earlier rounds would pile up. The two lists
            // match each other by index but skip the win-aware seat, so an index in them is not a
            // seat number. allFinished holds once no other seat has a turn left, as when this seat
            // plays last in the final round.
            others.totals.clear();
            others.cards.clear();
            others.allFinished = true;
            for (int o = 0; o < seats; ++o) {
                if (o == aware)
                    continue;
                others.cards.push_back(cards[o]);
                others.totals.push_back(finalTotal(rs, cards[o]));
                others.allFinished = others.allFinished && turnsLeft(cards[o]) == 0;
            }
            cards[seat] = playTurn(rs, cards[seat], toWin, rng);
        }
    }
    std::vector<int> totals;
    for (const TurnStart& c : cards)
        totals.push_back(finalTotal(rs, c));
    const int top = *std::max_element(totals.begin(), totals.end());
    const auto tied = std::count(totals.begin(), totals.end(), top);
    // A sole win gives 6, a tie of two 3 and a tie of three 2. A win-aware seat below the top gets
    // 0, however many others tie.
    const long long share = totals[aware] == top ? 6 / tied : 0;
    tally.sixths += share;
    tally.sixthsSquared += share * share;
    for (int seat = 0; seat < seats; ++seat)
        (seat == aware ? tally.awareTotals : tally.otherTotals) += totals[seat];
}

void duel(const Strategy& s, const Args& a, unsigned threads)
{
    const RuleSet& rs = s.rules();
    const auto games = static_cast<std::uint64_t>(number(a, "--duel", 0, 1, kMostGames, kGamesWhy));
    const auto seed = static_cast<std::uint64_t>(
        number(a, "--seed", 1, 0, std::numeric_limits<long long>::max()));
    const int seats = static_cast<int>(number(a, "--seats", 2, 2, 3));
    // One expert serves all the threads. It is set up completely before they start, and playDuel
    // takes it as const. The table and futures whose addresses it is given must outlast the
    // threads.
    ComputerPlayer expert(ComputerLevel::Expert, rs);
    expert.setTable(&s);
    QElapsedTimer moments;
    moments.start();
    const std::optional<FutureTable> futures = FutureTable::build(s, threads);
    expert.setFutures(&*futures);
    std::fprintf(stderr, "moments table: %.2f s, %.1f MB\n", moments.elapsed() / 1000.0,
                 futures->bytes() / 1e6);

    // Fixed blocks of games taken by the threads in turn; the sums are whole numbers, so the
    // result does not depend on the threads.
    constexpr std::uint64_t kBlock = 64;
    // Rounded up: 100 games make (100 + 63) / 64 = 2 blocks, the second cut short at game 100 by
    // the min in the loop. There are never more workers than blocks, so a small duel starts few
    // threads.
    const std::uint64_t blocks = (games + kBlock - 1) / kBlock;
    const unsigned workers =
        static_cast<unsigned>(std::min<std::uint64_t>(blocks, resolveThreads(threads)));
    // Each worker adds to its own tally, so the sums need no lock.
    std::vector<DuelTally> tallies(workers);
    std::atomic<std::uint64_t> next{0};
    std::mutex failure;
    std::exception_ptr failed;
    QElapsedTimer timer;
    timer.start();
    {
        // The pool has a scope of its own because a jthread joins in its destructor: past the
        // closing brace all workers have ended, and tallies and failed can be read without a lock.
        std::vector<std::jthread> pool;
        for (unsigned w = 0; w < workers; ++w)
            pool.emplace_back([&, w] {
                try {
                    // fetch_add hands out each block number once. A worker stops when the number
                    // it draws lies past the last block.
                    for (std::uint64_t b; (b = next.fetch_add(1)) < blocks;) {
                        for (std::uint64_t g = b * kBlock; g < std::min(games, (b + 1) * kBlock);
                             ++g)
                            playDuel(rs, expert, seats, seed, g, tallies[w]);
                    }
                } catch (...) {
                    // An exception that left the thread function would end the process. The first
                    // one is kept, and moving next to the end makes the other workers stop after
                    // the block they are on.
                    std::lock_guard lock(failure);
                    if (!failed)
                        failed = std::current_exception();
                    next.store(blocks);
                }
            });
    }
    // Thrown again on the calling thread, where runStrategyCommand can turn it into a message.
    if (failed)
        std::rethrow_exception(failed);
    DuelTally t;
    for (const DuelTally& w : tallies) {
        t.sixths += w.sixths;
        t.sixthsSquared += w.sixthsSquared;
        t.awareTotals += w.awareTotals;
        t.otherTotals += w.otherTotals;
    }
    const double n = static_cast<double>(games);
    // 330 sixths over 100 games are 55 wins' worth, a rate of 0.55.
    const double rate = t.sixths / 6.0 / n;
    // The sample variance of the share per game, from the sum of squares less n times the squared
    // mean. Shares are sixths, so their squares are divided by 36. A single game has no variance
    // and would divide by zero.
    const double var = games > 1 ? (t.sixthsSquared / 36.0 - n * rate * rate) / (n - 1) : 0.0;
    // Rounding can bring a variance near zero slightly below it, and the square root would then
    // not be a number.
    const double se = std::sqrt(std::max(0.0, var) / n);
    // The rate to expect if playing to win made no difference: 50% with two seats, 33.33% with
    // three.
    const double fair = 1.0 / seats;
    std::printf("duel games:       %llu in %.2f s (seed %llu), %d seats, the order rotating\n",
                static_cast<unsigned long long>(games), timer.elapsed() / 1000.0,
                static_cast<unsigned long long>(seed), seats);
    std::printf("win-aware Expert: win rate %.4f%% (ties shared), standard error %.4f%% "
                "(%+.2f standard errors from %.2f%%)\n",
                100 * rate, 100 * se, se > 0 ? (rate - fair) / se : 0.0, 100 * fair);
    // The shares of a game add up to one, so this is what the other seats hold together, not each.
    std::printf("points-only:      share %.4f%% (%d seat%s)\n", 100 * (1 - rate), seats - 1,
                seats == 2 ? "" : "s");
    // The others' sum covers seats - 1 cards per game and is divided by that too, which makes both
    // means totals per card.
    std::printf("mean Grand total: win-aware %.4f, points-only %.4f\n", t.awareTotals / n,
                t.otherTotals / (n * (seats - 1)));
}

int run(int argc, char** argv, const std::vector<RuleSet>& ruleSets)
{
    const Args a = parse(argc, argv);
    // Tested after parse, so an unknown or repeated argument is refused even beside --help.
    if (a.has("--help")) {
        std::printf("%s", kUsage);
        return 0;
    }
    // The first rule set is the default, so ruleSets must not be empty.
    const std::string name = a.get("--rules", ruleSets.front().name);
    auto chosen = std::find_if(ruleSets.begin(), ruleSets.end(),
                               [&](const RuleSet& r) { return r.name == name; });
    if (chosen == ruleSets.end()) {
        std::string names;
        for (const RuleSet& r : ruleSets)
            names += (names.empty() ? "" : ", ") + r.name;
        throw UsageError("--rules takes " + names);
    }
    if (a.has("--rows")) {
        for (const RowRule& r : chosen->rows)
            std::printf("%-4s %s%s\n", r.key.c_str(), r.name.c_str(),
                        r.uses > 1 ? (" (" + std::to_string(r.uses) + " times)").c_str() : "");
        return 0;
    }
    const auto threads = static_cast<unsigned>(number(
        a, "--threads", 0, 0, kMostThreads,
        "0: one per hardware thread; each thread holds a solver of its own, and more threads "
        "than cores only share them"));
    // The results of these checks are dropped: they make a bad number fail now and not after the
    // table has been obtained. simulate and duel read the values again.
    if (a.values.count("--simulate"))
        number(a, "--simulate", 0, 1, kMostGames, kGamesWhy);
    if (a.values.count("--duel"))
        number(a, "--duel", 0, 1, kMostGames, kGamesWhy);
    if (a.values.count("--seats") && !a.values.count("--duel"))
        throw UsageError("--seats goes with --duel");
    number(a, "--seats", 2, 2, 3);
    const Rules rules(*chosen);
    std::string refusal;
    // The file's size follows from the rules alone, so the target can be refused before there is a
    // table to write. Without --write-table the function is not called and refusal stays empty.
    if (a.values.count("--write-table") &&
        !(refusal = tableTargetRefusal(a.get("--write-table"),
                                       kStrategyFileHeaderBytes + Strategy::byteSize(rules)))
             .empty()) {
        std::fprintf(stderr, "yomba-strategy: will not write %s: %s\n",
                     a.get("--write-table").c_str(), refusal.c_str());
        return 1;
    }
    // Refused before the table is obtained, which may take seconds.
    if (const std::string why = beatRefusal(rules, a); !why.empty()) {
        std::fprintf(stderr, "yomba-strategy: %s\n", why.c_str());
        return 1;
    }

    BuildOptions build;
    build.threads = threads;
    // The carriage return redraws the percentage in place; the line is ended once the table is
    // there.
    if (a.has("--progress"))
        build.progress = [](double f) { std::fprintf(stderr, "\r%5.1f%%", 100 * f); };
    // A table to be packaged is computed afresh.
    const bool fresh = a.has("--no-cache") || a.has("--write-table");
    // With fresh set the paths stay empty, so there is no file to read the table from and none to
    // keep it in.
    const StrategyFiles files =
        fresh ? StrategyFiles{} : strategyFilesFor(QString::fromStdString(rules.ruleSet().name));
    // A cache folder refused as a link has been named already.
    if (!fresh && files.cache.isEmpty() && !userCacheHomeKnown())
        std::fprintf(stderr, "yomba-strategy: neither HOME nor XDG_CACHE_HOME is set, so the "
                             "table is not kept: it is computed each time\n");
    QElapsedTimer timer;
    timer.start();
    const ObtainedStrategy got = obtainStrategy(rules, files, build);
    const double seconds = timer.elapsed() / 1000.0;
    if (a.has("--progress"))
        std::fprintf(stderr, "\n");
    // Only a warning: the table is in memory, and the request is still answered.
    if (!got.writeProblem.isEmpty())
        std::fprintf(stderr, "yomba-strategy: could not keep the table in %s: %s\n",
                     qPrintable(files.cache), qPrintable(got.writeProblem));
    // s refers to the object got.strategy points to, so got has to stay in scope for the rest of
    // the function.
    const Strategy& s = *got.strategy;

    // After a successful write the function goes on, so the request given beside it, or else the
    // summary, is still answered.
    if (a.values.count("--write-table")) {
        const QString path = QString::fromStdString(a.get("--write-table"));
        const QString error = writeStrategyTable(path, s);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "yomba-strategy: cannot write %s: %s\n", qPrintable(path),
                         qPrintable(error));
            return 1;
        }
    }
    // The first request present in this order is the only one answered: advice, simulation, duel.
    // The summary below is for a command line with none of them.
    if (a.has("--advise"))
        return advise(s, a);
    if (a.values.count("--simulate")) {
        simulate(s, a, threads);
        return 0;
    }
    if (a.values.count("--duel")) {
        duel(s, a, threads);
        return 0;
    }

    const TableStats& st = s.stats();
    std::printf("rules:           %s\n", s.rules().name.c_str());
    std::printf("expected score:  %.4f\n", s.newGameValue());
    // The seconds span the whole of obtainStrategy, so for a table read from a file they are the
    // loading time.
    if (got.source == ObtainedStrategy::Source::Computed)
        std::printf("time:            %.2f s, computed on %u threads\n", seconds, st.threads);
    else
        std::printf("time:            %.2f s, read from %s\n", seconds,
                    qPrintable(got.source == ObtainedStrategy::Source::Cache ? files.cache
                                                                             : files.packaged));
    std::printf("states:          %lld\n", static_cast<long long>(st.states));
    std::printf("table:           %zu bytes (%.1f MB), index %zu bytes\n", st.tableBytes,
                st.tableBytes / 1e6, st.indexBytes);
    return 0;
}

} // namespace

// The exit code of run passes through unchanged. An exception of a type not caught here goes on to
// the caller.
int runStrategyCommand(int argc, char** argv, const std::vector<strategy::RuleSet>& ruleSets)
{
    try {
        return run(argc, argv, ruleSets);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "yomba-strategy: %s\n%s", e.what(), kUsage);
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "yomba-strategy: out of memory (fewer --threads need less)\n");
        // A refused thread start ends here, as the standard library reports it with system_error.
        return 1;
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "yomba-strategy: the system refused: %s\n", e.what());
        return 1;
    }
}

} // namespace yomba
