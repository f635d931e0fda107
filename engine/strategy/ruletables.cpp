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

bool before(const RowScore& a, const RowScore& b)
{
    return a.points != b.points ? a.points < b.points : a.yombaBonus < b.yombaBonus;
}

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
    if (!oneColourDice)
        dice.colours[0] = kPink;
    return dice;
}

constexpr YombaRow kStates[] = {YombaRow::Open, YombaRow::ScoredZero, YombaRow::Scored};

} // namespace

bool RuleTables::meets(int r, int points) const
{
    return !m_hasTiers || m_rules.meetsThreshold(m_rules.rows[r].id, points);
}

RuleTables::RuleTables(RuleSet rules) : m_rules(std::move(rules))
{
    const int n = static_cast<int>(m_rules.rows.size());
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
    m_hasTiers = m_upperMask != 0 && static_cast<bool>(m_rules.meetsThreshold);

    const KeepSpace& fs = KeepSpace::faces();
    const KeepSpace& cs = KeepSpace::coloured();
    const KeepSpace& ms = KeepSpace::mirrored();

    // The order of the dice is checked on the plain way of scoring a row, every outcome.
    auto score = [&](int r, Dice dice, YombaRow state, bool doubled) {
        const RowRule& s = m_rules.rows[r];
        const RowScore result = m_rules.score(s.id, dice, state, doubled);
        std::reverse(dice.faces.begin(), dice.faces.end());
        std::reverse(dice.colours.begin(), dice.colours.end());
        if (!doubled && state == YombaRow::Open &&
            !same(m_rules.score(s.id, dice, state, doubled), result))
            fail(s.name + ": the score depends on the order of the dice");
        if (result.points < 0 || result.points > 10000 || result.yombaBonus < 0 ||
            result.yombaBonus > 10000)
            fail(s.name + ": points and bonus must be 0..10000");
        return result;
    };

    m_rows.resize(n);
    m_summaryHolds = m_rules.colours;
    m_swapSymmetric = m_rules.colours;
    for (int r = 0; r < n; ++r) {
        Row& row = m_rows[r];
        row.upper = m_rules.rows[r].upper;
        for (int d = 0; d < (m_rules.doubler ? 2 : 1); ++d) {
            const bool doubled = d == 1;
            std::vector<int> points;
            for (int st = 0; st < 3; ++st) {
                ScoreTable& table = row.tables[d][st];
                const bool needed =
                    st == 0 || (m_rules.fiveKindRow >= 0 && r != m_rules.fiveKindRow);
                if (!needed) {
                    table = row.tables[d][0];
                    continue;
                }
                const YombaRow state = kStates[st];
                std::vector<RowScore> mixed(fs.outcomes()), one(fs.outcomes()), coloured;
                for (int o = 0; o < fs.outcomes(); ++o) {
                    const Counts& faces = fs.counts(fs.fullBegin() + o);
                    mixed[o] = score(r, facesAsDice(faces, !m_rules.colours), state, doubled);
                    one[o] = m_rules.colours ? score(r, facesAsDice(faces, true), state, doubled)
                                             : mixed[o];
                }
                if (m_rules.colours) {
                    coloured.resize(cs.outcomes());
                    for (int o = 0; o < cs.outcomes(); ++o) {
                        const Counts& c = cs.counts(cs.fullBegin() + o);
                        coloured[o] = score(r, diceOf(c), state, doubled);
                        const int fo = fs.find(faceCounts(c)) - fs.fullBegin();
                        if (!same(coloured[o], mixed[fo]))
                            row.colourSensitive = true;
                        if (!same(coloured[o], oneColour(c) ? one[fo] : mixed[fo]))
                            m_summaryHolds = false;
                    }
                    for (int o = 0; o < cs.outcomes(); ++o) {
                        const int swapped =
                            cs.find(swapColours(cs.counts(cs.fullBegin() + o))) - cs.fullBegin();
                        if (!same(coloured[o], coloured[swapped]))
                            m_swapSymmetric = false;
                    }
                    for (int o = 0; o < fs.outcomes(); ++o) {
                        if (one[o].points + one[o].yombaBonus <
                            mixed[o].points + mixed[o].yombaBonus)
                            m_summaryHolds = false;
                    }
                }

                std::vector<RowScore> all = mixed;
                all.insert(all.end(), one.begin(), one.end());
                all.insert(all.end(), coloured.begin(), coloured.end());
                std::sort(all.begin(), all.end(), before);
                all.erase(
                    std::unique(all.begin(), all.end(),
                                [](const RowScore& x, const RowScore& y) { return same(x, y); }),
                    all.end());
                if (all.size() > 255)
                    fail(m_rules.rows[r].name + ": more than 255 distinct scores");
                table.scores = all;
                for (const RowScore& s : all) {
                    table.meets.push_back(row.upper && meets(r, s.points));
                    points.push_back(s.points);
                }
                auto indexOf = [&](const RowScore& s) {
                    return static_cast<std::uint8_t>(
                        std::lower_bound(all.begin(), all.end(), s, before) - all.begin());
                };
                auto& byMixed = table.scoreOf[static_cast<int>(OutcomeSet::FacesMixed)];
                auto& byOne = table.scoreOf[static_cast<int>(OutcomeSet::FacesOne)];
                for (int o = 0; o < fs.outcomes(); ++o) {
                    byMixed.push_back(indexOf(mixed[o]));
                    byOne.push_back(indexOf(one[o]));
                }
                if (m_rules.colours) {
                    auto& byColoured = table.scoreOf[static_cast<int>(OutcomeSet::Coloured)];
                    auto& byMirrored = table.scoreOf[static_cast<int>(OutcomeSet::Mirrored)];
                    for (int o = 0; o < cs.outcomes(); ++o)
                        byColoured.push_back(indexOf(coloured[o]));
                    for (int o = 0; o < ms.outcomes(); ++o) {
                        const int plain = cs.find(ms.counts(ms.fullBegin() + o)) - cs.fullBegin();
                        byMirrored.push_back(byColoured[plain]);
                    }
                }
            }
            std::sort(points.begin(), points.end());
            points.erase(std::unique(points.begin(), points.end()), points.end());
            row.points[d] = points;
            row.maxPoints[d] = points.back();
        }
        if (row.colourSensitive && (row.upper || r == m_rules.fiveKindRow))
            m_summaryHolds = false;
        if (m_rules.fiveKindRow >= 0) {
            for (int d = 0; d < 2; ++d) {
                const auto& t = row.tables[d];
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
        if (m_rules.doubler)
            mostDoubling = std::max(mostDoubling, m_rows[r].maxPoints[1] - m_rows[r].maxPoints[0]);
    }
    for (int t = 0; t < 2; ++t) {
        m_upperBonus[t].resize(m_rules.upperCap + 1);
        for (int u = 0; u <= m_rules.upperCap; ++u)
            m_upperBonus[t][u] = m_upperMask ? m_rules.upperBonus(u, t != 0) : 0;
        for (int u = m_rules.upperCap + 1; m_upperMask && u <= most + mostDoubling; ++u) {
            if (m_rules.upperBonus(u, t != 0) != m_upperBonus[t][m_rules.upperCap])
                fail("the upper bonus changes above the cap");
        }
    }
    m_flatBelowCapBoth = true;
    for (int t = 0; t < 2; ++t) {
        m_flatBelowCap[t] = true;
        for (int u = 0; u < m_rules.upperCap; ++u) {
            m_flatBelowCap[t] = m_flatBelowCap[t] && m_upperBonus[t][u] == m_upperBonus[t][0];
            m_flatBelowCapBoth = m_flatBelowCapBoth && m_upperBonus[t][u] == m_upperBonus[0][0];
        }
    }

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
