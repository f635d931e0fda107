#include "strategy.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

#include "cardkey.h"
#include "fnv.h"
#include "keepspace.h"
#include "ruletables.h"
#include "states.h"
#include "turnsolver.h"
#include "valuebounds.h"
#include "workerpool.h"

namespace yomba::strategy {

namespace {

unsigned resolveThreads(unsigned requested)
{
    return requested > 0 ? requested : std::max(1u, std::thread::hardware_concurrency());
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The table's bytes are little-endian whatever the machine.
void put(std::vector<std::byte>& out, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xff));
}

std::uint64_t get(std::span<const std::byte> in, std::size_t at, int bytes)
{
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint64_t>(in[at + i]) << (8 * i);
    return v;
}

constexpr std::uint32_t kMagic = 0x56544359; // "YCTV"
constexpr std::uint32_t kFormat = 1;
constexpr std::size_t kHeaderBytes = 4 + 4 + 8 + 8 + 8;

std::uint64_t splitmix64(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The rules' fingerprint with the solver's version folded in.
std::uint64_t solverFingerprint(const RuleTables& t, std::uint32_t solverVersion)
{
    Fnv1a h;
    h.addNumber(static_cast<std::int64_t>(t.fingerprint()));
    h.addNumber(solverVersion);
    return h.value();
}

// States recomputed per layer when a table is read, in the layers of the last turns, where a
// state takes microseconds.
constexpr int kCheckedLayers = 3;
constexpr std::size_t kCheckedPerLayer = 100;

// A turn solver worked for a card, reading the states after it from the table.
TurnSolver solvedTurn(const Strategy& s, const TurnStart& card)
{
    const TurnKey k = keyOf(s.tables(), card);
    TurnSolver solver(s.tables(), s.index());
    solver.setState(s.index().groupOf(k), k.upper, k.tier,
                    [&](std::int64_t i) { return s.storedValue(i); });
    solver.solve();
    return solver;
}

} // namespace

TurnKey keyOf(const RuleTables& t, const TurnStart& c)
{
    TurnKey k;
    for (int r = 0; r < t.rows(); ++r)
        k.uses[r] = static_cast<std::uint8_t>(c.usesLeft[r]);
    k.upper = std::min(c.upperTotal, t.upperCap());
    k.tier = c.upperTierPossible;
    k.fiveKindPositive = c.fiveKindRowPositive;
    k.doubler = c.doublerAvailable;
    return canonical(t, k);
}

// The upper bonus once every upper row is filled, else 0: the table stops counting it at the
// turn that fills the last upper row.
int knownUpperBonus(const RuleTables& t, const TurnStart& c)
{
    if (!t.hasUpper())
        return 0;
    for (int r = 0; r < t.rows(); ++r) {
        if (t.row(r).upper && c.usesLeft[r] > 0)
            return 0;
    }
    return t.upperBonus(std::min(c.upperTotal, t.upperCap()), c.upperTierPossible || !t.hasTiers());
}

int knownTotal(const RuleTables& t, const TurnStart& c)
{
    return static_cast<int>(std::lround(c.points)) + knownUpperBonus(t, c);
}

struct Rules::IndexSlot {
    std::once_flag once;
    std::shared_ptr<const StateIndex> index;
};

Rules::Rules(RuleSet rules)
    : m_tables(std::make_shared<const RuleTables>(std::move(rules))),
      m_index(std::make_shared<IndexSlot>())
{
}

const std::shared_ptr<const StateIndex>& Rules::index() const
{
    std::call_once(m_index->once,
                   [this] { m_index->index = std::make_shared<const StateIndex>(*m_tables); });
    return m_index->index;
}

const RuleSet& Rules::ruleSet() const
{
    return m_tables->rules();
}

std::uint64_t Rules::fingerprint(std::uint32_t solverVersion) const
{
    return solverFingerprint(*m_tables, solverVersion);
}

Strategy::Strategy(std::shared_ptr<const RuleTables> tables,
                   std::shared_ptr<const StateIndex> index)
    : m_tables(std::move(tables)), m_index(std::move(index))
{
    m_stats.states = m_index->states();
    for (int t = 0; t <= m_index->turns(); ++t)
        m_stats.layerStates.push_back(m_index->layerSize(t));
    m_stats.indexBytes = m_index->bytes();
    m_stats.tableBytes = static_cast<std::size_t>(m_stats.states) * sizeof(float);
}

const RuleSet& Strategy::rules() const
{
    return m_tables->rules();
}

std::uint64_t Strategy::fingerprint() const
{
    return solverFingerprint(*m_tables, kSolverVersion);
}

std::optional<Strategy> Strategy::build(const Rules& rules, const BuildOptions& options)
{
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<const RuleTables> tables = rules.m_tables;
    const std::shared_ptr<const StateIndex> index = rules.index();
    Strategy s(tables, index);
    const std::int64_t n = index->states();
    auto values = std::make_shared<std::vector<float>>(n, 0.0f);

    WorkerPool pool(resolveThreads(options.threads));
    const unsigned threads = pool.size();
    std::vector<std::unique_ptr<TurnSolver>> solvers;
    for (unsigned w = 0; w < threads; ++w)
        solvers.push_back(std::make_unique<TurnSolver>(*tables, *index, options.reductions));

    // Layer t (turns left) needs only layer t - 1. Both are held in double, and the float table
    // is only written, so its rounding never feeds back into the values.
    std::vector<double> prev(index->layerSize(0), 0.0), cur;
    std::atomic<std::int64_t> done{index->layerSize(0)};
    for (int t = 1; t <= index->turns(); ++t) {
        if (options.stop.stop_requested())
            return std::nullopt;
        const std::vector<int>& groups = index->layerGroups(t);
        const std::int64_t prevBegin = index->layerBegin(t - 1);
        const std::int64_t curBegin = index->layerBegin(t);
        cur.assign(index->layerSize(t), 0.0);
        const WorkerPool::Job job = [&](unsigned w, std::size_t item) {
            TurnSolver& solver = *solvers[w];
            const int g = groups[item];
            const std::int64_t at = index->offset(g) - curBegin;
            const int size = index->groupSize(g);
            for (int local = 0; local < size; ++local) {
                const auto [upper, tier] = index->combo(g, local);
                solver.setState(g, upper, tier,
                                [&](std::int64_t i) { return prev[i - prevBegin]; });
                cur[at + local] = solver.solve();
            }
            done.fetch_add(size, std::memory_order_relaxed);
        };
        pool.run(groups.size(), job, [&] {
            if (options.progress)
                options.progress(static_cast<double>(done.load()) / static_cast<double>(n));
            return !options.stop.stop_requested();
        });
        if (options.stop.stop_requested())
            return std::nullopt;
        for (std::size_t i = 0; i < cur.size(); ++i)
            (*values)[curBegin + i] = static_cast<float>(cur[i]);
        prev.swap(cur);
        // After every layer too, as a short layer may end before the first tick; 1 after the last.
        if (options.progress)
            options.progress(static_cast<double>(done.load()) / static_cast<double>(n));
    }
    s.m_values = *values;
    s.m_storage = std::move(values);
    s.m_startValue = prev[index->start() - index->layerBegin(index->turns())];
    s.m_stats.threads = threads;
    s.m_stats.seconds = secondsSince(start);
    return s;
}

std::size_t Strategy::byteSize(const Rules& rules)
{
    return kHeaderBytes + static_cast<std::size_t>(rules.index()->states()) * sizeof(float);
}

bool Strategy::writeBytes(const std::function<bool(std::span<const std::byte>)>& sink) const
{
    std::vector<std::byte> piece;
    piece.reserve(std::size_t{1} << 16);
    put(piece, kMagic, 4);
    put(piece, kFormat, 4);
    put(piece, fingerprint(), 8);
    put(piece, static_cast<std::uint64_t>(m_index->states()), 8);
    put(piece, std::bit_cast<std::uint64_t>(m_startValue), 8);
    for (float v : m_values) {
        put(piece, std::bit_cast<std::uint32_t>(v), 4);
        if (piece.size() + 4 > piece.capacity()) {
            if (!sink(piece))
                return false;
            piece.clear();
        }
    }
    return piece.empty() || sink(piece);
}

std::vector<std::byte> Strategy::toBytes() const
{
    std::vector<std::byte> out;
    out.reserve(kHeaderBytes + m_values.size() * sizeof(float));
    writeBytes([&](std::span<const std::byte> piece) {
        out.insert(out.end(), piece.begin(), piece.end());
        return true;
    });
    return out;
}

std::optional<Strategy> Strategy::fromBytes(const Rules& rules, std::span<const std::byte> bytes,
                                            std::string* problem)
{
    return viewBytes(rules, bytes, nullptr, problem);
}

std::optional<Strategy> Strategy::viewBytes(const Rules& rules, std::span<const std::byte> bytes,
                                            std::shared_ptr<const void> owner, std::string* problem)
{
    auto refuse = [&](const char* why) {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const auto start = std::chrono::steady_clock::now();
    if (bytes.size() < kHeaderBytes)
        return refuse("too short for a strategy table");
    if (get(bytes, 0, 4) != kMagic)
        return refuse("not a strategy table");
    if (get(bytes, 4, 4) != kFormat)
        return refuse("a strategy table of another format version");
    if (get(bytes, 8, 8) != rules.fingerprint())
        return refuse("a strategy table of other rules or another solver");
    const std::shared_ptr<const StateIndex> index = rules.index();
    const std::uint64_t n = get(bytes, 16, 8);
    if (n != static_cast<std::uint64_t>(index->states()))
        return refuse("a strategy table of another number of states");
    if (bytes.size() - kHeaderBytes != n * 4)
        return refuse("a strategy table of the wrong length");
    Strategy s(rules.m_tables, index);
    s.m_startValue = std::bit_cast<double>(get(bytes, 24, 8));
    const std::byte* floats = bytes.data() + kHeaderBytes;
    if (owner && std::endian::native == std::endian::little &&
        reinterpret_cast<std::uintptr_t>(floats) % alignof(float) == 0) {
        s.m_values = std::span(reinterpret_cast<const float*>(floats), n);
        s.m_storage = std::move(owner);
        s.m_viewed = true;
    } else {
        auto values = std::make_shared<std::vector<float>>(n);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(values->data(), floats, n * sizeof(float));
        } else {
            for (std::size_t i = 0; i < n; ++i)
                (*values)[i] = std::bit_cast<float>(
                    static_cast<std::uint32_t>(get(bytes, kHeaderBytes + 4 * i, 4)));
        }
        s.m_values = *values;
        s.m_storage = std::move(values);
    }
    // Every value within what the rules allow its state (a checksum that holds says nothing
    // of how the values were made): NaN and infinity fail too.
    if (ValueBounds(*s.m_tables).firstOutside(*index, s.m_values) >= 0)
        return refuse("a strategy table with a value that cannot be");
    if (!std::isfinite(s.m_startValue) ||
        std::abs(s.m_startValue - s.m_values[index->start()]) > 1e-3)
        return refuse("a strategy table whose start value does not match its table");
    // A finished card has nothing to come.
    for (std::int64_t i = 0; i < index->layerSize(0); ++i) {
        if (s.m_values[index->layerBegin(0) + i] != 0)
            return refuse("a strategy table with points to come after the last turn");
    }
    // States of the last turns, spread over each layer, recomputed from the layer before them
    // as stored. The table holds floats of values computed in double, so they agree to well
    // under a thousandth.
    TurnSolver solver(*s.m_tables, *index);
    for (int t = 1; t <= std::min(kCheckedLayers, index->turns()); ++t) {
        const std::vector<int>& groups = index->layerGroups(t);
        const std::size_t step = std::max<std::size_t>(1, groups.size() / kCheckedPerLayer);
        for (std::size_t item = 0; item < groups.size(); item += step) {
            const int g = groups[item];
            const int local =
                static_cast<int>(item % static_cast<std::size_t>(index->groupSize(g)));
            const auto [upper, tier] = index->combo(g, local);
            solver.setState(g, upper, tier, [&](std::int64_t i) { return s.storedValue(i); });
            const double stored = s.m_values[index->offset(g) + local];
            if (std::abs(solver.solve() - stored) > 1e-3 + 1e-6 * stored)
                return refuse("a strategy table whose values differ from the solver's");
        }
    }
    s.m_stats.seconds = secondsSince(start);
    return s;
}

TurnStart Strategy::newGame() const
{
    TurnStart c;
    for (const RowRule& r : rules().rows)
        c.usesLeft.push_back(r.uses);
    c.doublerAvailable = rules().doubler;
    return c;
}

std::string Strategy::whyImpossible(const TurnStart& c) const
{
    const RuleTables& t = *m_tables;
    const RuleSet& rs = t.rules();
    if (static_cast<int>(c.usesLeft.size()) != t.rows())
        return "the card has " + std::to_string(c.usesLeft.size()) + " rows, the rules " +
               std::to_string(t.rows());
    int turns = 0;
    for (int r = 0; r < t.rows(); ++r) {
        if (c.usesLeft[r] < 0 || c.usesLeft[r] > rs.rows[r].uses)
            return rs.rows[r].name + " can have 0.." + std::to_string(rs.rows[r].uses) +
                   " uses left";
        turns += c.usesLeft[r];
    }
    if (turns == 0)
        return "every row is filled: the game is over";
    if (!std::isfinite(c.points) || c.points < 0)
        return "the points on the card cannot be negative";
    // No card holds more than every row at its best, the best of them doubled.
    double most = 0, doubling = 0;
    for (int r = 0; r < t.rows(); ++r) {
        std::array<int, 2> best{};
        for (int d = 0; d < 2; ++d) {
            for (const ScoreTable& byState : t.row(r).tables[d]) {
                for (const RowScore& score : byState.scores)
                    best[d] = std::max(best[d], score.points + score.yombaBonus);
            }
        }
        most += static_cast<double>(rs.rows[r].uses) * best[0];
        doubling = std::max(doubling, static_cast<double>(best[1] - best[0]));
    }
    if (rs.doubler)
        most += doubling;
    if (c.points > most)
        return "no card of these rules holds more than " +
               std::to_string(static_cast<long long>(most)) + " points";
    if (c.doublerAvailable && !rs.doubler)
        return "these rules have no doubler";
    if (rs.doubler && !c.doublerAvailable && turns == t.turns())
        return "the doubler cannot have been used before the first turn";
    if (c.fiveKindRowPositive) {
        if (rs.fiveKindRow < 0)
            return "these rules have no five-of-a-kind row";
        if (c.usesLeft[rs.fiveKindRow] > 0)
            return rs.rows[rs.fiveKindRow].name + " is still open, so it cannot hold more than 0";
    }

    // Which (total, every row met its threshold) the filled upper rows can make, at most one of
    // them doubled, and none while the doubler is still there.
    if (t.hasUpper()) {
        struct Reach {
            int sum;
            bool met;
            bool doubled;
            auto operator<=>(const Reach&) const = default;
        };
        std::vector<Reach> reach{{0, true, false}};
        bool anyFilled = false;
        for (int r = 0; r < t.rows(); ++r) {
            if (!t.row(r).upper || c.usesLeft[r] > 0)
                continue;
            anyFilled = true;
            std::vector<Reach> next;
            for (const Reach& a : reach) {
                for (int v : t.row(r).points[0])
                    next.push_back({a.sum + v, a.met && t.meets(r, v), a.doubled});
                if (!c.doublerAvailable && !a.doubled && rs.doubler) {
                    for (int v : t.row(r).points[1])
                        next.push_back({a.sum + v, a.met && t.meets(r, v), true});
                }
            }
            std::sort(next.begin(), next.end());
            next.erase(std::unique(next.begin(), next.end()), next.end());
            reach = std::move(next);
        }
        bool sumOk = false, bothOk = false;
        for (const Reach& a : reach) {
            if (a.sum == c.upperTotal) {
                sumOk = true;
                bothOk = bothOk || !t.hasTiers() || a.met == c.upperTierPossible;
            }
        }
        if (!sumOk)
            return anyFilled ? "the filled upper rows cannot make an upper total of " +
                                   std::to_string(c.upperTotal)
                             : "no upper row is filled, so the upper total must be 0";
        if (!bothOk)
            return std::string("with these upper rows the second tier of the upper bonus is ") +
                   (c.upperTierPossible ? "no longer possible" : "still possible");
    } else if (c.upperTotal != 0) {
        return "these rules have no upper rows, so the upper total must be 0";
    }
    if (m_index->find(keyOf(t, c)) < 0)
        return "this combination of filled rows, upper total and doubler cannot occur";
    return {};
}

std::string Strategy::whyImpossible(const InTurn& p) const
{
    if (std::string why = whyImpossible(p.card); !why.empty())
        return why;
    if (p.rollsLeft < 0 || p.rollsLeft > 2)
        return "the rolls left must be 0, 1 or 2";
    for (int i = 0; i < kDice; ++i) {
        if (p.dice.faces[i] < 1 || p.dice.faces[i] > kFaces)
            return "a die shows " + std::to_string(p.dice.faces[i]) + ", faces are 1..6";
        if (rules().colours && p.dice.colours[i] != kGreen && p.dice.colours[i] != kPink)
            return "a die is neither green nor pink";
    }
    return {};
}

double Strategy::expectedTotal(const TurnStart& card) const
{
    if (std::string why = whyImpossible(card); !why.empty())
        throw std::invalid_argument(why);
    return card.points + knownUpperBonus(*m_tables, card) +
           storedValue(m_index->find(keyOf(*m_tables, card)));
}

double Strategy::expectedTotal(const InTurn& p) const
{
    if (std::string why = whyImpossible(p); !why.empty())
        throw std::invalid_argument(why);
    const TurnSolver solver = solvedTurn(*this, p.card);
    return p.card.points + knownUpperBonus(*m_tables, p.card) +
           solver.diceValue(p.rollsLeft, countsOf(p.dice, rules().colours));
}

std::vector<Choice> Strategy::advise(const InTurn& p) const
{
    if (std::string why = whyImpossible(p); !why.empty())
        throw std::invalid_argument(why);
    const TurnSolver solver = solvedTurn(*this, p.card);
    const double offset = p.card.points + knownUpperBonus(*m_tables, p.card);
    const bool colours = rules().colours;

    std::vector<Choice> out;
    if (p.rollsLeft > 0) {
        std::vector<Counts> seen;
        for (unsigned mask = 0; mask + 1 < (1u << kDice); ++mask) {
            Choice c;
            c.kind = Choice::Kind::Keep;
            Counts keep{};
            for (int i = 0; i < kDice; ++i) {
                if (mask & (1u << i)) {
                    c.hold[i] = true;
                    ++keep[kindOf(p.dice.faces[i], colours ? p.dice.colours[i] : kGreen)];
                }
            }
            const Counts key = solver.coloursMatter() ? keep : faceCounts(keep);
            if (std::find(seen.begin(), seen.end(), key) != seen.end())
                continue;
            seen.push_back(key);
            c.expectedTotal = offset + solver.keepValue(p.rollsLeft, keep);
            out.push_back(c);
        }
    }
    const Counts dice = countsOf(p.dice, colours);
    for (int i = 0; i < solver.options(); ++i) {
        Choice c;
        c.row = solver.optionRow(i);
        c.doubled = solver.optionDoubled(i);
        c.expectedTotal = offset + solver.scoreValue(i, dice);
        out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Choice& a, const Choice& b) {
        return a.expectedTotal > b.expectedTotal;
    });
    return out;
}

