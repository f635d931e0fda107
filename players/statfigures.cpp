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
int dateKey(const QByteArray& line)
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

QString dateText(const QByteArray& line, const QLocale& locale)
{
    const int key = dateKey(line);
    // A date that is not a calendar date shows its ten characters as they stand.
    if (key < 0)
        return QString::fromLatin1(line.left(10));
    return locale.toString(QDate(key / 10000, key / 100 % 100, key % 100), QLocale::ShortFormat);
}

} // namespace

// Decisions where the rules leave a case open:
// - empty lines are skipped entirely: they are no entries;
// - no scored entry at all: averages show zero, games 0, high and low game empty;
// - no scored entry before the last: average before is 0, as for a single entry;
// - last entry's score not a number: this game, rank and percentile empty; verdict as usual;
// - no entry within the 30 days: the 30-day field is empty;
// - a date that is not a calendar date: the entry is left out of the 30-day figure.
// This game, rank and percentile are filled during a game too; the board hides them then.
StatTexts computeStatFigures(const QList<QByteArray>& lines, const QDateTime& now,
                             bool noGameRunning, const QLocale& locale)
{
    StatTexts out;

    // The last entry and the last ten places, found from the end.
    qsizetype last = -1;
    int tenPlaces = 0;
    qint64 tenSum = 0;
    for (qsizetype i = lines.size() - 1; i >= 0 && tenPlaces < 10; --i) {
        if (lines.at(i).isEmpty())
            continue;
        if (last < 0)
            last = i;
        ++tenPlaces;
        int score = 0;
        if (readScoreField(lines.at(i), &score))
            tenSum += score;
    }
    if (last < 0)
        return out;
    out.hasEntries = true;

    int thisGame = 0;
    const bool thisGameScored = readScoreField(lines.at(last), &thisGame);

    // An entry counts in the 30 days when its day at 00:00 is not earlier than now minus 30
    // days, wall-clock time: the day 30 days back only when now is exactly midnight.
    const int limitKey = dateKey(now.date().addDays(-30));
    const bool limitDayIn = now.time() == QTime(0, 0);

    qint64 games = 0, sum = 0, monthCount = 0, monthSum = 0, better = 0;
    int high = 0, low = 0;
    qsizetype highAt = -1, lowAt = -1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QByteArray& line = lines.at(i);
        if (line.isEmpty())
            continue;
        int score = 0;
        const bool scored = readScoreField(line, &score);
        const int key = dateKey(line);
        const bool inMonth = key >= 0 && (key > limitKey || (key == limitKey && limitDayIn));
        if (inMonth) {
            ++monthCount;
            if (scored)
                monthSum += score;
        }
        if (!scored)
            continue;
        ++games;
        sum += score;
        if (thisGameScored && score > thisGame)
            ++better;
        if (highAt < 0 || score > high) {
            high = score;
            highAt = i;
        }
        if (lowAt < 0 || score < low) {
            low = score;
            lowAt = i;
        }
    }

    const qint64 gamesBefore = games - (thisGameScored ? 1 : 0);
    const qint64 sumBefore = sum - (thisGameScored ? thisGame : 0);
    const Avg avgNow = games > 0 ? average(sum, games) : 0;
    const Avg avgBefore = gamesBefore > 0 ? average(sumBefore, gamesBefore) : 0;

    out.avgNow = fourDecimals(avgNow);
    out.avgBefore = noGameRunning ? fourDecimals(avgBefore) : out.avgNow;
    out.scoreNeeded = integerField((avgNow / 10000 + 1) * (games + 1) - sum, 9);
    out.lastTen = oneDecimal(games >= 10 ? average(tenSum, 10) : avgNow);
    if (monthCount > 0)
        out.last30Days = QLatin1Char(' ') + fourDecimalsBare(average(monthSum, monthCount));
    out.games = integerField(games, 9);
    if (thisGameScored) {
        const qint64 rank = better + 1;
        out.thisGame = integerField(thisGame, 9);
        out.rank = integerField(rank, 9);
        out.percentile = integerField(games == 1 ? 100 : (games - rank) * 100 / (games - 1), 4);
    }
    if (highAt >= 0) {
        out.highGame = integerField(high, 9);
        out.highDate = dateText(lines.at(highAt), locale);
        out.lowGame = integerField(low, 9);
        out.lowDate = dateText(lines.at(lowAt), locale);
    }
    if (noGameRunning)
        out.verdict = avgNow < avgBefore ? -1 : (avgNow > avgBefore ? 1 : 0);
    return out;
}

} // namespace yomba
