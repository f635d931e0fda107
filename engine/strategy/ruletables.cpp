/*
 * Turns a rule set's callbacks into lookup tables, so that scoring an outcome becomes a byte index
 * into a short list of distinct scores. The constructor does all the work in a fixed order: it
 * checks the rules, lists the dice of every outcome, scores them for each row, doubling and
 * five-of-a-kind state, then tabulates the upper bonus. Along the way it records which
 * simplifications the scores allow, such as ignoring colours or swapping them, by assuming each
 * and dropping it at the first counterexample. A fingerprint of the resulting numbers comes last,
 * and a rule set that breaks a limit throws instead of giving tables.
 */
#include "ruletables.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "fnv.h"

namespace yomba::strategy {

namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw std::invalid_argument("rule set: " + what);
}

bool same(const RowScore& a, const RowScore& b)
{
    return a.points == b.points && a.yombaBonus == b.yombaBonus;
}

// The four-iterator form of std::equal also compares lengths, so lists of different sizes are
// unequal and neither is read past its end.
bool same(const std::vector<RowScore>& a, const std::vector<RowScore>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const RowScore& x, const RowScore& y) { return same(x, y); });
}

// Face counts laid out as dice of one colour, or with the first die pink and the rest green.
Dice facesAsDice(const Counts& faces, bool oneColourDice)
{
    Dice dice = diceOf(faces);
    dice.colours.fill(kGreen);
    // One pink die among green ones is enough to make the hand mixed; it stands for all mixed
    // colourings of these faces.
    if (!oneColourDice)
        dice.colours[0] = kPink;
    return dice;
}

// The order is the state index of the tables: 0 open, 1 scored with zero, 2 scored with more.
constexpr YombaRow kStates[] = {YombaRow::Open, YombaRow::ScoredZero, YombaRow::Scored};

} // namespace

// Without a threshold condition every score passes, so the bonus depends on the upper total alone.
bool RuleTables::meets(int r, int points) const
{
    return !m_hasTiers || m_rules.meetsThreshold(m_rules.rows[r].id, points);
}

// The highest points plus bonus over the three five-of-a-kind states. Without a doubler the
// doubled tables stay empty and the result is 0.
int RuleTables::bestScore(int r, bool doubled) const
{
    int best = 0;
    for (const ScoreTable& byState : m_rows[r].tables[doubled ? 1 : 0]) {
        for (const RowScore& score : byState.scores)
            best = std::max(best, score.points + score.yombaBonus);
    }
    return best;
}