int SimulationResult::quantile(double q) const
{
    const double want = q * static_cast<double>(games);
    std::uint64_t seen = 0;
    for (const auto& [score, n] : scores) {
        seen += n;
        if (static_cast<double>(seen) >= want)
            return score;
    }
    return scores.empty() ? 0 : scores.rbegin()->first;
}

namespace {

// The rest of a game from a turn-start state by the strategy's own choices, `turns` turns; the
// points it gains (upper bonus included).
int playFrom(const Strategy& s, TurnSolver& solver, TurnKey key, int turns, std::mt19937_64& rng)
{
    const RuleTables& t = s.tables();
    const StateIndex& index = s.index();
    const bool colours = t.rules().colours;
    const KeepSpace& fs = KeepSpace::faces();
    const KeepSpace& cs = KeepSpace::coloured();
    std::uniform_int_distribution<int> face(1, kFaces);
    std::bernoulli_distribution pink(0.5);
    // The face first, then the colour, as every game of the rules draws them.
    auto throwDie = [&] {
        const int f = face(rng);
        return kindOf(f, colours && pink(rng) ? kPink : kGreen);
    };
    constexpr unsigned all = (1u << kDice) - 1;

    int total = 0;
    for (int turn = 0; turn < turns; ++turn) {
        solver.setState(index.groupOf(key), key.upper, key.tier,
                        [&](std::int64_t i) { return s.storedValue(i); });
        solver.solve();
        std::array<int, kDice> kind{};
        for (int& k : kind)
            k = throwDie();
        for (int rollsLeft = 2;; --rollsLeft) {
            // The keep of every subset of the dice, one die at a time.
            std::array<int, 1 << kDice> fk{}, ck{};
            std::array<std::uint8_t, 1 << kDice> coloursIn{}; // bit 0 a green die, bit 1 a pink
            for (unsigned m = 1; m <= all; ++m) {
                const int i = std::countr_zero(m);
                const unsigned rest = m & (m - 1);
                fk[m] = fs.plus(fk[rest])[faceOfKind(kind[i]) - 1];
                ck[m] = colours ? cs.plus(ck[rest])[kind[i]] : 0;
                coloursIn[m] = coloursIn[rest] | (kind[i] < kFaces ? 1 : 2);
            }
            const int outcome = colours ? ck[all] - cs.fullBegin() : fk[all] - fs.fullBegin();
            // The first best choice in the order advice lists them: the keeps by their dice,
            // then the rows; a row is taken only when it beats every keep. Compared as expected
            // final totals, as advice has them, so that ties fall alike.
            const double offset = total;
            double best = -std::numeric_limits<double>::infinity();
            unsigned bestKeep = all;
            for (unsigned m = 0; rollsLeft > 0 && m < all; ++m) {
                if (const double v =
                        offset + solver.keepValue(rollsLeft, fk[m], ck[m], coloursIn[m] != 3);
                    v > best) {
                    best = v;
                    bestKeep = m;
                }
            }
            int bestOption = -1;
            for (int i = 0; i < solver.options(); ++i) {
                if (const double v = offset + solver.scoreValue(i, outcome); v > best) {
                    best = v;
                    bestOption = i;
                }
            }
            if (bestOption >= 0)
                bestKeep = all;
            if (bestKeep == all) {
                const Scored scored =
                    scoreRow(t, key, solver.optionRow(bestOption), solver.optionDoubled(bestOption),
                             solver.optionScore(bestOption, outcome));
                total += scored.points;
                key = scored.next;
                break;
            }
            for (int i = 0; i < kDice; ++i) {
                if (!(bestKeep & (1u << i)))
                    kind[i] = throwDie();
            }
        }
    }
    return total;
}

// One game by the strategy's own choices; its final total.
int playGame(const Strategy& s, TurnSolver& solver, std::mt19937_64& rng)
{
    return playFrom(s, solver, newGameKey(s.tables()), s.tables().turns(), rng);
}

} // namespace

