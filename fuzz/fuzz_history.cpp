// History bytes split into lines as the file reader splits them, each line through
// readHistoryLine and readScoreField, then all of them through computeStatFigures.
#include "check.h"
#include "history.h"
#include "lines.h"
#include "statfigures.h"

#include <QHash>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace yomba;

namespace {

// Patterns are compiled once: each call site passes one literal.
bool matches(const QString& text, const char* pattern)
{
    // Keyed by the pointer, not the text, so a pattern built in a reused buffer would find the
    // wrong expression. Anchoring makes the whole text match, not a part of it.
    static QHash<const char*, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(
                                          QLatin1String(pattern))));
    return it->match(text).hasMatch();
}

// Scores on file have at most 4 characters, so every figure fits its field without a cut.
void checkTexts(const StatTexts& t, const QList<QByteArray>& lines, bool noGameRunning)
{
    // Counted apart from anyEntry: a file of unreadable lines has entries but no games.
    qint64 games = 0;
    bool anyEntry = false;
    for (const QByteArray& line : lines) {
        anyEntry = anyEntry || !line.isEmpty();
        if (readScoreField(line, nullptr))
            ++games;
    }
    FUZZ_CHECK(t.hasEntries == anyEntry);
    // With nothing on file every text must be empty, and the checks below would fail on that.
    if (!t.hasEntries) {
        for (const QString* s :
             {&t.thisGame, &t.avgBefore, &t.avgNow, &t.scoreNeeded, &t.lastTen, &t.last30Days,
              &t.rank, &t.games, &t.percentile, &t.highGame, &t.highDate, &t.lowGame, &t.lowDate})
            FUZZ_CHECK(s->isEmpty());
        FUZZ_CHECK(t.verdict == 0);
        return;
    }

    const char* const integer9 = " *-?[0-9]+";
    FUZZ_CHECK(t.games.size() == 9 && matches(t.games, integer9));
    FUZZ_CHECK(t.games.trimmed().toLongLong() == games);
    FUZZ_CHECK(t.scoreNeeded.size() == 9 && matches(t.scoreNeeded, integer9));
    for (const QString* avg : {&t.avgBefore, &t.avgNow})
        FUZZ_CHECK(avg->size() == 9 && matches(*avg, " *-?[0-9]+\\.[0-9]{4}"));
    FUZZ_CHECK(t.lastTen.size() <= 10 && matches(t.lastTen, "     *-?[0-9]+\\.[0-9]"));
    // One space and the widest score with four decimals, as in 9999.0000 or -999.0000, make
    // exactly 10 characters.
    FUZZ_CHECK(t.last30Days.isEmpty() ||
               (t.last30Days.size() <= 10 && matches(t.last30Days, " -?[0-9]+\\.[0-9]{4}")));

    // Rank and percentile describe this game, so without one both must be empty.
    if (t.thisGame.isEmpty()) {
        FUZZ_CHECK(t.rank.isEmpty() && t.percentile.isEmpty());
    } else {
        FUZZ_CHECK(t.thisGame.size() == 9 && matches(t.thisGame, integer9));
        FUZZ_CHECK(t.rank.size() == 9 && matches(t.rank, integer9));
        const qint64 rank = t.rank.trimmed().toLongLong();
        FUZZ_CHECK(rank >= 1 && rank <= games);
        FUZZ_CHECK(t.percentile.size() == 4 && matches(t.percentile, " *[0-9]+"));
        const int percentile = t.percentile.trimmed().toInt();
        FUZZ_CHECK(percentile >= 0 && percentile <= 100);
    }

    // Entries without a readable score give no high game, so this depends on games and not on
    // hasEntries.
    FUZZ_CHECK(t.highGame.isEmpty() == (games == 0));
    if (games > 0) {
        FUZZ_CHECK(t.highGame.size() == 9 && matches(t.highGame, integer9));
        FUZZ_CHECK(t.lowGame.size() == 9 && matches(t.lowGame, integer9));
        FUZZ_CHECK(t.lowGame.trimmed().toInt() <= t.highGame.trimmed().toInt());
        FUZZ_CHECK(t.highDate.size() <= 10 && t.lowDate.size() <= 10);
    }

    FUZZ_CHECK(t.verdict >= -1 && t.verdict <= 1);
    // While a game runs, no new result separates the two averages, so they must be equal and the
    // verdict neutral.
    if (!noGameRunning)
        FUZZ_CHECK(t.avgBefore == t.avgNow && t.verdict == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A fixed clock and locale make the outcome depend on the input alone, so a crash can be
    // repeated.
    static const QDateTime now(QDate(2026, 12, 21), QTime(0, 0));
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);

    // Wraps the fuzzer's buffer without copying it, which holds as long as this call lasts.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QByteArray> lines;
    for (const QByteArray& raw : splitLines(bytes)) {
        const QByteArray line = readHistoryLine(raw);
        // In a month-first record the year stands at characters 6 to 9 and must move to the front:
        // 12/21/2026 has to begin 2026/. Any other line must come through unchanged.
        if (isMonthFirstRecord(raw))
            FUZZ_CHECK(line.size() <= 22 && line.mid(0, 4) == raw.mid(6, 4) && line.at(4) == '/');
        else
            FUZZ_CHECK(line == raw);
        int score = 0;
        // Four characters can hold no more than 9999 and no less than -999.
        if (readScoreField(line, &score))
            FUZZ_CHECK(score >= -999 && score <= 9999);
        lines.append(line);
    }

    // Beyond 90000 games the score needed may outgrow its 9 characters; inputs stay far below.
    if (lines.size() > 90000)
        return 0;
    // The same lines go through both states, since the figures for this game and the verdict
    // depend on the flag.
    for (const bool noGameRunning : {true, false})
        checkTexts(computeStatFigures(lines, now, noGameRunning, locale), lines, noGameRunning);
    return 0;
}
