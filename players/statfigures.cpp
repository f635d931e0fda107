#include "statfigures.h"

#include "history.h"

namespace yomba {

namespace {

using Avg = qint64; // an average in ten-thousandths

// s × 10000 ÷ g, a half going to the even neighbour; g > 0.
Avg average(qint64 sum, qint64 games)
{
    const qint64 num = sum * 10000;
    const bool negative = num < 0;
    const qint64 a = negative ? -num : num;
    qint64 q = a / games;
    const qint64 twiceRest = 2 * (a % games);
    if (twiceRest > games || (twiceRest == games && q % 2 != 0))
        ++q;
    return negative ? -q : q;
}

// "245.3333", "-0.5000": built from integers so that a value above -1 keeps its sign.
QString fourDecimalsBare(Avg v)
{
    const bool negative = v < 0;
    const qint64 a = negative ? -v : v;
    return QString::asprintf("%s%lld.%04lld", negative ? "-" : "",
                             static_cast<long long>(a / 10000), static_cast<long long>(a % 10000));
}

QString fourDecimals(Avg v)
{
    return QStringLiteral("%1").arg(fourDecimalsBare(v), 9).left(9);
}

// Four blanks, then tenths (a half away from zero) right-aligned in 4.
QString oneDecimal(Avg v)
{
    const bool negative = v < 0;
    const qint64 t = ((negative ? -v : v) + 500) / 1000;
    const QString body =
        QString::asprintf("%s%lld.%lld", negative && t != 0 ? "-" : "",
                          static_cast<long long>(t / 10), static_cast<long long>(t % 10));
    return QStringLiteral("    ") + QStringLiteral("%1").arg(body, 4);
}

QString integerField(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width);
}

// yyyymmdd of characters 1-4, 6-7 and 9-10, or -1 when they are not a calendar date.
int dateKey(QByteArrayView line)
{
    if (line.size() < 10)
        return -1;
    const auto digits = [&line](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const char c = line.at(i);
            if (c < '0' || c > '9')
                return -1;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const int y = digits(0, 4);
    const int m = digits(5, 2);
    const int d = digits(8, 2);
    if (y < 0 || m < 0 || d < 0 || !QDate::isValid(y, m, d))
        return -1;
    return y * 10000 + m * 100 + d;
}

int dateKey(const QDate& date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

QString dateText(const QByteArray& date, const QLocale& locale)
{
    const int key = dateKey(date);
    // A date that is not a calendar date shows nothing: its bytes may be anything at all.
    if (key < 0)
        return QString();
    return locale.toString(QDate(key / 10000, key / 100 % 100, key % 100), QLocale::ShortFormat);
}

// A score field holds -999 to 9999.
constexpr int kLowestScore = -999;
constexpr int kHighestScore = 9999;

} // namespace

// Decisions where the rules leave a case open:
// - empty lines are skipped entirely: they are no entries;
// - no scored entry at all: averages show zero, games 0, high and low game empty;
// - no scored entry before the last: average before is 0, as for a single entry;
// - last entry's score not a number: this game, rank and percentile empty; verdict as usual;
// - no entry within the 30 days: the 30-day field is empty;
// - a date that is not a calendar date: the entry is left out of the 30-day figure, and a high
//   or low game of that entry shows no date.
// This game, rank and percentile are filled during a game too; the board hides them then.
StatFigures::StatFigures(const QDateTime& now)
    : m_limitKey(dateKey(now.date().addDays(-30))), m_limitDayIn(now.time() == QTime(0, 0)),
      m_scoreCounts(kHighestScore - kLowestScore + 1, 0)
{
}

void StatFigures::add(QByteArrayView line)
{
    if (line.isEmpty())
        return;
    m_anyEntry = true;
    int score = 0;
    const bool scored = readScoreField(line, &score);
    m_lastScored = scored;
    m_lastScore = score;
    m_ten[m_tenNext] = scored ? score : 0;
    m_tenNext = (m_tenNext + 1) % int(m_ten.size());
    m_tenCount = qMin(m_tenCount + 1, int(m_ten.size()));

    // An entry counts in the 30 days when its day at 00:00 is not earlier than now minus 30
    // days, wall-clock time: the day 30 days back only when now is exactly midnight.
    const int key = dateKey(line);
    if (key >= 0 && (key > m_limitKey || (key == m_limitKey && m_limitDayIn))) {
        ++m_monthCount;
        if (scored)
            m_monthSum += score;
    }
    if (!scored)
        return;
    ++m_games;
    m_sum += score;
    ++m_scoreCounts[size_t(score - kLowestScore)];
    if (!m_anyScored || score > m_high) {
        m_high = score;
        m_highDate = line.first(qMin<qsizetype>(10, line.size())).toByteArray();
    }
    if (!m_anyScored || score < m_low) {
        m_low = score;
        m_lowDate = line.first(qMin<qsizetype>(10, line.size())).toByteArray();
    }
    m_anyScored = true;
}

// Decisions where the rules leave a case open:
// - empty lines are skipped entirely: they are no entries;
// - no scored entry at all: averages show zero, games 0, high and low game empty;
// - no scored entry before the last: average before is 0, as for a single entry;
// - last entry's score not a number: this game, rank and percentile empty; verdict as usual;
// - no entry within the 30 days: the 30-day field is empty;
// - a date that is not a calendar date: the entry is left out of the 30-day figure, and a high
//   or low game of that entry shows no date.
// This game, rank and percentile are filled during a game too; the board hides them then.
StatTexts StatFigures::texts(bool afterGame, const QLocale& locale) const
{
    StatTexts out;
    if (!m_anyEntry)
        return out;
    out.hasEntries = true;

    const bool thisGameScored = m_lastScored;
    const int thisGame = m_lastScore;
    qint64 tenSum = 0;
    for (int i = 0; i < m_tenCount; ++i)
        tenSum += m_ten[size_t(i)];
    qint64 better = 0;
    if (thisGameScored) {
        for (size_t s = size_t(thisGame - kLowestScore) + 1; s < m_scoreCounts.size(); ++s)
            better += m_scoreCounts[s];
    }

    const qint64 games = m_games;
    const qint64 sum = m_sum;
    const qint64 gamesBefore = games - (thisGameScored ? 1 : 0);
    const qint64 sumBefore = sum - (thisGameScored ? thisGame : 0);
    const Avg avgNow = games > 0 ? average(sum, games) : 0;
    const Avg avgBefore = gamesBefore > 0 ? average(sumBefore, gamesBefore) : 0;

    out.avgNow = fourDecimals(avgNow);
    out.avgBefore = afterGame ? fourDecimals(avgBefore) : out.avgNow;
    out.scoreNeeded = integerField((avgNow / 10000 + 1) * (games + 1) - sum, 9);
    out.lastTen = oneDecimal(games >= 10 ? average(tenSum, 10) : avgNow);
    if (m_monthCount > 0)
        out.last30Days = QLatin1Char(' ') + fourDecimalsBare(average(m_monthSum, m_monthCount));
    out.games = integerField(games, 9);
    if (thisGameScored) {
        const qint64 rank = better + 1;
        out.thisGame = integerField(thisGame, 9);
        out.rank = integerField(rank, 9);
        out.percentile = integerField(games == 1 ? 100 : (games - rank) * 100 / (games - 1), 4);
    }
    if (m_anyScored) {
        out.highGame = integerField(m_high, 9);
        out.highDate = dateText(m_highDate, locale);
        out.lowGame = integerField(m_low, 9);
        out.lowDate = dateText(m_lowDate, locale);
    }
    if (afterGame)
        out.verdict = avgNow < avgBefore ? -1 : (avgNow > avgBefore ? 1 : 0);
    return out;
}

StatTexts computeStatFigures(const QList<QByteArray>& lines, const QDateTime& now, bool afterGame,
                             const QLocale& locale)
{
    StatFigures figures(now);
    for (const QByteArray& line : lines)
        figures.add(line);
    return figures.texts(afterGame, locale);
}

StatRead readStatFigures(const QString& player, const QDateTime& now, bool afterGame,
                         const QLocale& locale)
{
    StatFigures figures(now);
    const HistoryScan scan =
        scanHistoryFile(player, [&figures](QByteArrayView line) { figures.add(line); });
    StatRead result;
    result.error = scan.error;
    result.refusal = scan.refusal;
    // A file that failed half-way shows no figures at all.
    if (scan.error.isEmpty())
        result.texts = figures.texts(afterGame, locale);
    return result;
}

QString historyDateText(const QByteArray& date, const QLocale& locale)
{
    return dateText(date.left(10), locale);
}

} // namespace yomba