int Strategy::playOut(const TurnStart& card, std::mt19937_64& rng) const
{
    if (std::all_of(card.usesLeft.begin(), card.usesLeft.end(), [](int u) { return u == 0; }))
        return finalTotal(rules(), card);
    if (const std::string why = whyImpossible(card); !why.empty())
        throw std::invalid_argument(why);
    thread_local std::unique_ptr<TurnSolver> solver;
    thread_local const Strategy* solverOf = nullptr;
    if (!solver || solverOf != this) {
        solver = std::make_unique<TurnSolver>(*m_tables, *m_index);
        solverOf = this;
    }
    const TurnKey key = keyOf(*m_tables, card);
    return knownTotal(*m_tables, card) +
           playFrom(*this, *solver, key, turnsLeft(*m_tables, key), rng);
}

namespace {

// Games played on the workers, game g by play(worker, generator of g), and the tally of their
// totals. The first exception a game throws ends the run and is thrown again here.
SimulationResult runGames(std::uint64_t games, std::uint64_t seed, unsigned threads,
                          const std::function<int(unsigned, std::mt19937_64&)>& play)
{
    const unsigned workers = resolveThreads(threads);
    constexpr std::uint64_t kChunk = 256;
    const std::uint64_t chunks = (games + kChunk - 1) / kChunk;
    std::vector<std::map<int, std::uint64_t>> histogram(workers);
    std::mutex failure;
    std::exception_ptr failed;
    std::atomic<bool> stop{false};

    WorkerPool pool(workers);
    pool.run(
        chunks,
        [&](unsigned w, std::size_t chunk) {
            for (std::uint64_t g = chunk * kChunk;
                 g < std::min(games, (chunk + 1) * kChunk) && !stop.load(); ++g) {
                std::mt19937_64 rng(gameSeed(seed, g));
                try {
                    ++histogram[w][play(w, rng)];
                } catch (...) {
                    std::lock_guard lock(failure);
                    if (!failed)
                        failed = std::current_exception();
                    stop.store(true);
                }
            }
        },
        [&] { return !stop.load(); });
    if (failed)
        std::rethrow_exception(failed);

    SimulationResult result;
    result.games = games;
    for (const auto& h : histogram) {
        for (const auto& [score, n] : h)
            result.scores[score] += n;
    }
    long double sum = 0, squares = 0;
    for (const auto& [score, n] : result.scores) {
        sum += static_cast<long double>(score) * n;
        squares += static_cast<long double>(score) * score * n;
    }
    if (games > 0) {
        result.mean = static_cast<double>(sum / games);
        const long double var = games > 1 ? (squares - sum * sum / games) / (games - 1) : 0;
        result.sd = static_cast<double>(std::sqrt(std::max<long double>(0, var)));
    }
    return result;
}

// One game by a policy; its final total.
int playPolicyGame(const RuleSet& rules, const Policy& policy, std::mt19937_64& rng)
{
    TurnStart card;
    int turns = 0;
    for (const RowRule& r : rules.rows) {
        card.usesLeft.push_back(r.uses);
        turns += r.uses;
    }
    card.doublerAvailable = rules.doubler;
    for (int turn = 0; turn < turns; ++turn)
        card = playTurn(rules, card, policy, rng);
    return finalTotal(rules, card);
}

} // namespace