RuleTables::RuleTables(RuleSet rules) : m_rules(std::move(rules))
{
    const int n = static_cast<int>(m_rules.rows.size());
    // Checked before anything indexes the rows; the limit also keeps every row's bit within
    // m_upperMask.
    if (n == 0 || n > kMaxRows)
        fail("needs 1.." + std::to_string(kMaxRows) + " rows");
    if (!m_rules.score)
        fail("score() missing");
    if (m_rules.upperCap < 0 || m_rules.upperCap > 127)
        fail("the upper cap must be 0..127");
    if (m_rules.fiveKindRow >= n)
        fail("five-of-a-kind row out of range");
    for (int r = 0; r < n; ++r) {
        const RowRule& s = m_rules.rows[r];
        if (s.uses < 1 || s.uses > 7)
            fail(s.name + ": uses must be 1..7");
        if (s.upper) {
            // The mask has a single bit per upper row, which could not show a row that is partly
            // used.
            if (s.uses != 1)
                fail(s.name + ": an upper row is scored once");
            m_upperMask |= 1u << r;
        }
        m_turns += s.uses;
    }
    if (m_rules.fiveKindRow >= 0 && m_rules.rows[m_rules.fiveKindRow].uses != 1)
        fail("the five-of-a-kind row is scored once");
    if (m_upperMask != 0 && !m_rules.upperBonus)
        fail("upperBonus() missing");
    // False also when there are no upper rows, so meets() calls the callback only if it is set.
    m_hasTiers = m_upperMask != 0 && static_cast<bool>(m_rules.meetsThreshold);

    const KeepSpace& fs = KeepSpace::faces();
    const KeepSpace& cs = KeepSpace::coloured();
    const KeepSpace& ms = KeepSpace::mirrored();

    // The order of the dice is checked on the plain way of scoring a row, every outcome.
    auto score = [&](int r, Dice dice, YombaRow state, bool doubled) {
        const RowRule& s = m_rules.rows[r];
        const RowScore result = m_rules.score(s.id, dice, state, doubled);
        // The dice came by value, so they can be turned round here. Faces and colours are reversed
        // together, which keeps each die's colour with its face.
        std::reverse(dice.faces.begin(), dice.faces.end());
        std::reverse(dice.colours.begin(), dice.colours.end());
        if (!doubled && state == YombaRow::Open &&
            !same(m_rules.score(s.id, dice, state, doubled), result))
            fail(s.name + ": the score depends on the order of the dice");
        // These bounds are what lets keyOf() pack both numbers into one without overlap.
        if (result.points < 0 || result.points > 10000 || result.yombaBonus < 0 ||
            result.yombaBonus > 10000)
            fail(s.name + ": points and bonus must be 0..10000");
        return result;
    };

    // What every table needs of the outcomes, found once: the dice each is scored with and how
    // the coloured outcomes map to face outcomes, colour swaps and mirrored classes.
    const int faceOutcomes = fs.outcomes();
    // With no colours in the rules the counts are 0, so the coloured vectors stay empty and the
    // loops over them do nothing.
    const int colouredOutcomes = m_rules.colours ? cs.outcomes() : 0;
    const int mirroredOutcomes = m_rules.colours ? ms.outcomes() : 0;
    std::vector<Dice> mixedDice(faceOutcomes), oneDice(faceOutcomes),
        colouredDice(colouredOutcomes);
    std::vector<int> faceOf(colouredOutcomes), swapOf(colouredOutcomes), plainOf(mirroredOutcomes);
    std::vector<std::uint8_t> oneColoured(colouredOutcomes);
    for (int o = 0; o < faceOutcomes; ++o) {
        const Counts& faces = fs.counts(fs.fullBegin() + o);
        // Without colours both lists hold the same all-green dice, which is why the scoring loop
        // below copies mixed to one instead of calling the callback again.
        mixedDice[o] = facesAsDice(faces, !m_rules.colours);
        oneDice[o] = facesAsDice(faces, true);
    }
    for (int o = 0; o < colouredOutcomes; ++o) {
        const Counts& c = cs.counts(cs.fullBegin() + o);
        colouredDice[o] = diceOf(c);
        // find() gives a position in the whole space; taking off fullBegin() makes it an outcome
        // index from 0, as the score vectors use.
        faceOf[o] = fs.find(faceCounts(c)) - fs.fullBegin();
        swapOf[o] = cs.find(swapColours(c)) - cs.fullBegin();
        oneColoured[o] = oneColour(c);
    }
    for (int o = 0; o < mirroredOutcomes; ++o)
        plainOf[o] = cs.find(ms.counts(ms.fullBegin() + o)) - cs.fullBegin();

    // A score as one number that sorts by points, then bonus (both are 0..10000 < 2^14).
    auto keyOf = [](const RowScore& s) {
        return static_cast<std::uint32_t>(s.points) << 14 |
               static_cast<std::uint32_t>(s.yombaBonus);
    };

    m_rows.resize(n);
    // Both flags start as true for coloured rules, and any row, doubling or state below can clear
    // them. Without colours they stay false.
    m_summaryHolds = m_rules.colours;
    m_swapSymmetric = m_rules.colours;
    std::vector<RowScore> mixed(faceOutcomes), one(faceOutcomes), coloured(colouredOutcomes);
    std::vector<std::uint32_t> keys, distinct;
    for (int r = 0; r < n; ++r) {
        Row& row = m_rows[r];
        row.upper = m_rules.rows[r].upper;
        for (int d = 0; d < (m_rules.doubler ? 2 : 1); ++d) {
            const bool doubled = d == 1;
            std::vector<int> points;
            for (int st = 0; st < 3; ++st) {
                ScoreTable& table = row.tables[d][st];
                // The state matters only to the other rows: the five-of-a-kind row is scored once,
                // so it is still open whenever it is scored. Where the state plays no part, the
                // open table, filled first, is copied.
                const bool needed =
                    st == 0 || (m_rules.fiveKindRow >= 0 && r != m_rules.fiveKindRow);
                if (!needed) {
                    table = row.tables[d][0];
                    continue;
                }
                const YombaRow state = kStates[st];
                for (int o = 0; o < faceOutcomes; ++o) {
                    mixed[o] = score(r, mixedDice[o], state, doubled);
                    one[o] = m_rules.colours ? score(r, oneDice[o], state, doubled) : mixed[o];
                }
                if (m_rules.colours) {
                    for (int o = 0; o < colouredOutcomes; ++o) {
                        coloured[o] = score(r, colouredDice[o], state, doubled);
                        const int fo = faceOf[o];
                        if (!same(coloured[o], mixed[fo]))
                            row.colourSensitive = true;
                        // The summary keeps the faces and whether the hand is of one colour. It
                        // fails as soon as a colouring scores differently from the sample hand of
                        // its kind.
                        if (!same(coloured[o], oneColoured[o] ? one[fo] : mixed[fo]))
                            m_summaryHolds = false;
                    }
                    // A loop of its own, because the swapped outcome may come later and must have
                    // been scored already.
                    for (int o = 0; o < colouredOutcomes; ++o) {
                        if (!same(coloured[o], coloured[swapOf[o]]))
                            m_swapSymmetric = false;
                    }
                    for (int o = 0; o < faceOutcomes; ++o) {
                        // The summary also needs a one-colour hand never to be worth less than a
                        // mixed one of the same faces, bonus included.
                        if (one[o].points + one[o].yombaBonus <
                            mixed[o].points + mixed[o].yombaBonus)
                            m_summaryHolds = false;
                    }
                }

                // The distinct scores, ascending: few, so kept sorted as they are met.
                keys.clear();
                // The order of the three blocks matters: mixed from 0, one colour from
                // faceOutcomes, coloured from 2 * faceOutcomes. The index tables below read keys
                // by these offsets.
                for (const RowScore& s : mixed)
                    keys.push_back(keyOf(s));
                for (const RowScore& s : one)
                    keys.push_back(keyOf(s));
                for (const RowScore& s : coloured)
                    keys.push_back(keyOf(s));
                distinct.clear();
                // No score has this key: the largest, 10000 points with a bonus of 10000, is
                // 163850000. The first key is therefore never skipped.
                std::uint32_t last = ~0u;
                for (const std::uint32_t k : keys) {
                    if (k == last)
                        continue;
                    last = k;
                    const auto at = std::lower_bound(distinct.begin(), distinct.end(), k);
                    if (at != distinct.end() && *at == k)
                        continue;
                    distinct.insert(at, k);
                    // An index into the list is stored in one byte, and 255 entries need only
                    // 0..254.
                    if (distinct.size() > 255)
                        fail(m_rules.rows[r].name + ": more than 255 distinct scores");
                }
                table.scores.clear();
                for (const std::uint32_t k : distinct) {
                    // Undoes keyOf(): 25 points with a bonus of 100 make the key 409700, and its
                    // upper part gives 25 again, its low 14 bits 100.
                    const RowScore s{static_cast<int>(k >> 14), static_cast<int>(k & 0x3fff)};
                    table.scores.push_back(s);
                    // The threshold looks at the points without the bonus. Entries of rows outside
                    // the upper section are false.
                    table.meets.push_back(row.upper && meets(r, s.points));
                    points.push_back(s.points);
                }
                std::uint32_t lastKey = ~0u;
                std::uint8_t lastIndex = 0;
                auto indexOf = [&](std::uint32_t k) {
                    // Repeats of the previous key skip the search. Every key passed in was put
                    // into distinct above, so lower_bound lands exactly on it.
                    if (k != lastKey) {
                        lastKey = k;
                        lastIndex = static_cast<std::uint8_t>(
                            std::lower_bound(distinct.begin(), distinct.end(), k) -
                            distinct.begin());
                    }
                    return lastIndex;
                };
                auto& byMixed = table.scoreOf[static_cast<int>(OutcomeSet::FacesMixed)];
                auto& byOne = table.scoreOf[static_cast<int>(OutcomeSet::FacesOne)];
                byMixed.resize(faceOutcomes);
                byOne.resize(faceOutcomes);
                for (int o = 0; o < faceOutcomes; ++o)
                    byMixed[o] = indexOf(keys[o]);
                for (int o = 0; o < faceOutcomes; ++o)
                    byOne[o] = indexOf(keys[faceOutcomes + o]);
                if (m_rules.colours) {
                    auto& byColoured = table.scoreOf[static_cast<int>(OutcomeSet::Coloured)];
                    auto& byMirrored = table.scoreOf[static_cast<int>(OutcomeSet::Mirrored)];
                    byColoured.resize(colouredOutcomes);
                    byMirrored.resize(mirroredOutcomes);
                    for (int o = 0; o < colouredOutcomes; ++o)
                        byColoured[o] = indexOf(keys[2 * faceOutcomes + o]);
                    // A mirrored outcome takes the index of the coloured outcome with the same
                    // counts, so byColoured must be filled first.
                    for (int o = 0; o < mirroredOutcomes; ++o)
                        byMirrored[o] = byColoured[plainOf[o]];
                }
            }
            std::sort(points.begin(), points.end());
            // The same points can occur with different bonuses and in several states, so
            // duplicates are removed. The open state has always added some, so back() is valid.
            points.erase(std::unique(points.begin(), points.end()), points.end());
            row.points[d] = points;
            row.maxPoints[d] = points.back();
        }
        // A colour-dependent score in these rows would alter the upper total or the five-of-a-kind
        // state as well, so the summary is given up for them.
        if (row.colourSensitive && (row.upper || r == m_rules.fiveKindRow))
            m_summaryHolds = false;
        if (m_rules.fiveKindRow >= 0) {
            for (int d = 0; d < 2; ++d) {
                const auto& t = row.tables[d];
                // Compares a zero in the five-of-a-kind row with a higher score there, both in the
                // scores that occur and in which outcomes earn them. The open state is left out,
                // since the open rows already tell it.
                m_fiveKindMatters = m_fiveKindMatters || !same(t[1].scores, t[2].scores) ||
                                    t[1].scoreOf != t[2].scoreOf;
            }
        }
    }

    // The upper bonus: the same for every total from the cap up to the largest possible total
    // (every upper row at its most, the best of them doubled), so totals are kept capped.
    int most = 0, mostDoubling = 0;
    for (int r = 0; r < n; ++r) {
        if (!m_rows[r].upper)
            continue;
        most += m_rows[r].maxPoints[0];
        // The doubler works once, so only the largest gain counts: with tops of 25 and 30, doubled
        // 50 and 60, the limit is 55 + 30 = 85.
        if (m_rules.doubler)
            mostDoubling = std::max(mostDoubling, m_rows[r].maxPoints[1] - m_rows[r].maxPoints[0]);
    }
    for (int t = 0; t < 2; ++t) {
        m_upperBonus[t].resize(m_rules.upperCap + 1);
        // The first index tells whether every upper row met its threshold. Without upper rows the
        // callback may be missing, so it is not called and the bonus is 0.
        for (int u = 0; u <= m_rules.upperCap; ++u)
            m_upperBonus[t][u] = m_upperMask ? m_rules.upperBonus(u, t != 0) : 0;
        for (int u = m_rules.upperCap + 1; m_upperMask && u <= most + mostDoubling; ++u) {
            if (m_rules.upperBonus(u, t != 0) != m_upperBonus[t][m_rules.upperCap])
                fail("the upper bonus changes above the cap");
        }
    }
    // The separate flags ask whether the bonus is constant below the cap for one threshold
    // outcome; this one asks for a single value across both. A bonus of 0 without and 10 with the
    // thresholds met leaves both separate flags true and clears this one. With a cap of 0 all stay
    // true.
    m_flatBelowCapBoth = true;
    for (int t = 0; t < 2; ++t) {
        m_flatBelowCap[t] = true;
        for (int u = 0; u < m_rules.upperCap; ++u) {
            m_flatBelowCap[t] = m_flatBelowCap[t] && m_upperBonus[t][u] == m_upperBonus[t][0];
            m_flatBelowCapBoth = m_flatBelowCapBoth && m_upperBonus[t][u] == m_upperBonus[0][0];
        }
    }

    // Covers the numbers the tables hold but no names, keys or ids, so renaming a row keeps the
    // fingerprint. The hash depends on order: moving or adding a field here changes the value for
    // every rule set.
    Fnv1a h;
    for (int v :
         {n, int(m_rules.colours), int(m_rules.doubler), m_rules.fiveKindRow, m_rules.upperCap})
        h.addNumber(v);
    for (int r = 0; r < n; ++r) {
        h.addNumber(m_rules.rows[r].uses);
        h.addNumber(m_rows[r].upper);
        for (const auto& byDoubled : m_rows[r].tables) {
            for (const ScoreTable& t : byDoubled) {
                for (const RowScore& s : t.scores) {
                    h.addNumber(s.points);
                    h.addNumber(s.yombaBonus);
                }
                h.add(t.meets.data(), t.meets.size());
                for (const auto& of : t.scoreOf)
                    h.add(of.data(), of.size());
            }
        }
    }
    for (const auto& byTotal : m_upperBonus) {
        for (int b : byTotal)
            h.addNumber(b);
    }
    m_fingerprint = h.value();
}

} // namespace yomba::strategy
