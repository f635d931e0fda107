// The strategy table's byte format: writing it, and reading it back with the checks a table from
// outside must pass.
#include "strategy.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>

#include "states.h"
#include "stopwatch.h"
#include "turnsolver.h"
#include "valuebounds.h"

namespace yomba::strategy {

namespace {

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

// States recomputed per layer when a table is read, in the layers of the last turns, where a
// state takes microseconds.
constexpr int kCheckedLayers = 3;
constexpr std::size_t kCheckedPerLayer = 100;

} // namespace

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

} // namespace yomba::strategy