TurnStart playTurn(const RuleSet& rules, const TurnStart& card, const Policy& policy,
                   std::mt19937_64& rng)
{
    std::uniform_int_distribution<int> face(1, kFaces);
    std::bernoulli_distribution pink(0.5);
    auto throwDie = [&](Dice& dice, int i) {
        dice.faces[i] = face(rng);
        dice.colours[i] = rules.colours && pink(rng) ? kPink : kGreen;
    };
    InTurn at{card, {}, 2};
    for (int i = 0; i < kDice; ++i)
        throwDie(at.dice, i);
    for (;;) {
        const Choice c = policy(at, rng);
        if (c.kind == Choice::Kind::Score)
            return cardAfterScoring(rules, card, at.dice, c.row, c.doubled);
        if (at.rollsLeft == 0 ||
            std::all_of(c.hold.begin(), c.hold.end(), [](bool held) { return held; }))
            throw std::invalid_argument("a keep with no roll left, or of all five dice");
        for (int i = 0; i < kDice; ++i) {
            if (!c.hold[i])
                throwDie(at.dice, i);
        }
        --at.rollsLeft;
    }
}

std::uint64_t gameSeed(std::uint64_t seed, std::uint64_t game)
{
    return splitmix64(seed ^ splitmix64(game));
}

