#include "turnsolver.h"

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>
#include <utility>

namespace yomba::strategy {

namespace {

constexpr double kNone = -std::numeric_limits<double>::infinity();

// The sum over the keeps one die larger, as a tree of independent additions (spelled out: the
// compiler does not unroll the loop at -O2).
inline double sumPlus(const double* e, const std::uint16_t* p, std::integral_constant<int, kFaces>)
{
    return (e[p[0]] + e[p[1]]) + (e[p[2]] + e[p[3]]) + (e[p[4]] + e[p[5]]);
}
inline double sumPlus(const double* e, const std::uint16_t* p,
                      std::integral_constant<int, kColouredKinds>)
{
    return ((e[p[0]] + e[p[1]]) + (e[p[2]] + e[p[3]])) +
           ((e[p[4]] + e[p[5]]) + (e[p[6]] + e[p[7]])) +
           ((e[p[8]] + e[p[9]]) + (e[p[10]] + e[p[11]]));
}

// Keep values from the values of the five-dice keeps already in e: a smaller keep is worth the
// average, over the kind of one more thrown die, of the keep with that die added. Thrown dice
// are independent, so throwing them one at a time gives the same expectation.
template <int Kinds> void expect(const KeepSpace& s, double* e)
{
    constexpr double w = 1.0 / Kinds;
    for (int k = s.fullBegin() - 1; k >= 0; --k)
        e[k] = sumPlus(e, s.plus(k), std::integral_constant<int, Kinds>{}) * w;
}

template <std::size_t... I>
inline double maxMinus(double start, const double* m, const std::uint16_t* q,
                       std::index_sequence<I...>)
{
    ((start = std::max(start, m[q[I]])), ...);
    return start;
}

// The best sub-keep of every keep: the keep itself or the best sub-keep of a keep one die
// smaller, known already as smaller keeps come first. A block's keeps all have the same number
// of smaller neighbours, so its loop is unrolled to that length.
template <int Distinct>
void bestSubkeepBlock(const KeepSpace& s, int begin, int end, const double* e, double* m)
{
    for (int k = begin; k < end; ++k)
        m[k] = maxMinus(e[k], m, s.minus(k), std::make_index_sequence<Distinct>{});
}

void bestSubkeep(const KeepSpace& s, const double* e, double* m)
{
    for (const KeepSpace::Block& b : s.blocks()) {
        switch (b.distinct) {
        case 0:
            m[b.begin] = e[b.begin];
            break;
        case 1:
            bestSubkeepBlock<1>(s, b.begin, b.end, e, m);
            break;
        case 2:
            bestSubkeepBlock<2>(s, b.begin, b.end, e, m);
            break;
        case 3:
            bestSubkeepBlock<3>(s, b.begin, b.end, e, m);
            break;
        case 4:
            bestSubkeepBlock<4>(s, b.begin, b.end, e, m);
            break;
        default:
            bestSubkeepBlock<5>(s, b.begin, b.end, e, m);
            break;
        }
    }
}

double overOutcomes(const KeepSpace& s, const double* v)
{
    const int n = s.outcomes();
    const double* at = v + s.fullBegin();
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int o = 0;
    for (; o + 4 <= n; o += 4) {
        s0 += s.probability(o) * at[o];
        s1 += s.probability(o + 1) * at[o + 1];
        s2 += s.probability(o + 2) * at[o + 2];
        s3 += s.probability(o + 3) * at[o + 3];
    }
    for (; o < n; ++o)
        s0 += s.probability(o) * at[o];
    return (s0 + s1) + (s2 + s3);
}

// The chance that the dice thrown beside a one-colour keep all take its colour; for the empty
// keep, that five thrown dice show one colour, either.
double oneColourChance(int kept)
{
    if (kept == 0)
        return 2.0 / 32.0;
    return 1.0 / static_cast<double>(1 << (kDice - kept));
}

// Keep values by (faces, one colour or not) from the final values by (faces, one colour or not)
// in ax and am: ex for keeps of both colours, em for keeps of one colour.
void oneColourKeeps(const KeepSpace& fs, double* ax, double* am, double* ex, double* em)
{
    expect<kFaces>(fs, ax);
    expect<kFaces>(fs, am);
    for (int k = 0; k < fs.size(); ++k) {
        const double p = oneColourChance(fs.dice(k));
        ex[k] = ax[k];
        em[k] = p * am[k] + (1 - p) * ax[k];
    }
    ex[0] = em[0]; // the empty keep is both
}

} // namespace

TurnSolver::TurnSolver(const RuleTables& tables, const StateIndex& index, Reductions reductions)
    : m_tables(tables), m_index(index), m_reductions(reductions)
{
    const int nf = KeepSpace::faces().size();
    for (auto* v : {&m_f1, &m_f2, &m_fm1, &m_fm2, &m_ax, &m_am, &m_e1x, &m_e1m, &m_mx, &m_mm})
        v->assign(nf, 0.0);
    if (m_tables.rules().colours) {
        const int nc = colouredSpace().size();
        for (auto* v : {&m_c1, &m_cm1, &m_c2, &m_cm2})
            v->assign(nc, 0.0);
    }
}

const KeepSpace& TurnSolver::colouredSpace() const
{
    return m_reductions.mirror && m_tables.colourSwapSymmetric() ? KeepSpace::mirrored()
                                                                 : KeepSpace::coloured();
}

void TurnSolver::planGroup(int group)
{
    m_group = group;
    const TurnKey gk = m_index.groupKey(group);
    const YombaRow state = fiveKindState(m_tables, gk);
    m_options.clear();
    m_coloursMatter = false;
    for (int r = 0; r < m_tables.rows(); ++r) {
        if (gk.uses[r] == 0)
            continue;
        m_coloursMatter = m_coloursMatter || m_tables.row(r).colourSensitive;
        for (int d = 0; d < (gk.doubler ? 2 : 1); ++d) {
            Option o;
            o.row = r;
            o.doubled = d == 1;
            o.upper = m_tables.row(r).upper;
            o.table = &m_tables.table(r, o.doubled, state);
            for (const RowScore& s : o.table->scores) {
                const Scored scored = scoreRow(m_tables, gk, r, o.doubled, s);
                o.nextGroup.push_back(m_index.groupOf(scored.next));
                o.closing = o.upper && !upperOpen(m_tables, scored.next);
            }
            o.value.assign(o.nextGroup.size(), 0.0);
            m_options.push_back(std::move(o));
        }
    }

    if (!m_tables.rules().colours || (!m_coloursMatter && m_reductions.facesWhenColourless))
        m_path = Path::Faces;
    else if (m_reductions.oneColourSummary && m_tables.oneColourSummaryHolds())
        m_path = Path::Summary;
    else
        m_path = Path::Full;
}

void TurnSolver::bestScores(OutcomeSet set, double* out, Rows rows, bool fromScratch) const
{
    const int n = static_cast<int>(m_options.front().table->scoreOf[static_cast<int>(set)].size());
    if (fromScratch)
        std::fill(out, out + n, kNone);
    // Two options per pass over the outcomes.
    std::array<const std::uint8_t*, 2 * kMaxRows> ix;
    std::array<const double*, 2 * kMaxRows> c;
    int count = 0;
    for (const Option& o : m_options) {
        const bool sensitive = m_tables.row(o.row).colourSensitive;
        if ((rows == Rows::ColourBlind && sensitive) ||
            (rows == Rows::ColourSensitive && !sensitive))
            continue;
        ix[count] = o.table->scoreOf[static_cast<int>(set)].data();
        c[count++] = o.value.data();
    }
    int j = 0;
    for (; j + 2 <= count; j += 2) {
        const std::uint8_t *ia = ix[j], *ib = ix[j + 1];
        const double *ca = c[j], *cb = c[j + 1];
        for (int i = 0; i < n; ++i)
            out[i] = std::max(out[i], std::max(ca[ia[i]], cb[ib[i]]));
    }
    if (j < count) {
        for (int i = 0; i < n; ++i)
            out[i] = std::max(out[i], c[j][ix[j][i]]);
    }
}

// Why the shortcuts are exact (NOTES.md beside this file has the long form; each property of the
// rules they use is checked on every outcome by RuleTables):
//
// Faces only. When no open row looks at colours, nothing in this turn does, and later turns
// throw all five dice afresh; faces are uniform and independent of colours, so averaging over
// 12 kinds is averaging over 6 faces.
//
// One-colour summary. When colour reaches a score only through "all one colour" (and not in an
// upper or the five-of-a-kind row, so the next state is the same either way), the final value is
// F(faces, one?). Beside a keep K the n thrown dice end one colour with chance 2^-n if K is one
// colour (2 * 2^-5 for an empty K), never if K has both, so K's value before the last roll
// depends on (faces of K, K one colour?), and one colour is never worth less. The best keep in
// dice with green faces G and pink faces P is then the best of: the both-colours value over
// sub-multisets of all faces (one only keepable in one colour is undervalued there and counted
// right by the next two), the one-colour value over sub-multisets of G, and over those of P.
//
// Middle roll. Before it a keep of both colours can still end one colour (the last keep may
// drop the odd dice: hold 6g6g6g6p, later keep the green sixes), so no summary is exact there:
// kept dice keep their colours.
//
// Colour swap. When every row scores a colouring and its swap alike, swapping every die's
// colour maps the game onto itself, throws included: a keep and its swap are worth the same.
double TurnSolver::solve()
{
    switch (m_path) {
    case Path::Faces:
        return solveFaces();
    case Path::Summary:
        return solveSummary();
    case Path::Full:
        return solveFull();
    }
    return 0;
}

double TurnSolver::solveFaces()
{
    const KeepSpace& fs = KeepSpace::faces();
    const int ff = fs.fullBegin();
    bestScores(OutcomeSet::FacesMixed, &m_f1[ff], Rows::All, true);
    expect<kFaces>(fs, m_f1.data());
    bestSubkeep(fs, m_f1.data(), m_fm1.data());
    std::copy(m_fm1.begin() + ff, m_fm1.end(), m_f2.begin() + ff);
    expect<kFaces>(fs, m_f2.data());
    bestSubkeep(fs, m_f2.data(), m_fm2.data());
    return overOutcomes(fs, m_fm2.data());
}

double TurnSolver::solveSummary()
{
    const KeepSpace& fs = KeepSpace::faces();
    const int ff = fs.fullBegin();
    // Rows that ignore colours score both alike: work them out once.
    bestScores(OutcomeSet::FacesMixed, &m_ax[ff], Rows::ColourBlind, true);
    std::copy(m_ax.begin() + ff, m_ax.end(), m_am.begin() + ff);
    bestScores(OutcomeSet::FacesMixed, &m_ax[ff], Rows::ColourSensitive, false);
    bestScores(OutcomeSet::FacesOne, &m_am[ff], Rows::ColourSensitive, false);
    oneColourKeeps(fs, m_ax.data(), m_am.data(), m_e1x.data(), m_e1m.data());
    bestSubkeep(fs, m_e1x.data(), m_mx.data());
    bestSubkeep(fs, m_e1m.data(), m_mm.data());

    const KeepSpace& cs = colouredSpace();
    for (int k = cs.fullBegin(); k < cs.size(); ++k)
        m_c2[k] = std::max({m_mx[cs.facesOf(k)], m_mm[cs.greenOf(k)], m_mm[cs.pinkOf(k)]});
    return middleAndFirstRoll();
}

double TurnSolver::solveFull()
{
    const KeepSpace& cs = colouredSpace();
    const int cf = cs.fullBegin();
    const OutcomeSet set = cs.isMirrored() ? OutcomeSet::Mirrored : OutcomeSet::Coloured;
    bestScores(set, &m_c1[cf], Rows::All, true);
    expect<kColouredKinds>(cs, m_c1.data());
    bestSubkeep(cs, m_c1.data(), m_cm1.data());
    std::copy(m_cm1.begin() + cf, m_cm1.end(), m_c2.begin() + cf);
    return middleAndFirstRoll();
}

double TurnSolver::middleAndFirstRoll()
{
    const KeepSpace& cs = colouredSpace();
    expect<kColouredKinds>(cs, m_c2.data());
    bestSubkeep(cs, m_c2.data(), m_cm2.data());
    return overOutcomes(cs, m_cm2.data());
}

const RowScore& TurnSolver::optionScore(int i, int outcome) const
{
    const ScoreTable& t = *m_options[i].table;
    return t.scores[t.scoreOf[static_cast<int>(scoringSet())][outcome]];
}

double TurnSolver::scoreValue(int i, int outcome) const
{
    const Option& o = m_options[i];
    return o.value[o.table->scoreOf[static_cast<int>(scoringSet())][outcome]];
}

double TurnSolver::scoreValue(int i, const Counts& dice) const
{
    const KeepSpace& s = m_tables.rules().colours ? KeepSpace::coloured() : KeepSpace::faces();
    const Counts c = m_tables.rules().colours ? dice : faceCounts(dice);
    return scoreValue(i, s.find(c) - s.fullBegin());
}

double TurnSolver::keepValue(int rollsLeft, const Counts& keep) const
{
    const int fk = KeepSpace::faces().find(faceCounts(keep));
    const int ck = m_tables.rules().colours ? KeepSpace::coloured().find(keep) : -1;
    return keepValue(rollsLeft, fk, ck, oneColour(keep));
}

double TurnSolver::keepValue(int rollsLeft, int faceKeep, int colouredKeep, bool one) const
{
    switch (m_path) {
    case Path::Faces:
        return rollsLeft == 1 ? m_f1[faceKeep] : m_f2[faceKeep];
    case Path::Summary:
        if (rollsLeft == 1)
            return one ? m_e1m[faceKeep] : m_e1x[faceKeep];
        return m_c2[colouredSpace().fromColoured(colouredKeep)];
    case Path::Full: {
        const int k = colouredSpace().fromColoured(colouredKeep);
        return rollsLeft == 1 ? m_c1[k] : m_c2[k];
    }
    }
    return 0;
}

double TurnSolver::diceValue(int rollsLeft, const Counts& dice) const
{
    if (rollsLeft == 0) {
        double best = kNone;
        for (int i = 0; i < options(); ++i)
            best = std::max(best, scoreValue(i, dice));
        return best;
    }
    const KeepSpace& fs = KeepSpace::faces();
    const int fk = fs.find(faceCounts(dice));
    switch (m_path) {
    case Path::Faces:
        return rollsLeft == 1 ? m_fm1[fk] : m_fm2[fk];
    case Path::Summary: {
        if (rollsLeft == 2)
            return m_cm2[colouredSpace().find(dice)];
        const int g = fs.find(faceCounts(dice, kGreen)), p = fs.find(faceCounts(dice, kPink));
        return std::max({m_mx[fk], m_mm[g], m_mm[p]});
    }
    case Path::Full:
        return rollsLeft == 1 ? m_cm1[colouredSpace().find(dice)]
                              : m_cm2[colouredSpace().find(dice)];
    }
    return 0;
}

} // namespace yomba::strategy