SimulationResult Strategy::simulate(std::uint64_t games, std::uint64_t seed, unsigned threads) const
{
    // A solver for each worker that runs, made by the worker on its first game.
    std::vector<std::unique_ptr<TurnSolver>> solvers(resolveThreads(threads));
    return runGames(games, seed, threads, [&](unsigned w, std::mt19937_64& rng) {
        if (!solvers[w])
            solvers[w] = std::make_unique<TurnSolver>(*m_tables, *m_index);
        return playGame(*this, *solvers[w], rng);
    });
}

SimulationResult simulate(const RuleSet& rules, const Policy& policy, std::uint64_t games,
                          std::uint64_t seed, unsigned threads)
{
    return runGames(games, seed, threads, [&](unsigned, std::mt19937_64& rng) {
        return playPolicyGame(rules, policy, rng);
    });
}

TurnStart cardAfterScoring(const RuleSet& rules, const TurnStart& card, const Dice& dice, int row,
                           bool doubled)
{
    if (row < 0 || row >= static_cast<int>(rules.rows.size()) ||
        row >= static_cast<int>(card.usesLeft.size()) || card.usesLeft[row] <= 0)
        throw std::invalid_argument("scoring a row that is not open");
    if (doubled && !card.doublerAvailable)
        throw std::invalid_argument("doubling without the doubler");
    const int y = rules.fiveKindRow;
    YombaRow state = YombaRow::Open;
    if (y >= 0 && card.usesLeft[y] == 0)
        state = card.fiveKindRowPositive ? YombaRow::Scored : YombaRow::ScoredZero;
    const RowRule& r = rules.rows[row];
    const RowScore s = rules.score(r.id, dice, state, doubled);

    TurnStart next = card;
    next.points += s.points + s.yombaBonus;
    --next.usesLeft[row];
    next.doublerAvailable = card.doublerAvailable && !doubled;
    if (row == y)
        next.fiveKindRowPositive = s.points > 0;
    if (r.upper) {
        next.upperTotal += s.points;
        next.upperTierPossible = card.upperTierPossible &&
                                 (!rules.meetsThreshold || rules.meetsThreshold(r.id, s.points));
    }
    return next;
}

int finalTotal(const RuleSet& rules, const TurnStart& card)
{
    const bool anyUpper =
        std::any_of(rules.rows.begin(), rules.rows.end(), [](const RowRule& r) { return r.upper; });
    const int bonus = anyUpper ? rules.upperBonus(card.upperTotal,
                                                  card.upperTierPossible || !rules.meetsThreshold)
                               : 0;
    return static_cast<int>(std::lround(card.points)) + bonus;
}

} // namespace yomba::strategy
