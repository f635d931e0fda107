/*
 * Checks the text figures of the stat board, the data behind the history charts and the best play
 * distribution against values worked out by hand. Most tests build history lines in memory and
 * pass them to computeStatFigures or HistoryChartBuilder with a fixed time and locale. A few write
 * a Jane.DAT file and go through the readers instead, so that line splitting and conversion take
 * part too. Slots ending in _data fill a table, and Qt Test runs the slot of the same name without
 * that ending once per row.
 */
#include "history.h"
#include "historycharts.h"
#include "statfigures.h"
#include "tempcwd.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <numeric>

using namespace yomba;

namespace {

// The time of day matters to the thirty day tests. Thirty days before this moment is 15:00 on 21
// November, so a game at 10:43 that day falls just outside.
const QDateTime kNow(QDate(2026, 12, 21), QTime(15, 0));
// Pinned so that dates come out as month/day/year whatever the machine's own locale is.
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// One history line for a game at 10:43 on the given date. The hour is earlier than that of kNow,
// so a record dated today lies in the past.
QByteArray record(const QDate& date, int score)
{
    return formatGameRecord(QDateTime(date, QTime(10, 43)), score);
}

// Records dated today, oldest first.
QList<QByteArray> games(std::initializer_list<int> scores)
{
    QList<QByteArray> lines;
    for (int s : scores)
        lines << record(kNow.date(), s);
    return lines;
}

// Takes the list by value and returns the extended copy, so a shared list such as todays in the
// thirty day rows can be used again. The plus binds tighter than the stream operator, so a row's
// whole list is built before it is passed on as one cell.
QList<QByteArray> operator+(QList<QByteArray> a, const QByteArray& b)
{
    a.append(b);
    return a;
}

// The score field is the four characters from offset 17, here " 2x5". The date and time are good,
// so the line is an entry of the history but not a scored game.
const QByteArray kNotANumber("2026/12/21|10:43| 2x5");

} // namespace

// The slots are independent: each builds its own lines or file, and the object has no data members
// to carry anything over.
class TestStatFigures : public QObject {
    Q_OBJECT

private slots:
    // A row must supply its values in the order of the columns below. The blanks in the expected
    // texts count, since the comparison is of whole strings: the averages are nine characters wide
    // and the percentile four.
    void figures_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<bool>("noGameRunning");
        QTest::addColumn<QString>("thisGame");
        // The average of the scored games before the last entry, or 0.0000 when there are none.
        // While a game is running it covers the last entry as well.
        QTest::addColumn<QString>("avgBefore");
        QTest::addColumn<QString>("avgNow");
        // The next score that lifts the average to a goal, which is the current average cut toward
        // zero plus one. For 200, 250, 250 the sum is 700 and the average 233.3333, so the goal is
        // 234 and the score is 234 × 4 - 700 = 236.
        QTest::addColumn<QString>("scoreNeeded");
        // Four blanks, then one decimal in at least four characters. The text therefore grows with
        // the number instead of keeping one width: 9.0 takes eight characters in all and 245.0
        // takes nine.
        QTest::addColumn<QString>("lastTen");
        // One more than the number of games with a higher score, so equal scores share a place. It
        // is empty when the last entry has no score.
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QString>("gamesPlayed");
        // The share of the other games that the last one is placed above, cut to a whole number.
        // Rank 2 of 4 gives (4 - 2) / (4 - 1) = 66.67, shown as 66. A single game has no others to
        // divide by and shows 100.
        QTest::addColumn<QString>("percentile");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("low");
        // 1 when the average now is above the one before, -1 when it is below and 0 when they are
        // equal. A first game is measured against 0.0000, so 245 gives 1 and -5 gives -1.
        QTest::addColumn<int>("verdict");

        QTest::newRow("first game of 245") << games({245}) << true << "      245"
                                           << "   0.0000"
                                           << " 245.0000"
                                           << "      247"
                                           << "    245.0"
                                           << "        1"
                                           << "        1"
                                           << " 100"
                                           << "      245"
                                           << "      245" << 1;
        QTest::newRow("200, 250, 300") << games({200, 250, 300}) << true << "      300"
                                       << " 225.0000"
                                       << " 250.0000"
                                       << "      254"
                                       << "    250.0"
                                       << "        1"
                                       << "        3"
                                       << " 100"
                                       << "      300"
                                       << "      200" << 1;
        QTest::newRow("300, 250, 200") << games({300, 250, 200}) << true << "      200"
                                       << " 275.0000"
                                       << " 250.0000"
                                       << "      254"
                                       << "    250.0"
                                       << "        3"
                                       << "        3"
                                       << "   0"
                                       << "      300"
                                       << "      200" << -1;
        QTest::newRow("200, 250, 250: a tie shares the better place")
            << games({200, 250, 250}) << true << "      250"
            << " 225.0000"
            << " 233.3333"
            << "      236"
            << "    233.3"
            << "        1"
            << "        3"
            << " 100"
            << "      250"
            << "      200" << 1;
        QTest::newRow("rank 2 of 4: percentile 66")
            << games({100, 300, 150, 200}) << true << "      200"
            << " 183.3333"
            << " 187.5000"
            << "      190"
            << "    187.5"
            << "        2"
            << "        4"
            << "  66"
            << "      300"
            << "      100" << 1;
        QTest::newRow("100, 100, 100, 150: 112.5000")
            << games({100, 100, 100, 150}) << true << "      150"
            << " 100.0000"
            << " 112.5000"
            << "      115"
            << "    112.5"
            << "        1"
            << "        4"
            << " 100"
            << "      150"
            << "      100" << 1;
        QTest::newRow("five games one above a multiple of 5: .2000")
            << games({100, 100, 100, 100, 101}) << true << "      101"
            << " 100.0000"
            << " 100.2000"
            << "      105"
            << "    100.2"
            << "        1"
            << "        5"
            << " 100"
            << "      101"
            << "      100" << 1;
        // The four scores add up to 449, and 449 / 4 = 112.25 lies exactly between two texts with
        // one decimal. Rounding half to even would show 112.2. The averages with four decimals do
        // round half to even, as the rows with 32 games show.
        QTest::newRow("112.25 shows 112.3: half away from zero")
            << games({100, 100, 100, 149}) << true << "      149"
            << " 100.0000"
            << " 112.2500"
            << "      116"
            << "    112.3"
            << "        1"
            << "        4"
            << " 100"
            << "      149"
            << "      100" << 1;
        QTest::newRow("twelve games: last ten are entries 3 to 12")
            << games({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}) << true << "      120"
            << "  60.0000"
            << "  65.0000"
            << "       78"
            << "    75.0"
            << "        1"
            << "       12"
            << " 100"
            << "      120"
            << "       10" << 1;
        // There are twelve entries, so the window is entries 3 to 12: nine tens and the unscored
        // line. 90 is still divided by ten, which gives 9.0. Skipping the unscored line would
        // bring in another 10 and show 10.0.
        QTest::newRow("last ten: an unscored entry keeps its place")
            << games({500, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}) + kNotANumber << true << ""
            << "  54.5455"
            << "  54.5455"
            << "       60"
            << "     9.0"
            << ""
            << "       11"
            << ""
            << "      500"
            << "       10" << 0;
        // 1 / 32 is exactly 0.03125, a true tie in binary too, and goes down to the even digit 2.
        // The next row's 3 / 32 = 0.09375 goes up to the even digit 8. Both are needed to tell
        // this rule from plain rounding up or down.
        QTest::newRow("half to even: 1 over 32 games is 0.0312")
            << games({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})
            << true << "        1"
            << "   0.0000"
            << "   0.0312"
            << "       32"
            << "     0.1"
            << "        1"
            << "       32"
            << " 100"
            << "        1"
            << "        0" << 1;
        QTest::newRow("half to even: 3 over 32 games is 0.0938")
            << games({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3})
            << true << "        3"
            << "   0.0000"
            << "   0.0938"
            << "       30"
            << "     0.3"
            << "        1"
            << "       32"
            << " 100"
            << "        3"
            << "        0" << 1;
        // With a game running the last entry gets no separate treatment in the average before, so
        // both averages are 750 / 3 and the verdict stays 0.
        QTest::newRow("during a game: average before is of all entries")
            << games({200, 250, 300}) << false << "      300"
            << " 250.0000"
            << " 250.0000"
            << "      254"
            << "    250.0"
            << "        1"
            << "        3"
            << " 100"
            << "      300"
            << "      200" << 0;
        QTest::newRow("equal averages: no verdict") << games({250, 250}) << true << "      250"
                                                    << " 250.0000"
                                                    << " 250.0000"
                                                    << "      253"
                                                    << "    250.0"
                                                    << "        1"
                                                    << "        2"
                                                    << " 100"
                                                    << "      250"
                                                    << "      250" << 0;
        QTest::newRow("negative average of -5") << games({-5}) << true << "       -5"
                                                << "   0.0000"
                                                << "  -5.0000"
                                                << "       -3"
                                                << "    -5.0"
                                                << "        1"
                                                << "        1"
                                                << " 100"
                                                << "       -5"
                                                << "       -5" << -1;
        // Cut toward zero, -0.25 becomes 0, so the goal is 1 and the score needed is 1 × 5 + 1 =
        // 6. Rounding down would make the goal 0 and the score 1. The sign also has to survive
        // although the whole part is zero.
        QTest::newRow("negative average above -1 keeps its sign")
            << games({-1, 0, 0, 0}) << true << "        0"
            << "  -0.3333"
            << "  -0.2500"
            << "        6"
            << "    -0.3"
            << "        1"
            << "        4"
            << " 100"
            << "        0"
            << "       -1" << 1;
        QTest::newRow("empty lines are no entries")
            << QList<QByteArray>{""} + record(kNow.date(), 200) + "" + record(kNow.date(), 300) + ""
            << true << "      300"
            << " 200.0000"
            << " 250.0000"
            << "      253"
            << "    250.0"
            << "        1"
            << "        2"
            << " 100"
            << "      300"
            << "      200" << 1;
        // The last ten's divisor here is the two scored games, 500 / 2, although there are three
        // entries. The average before equals the average now because the last entry adds nothing
        // to either.
        QTest::newRow("last score not a number: no this game, rank or percentile")
            << games({200, 300}) + kNotANumber << true << ""
            << " 250.0000"
            << " 250.0000"
            << "      253"
            << "    250.0"
            << ""
            << "        2"
            << ""
            << "      300"
            << "      200" << 0;
        // Lines without a score still count as entries, so hasEntries is true and the averages
        // show zero instead of staying empty. With no games the goal is 1 and the first score
        // needed is 1 × 1 - 0 = 1.
        QTest::newRow("no scored entry at all")
            << QList<QByteArray>{kNotANumber, "2026/12/21|10:43"} << true << ""
            << "   0.0000"
            << "   0.0000"
            << "        1"
            << "     0.0"
            << ""
            << "        0"
            << ""
            << ""
            << "" << 0;
        QTest::newRow("no scored entry before the last")
            << QList<QByteArray>{kNotANumber} + record(kNow.date(), 245) << true << "      245"
            << "   0.0000"
            << " 245.0000"
            << "      247"
            << "    245.0"
            << "        1"
            << "        1"
            << " 100"
            << "      245"
            << "      245" << 1;
    }
    void figures()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(bool, noGameRunning);
        const StatTexts t = computeStatFigures(lines, kNow, noGameRunning, kLocale);
        QVERIFY(t.hasEntries);
        QTEST(t.thisGame, "thisGame");
        QTEST(t.avgBefore, "avgBefore");
        QTEST(t.avgNow, "avgNow");
        QTEST(t.scoreNeeded, "scoreNeeded");
        QTEST(t.lastTen, "lastTen");
        QTEST(t.rank, "rank");
        QTEST(t.games, "gamesPlayed");
        QTEST(t.percentile, "percentile");
        QTEST(t.highGame, "high");
        QTEST(t.lowGame, "low");
        QTEST(t.verdict, "verdict");
        // A score and its date appear together here because the scored lines in this table have
        // real dates. With a bad date the score can stand alone, which highAndLowDates covers.
        QCOMPARE(t.highDate.isEmpty(), t.highGame.isEmpty());
    }

    // Empty lines are not entries, so both rows must give the same blank result. A line that
    // merely lacks a score is an entry and belongs in figures_data.
    void noEntries_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("no lines") << QList<QByteArray>{};
        QTest::newRow("only empty lines") << QList<QByteArray>{"", ""};
    }
    void noEntries()
    {
        QFETCH(QList<QByteArray>, lines);
        const StatTexts t = computeStatFigures(lines, kNow, true, kLocale);
        QVERIFY(!t.hasEntries);
        QVERIFY(t.avgNow.isEmpty());
        QCOMPARE(t.verdict, 0);
    }

    // Games from the thirty days up to now, reckoned from the time of day and not just the date.
    // Many rows pair a doubtful 100 with a sure 200, so 150.0000 means the 100 was counted and
    // 200.0000 that it was not. The text is one blank and the number, without padding to a fixed
    // width.
    void lastThirtyDays_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        const QDate today = kNow.date();
        const QList<QByteArray> todays{record(today, 200)};
        QTest::newRow("exactly 30 days back at 15:00 is out")
            << QList<QByteArray>{record(today.addDays(-30), 100)} + todays.first() << kNow
            << " 200.0000";
        QTest::newRow("29 days back is in")
            << QList<QByteArray>{record(today.addDays(-29), 100)} + todays.first() << kNow
            << " 150.0000";
        // With now at 00:00 the limit is 21 November at 00:00, and the same record that is out at
        // 15:00 comes in.
        QTest::newRow("30 days back at exactly midnight is in")
            << QList<QByteArray>{record(today.addDays(-30), 100)} + todays.first()
            << QDateTime(today, QTime(0, 0)) << " 150.0000";
        // The limit is 30 December 2026 at 09:00, so the game of 31 December counts: (90 + 30) / 2
        // = 60.
        QTest::newRow("across a year end")
            << QList<QByteArray>{record(QDate(2026, 12, 31), 90), record(QDate(2027, 1, 5), 30)}
            << QDateTime(QDate(2027, 1, 29), QTime(9, 0)) << " 60.0000";
        // Here the unscored line does add to the divisor, 200 / 2 = 100, unlike in the average
        // over all games.
        QTest::newRow("unscored entry counts but adds nothing")
            << todays + kNotANumber << kNow << " 100.0000";
        // No entry in the window gives an empty text, not 0.0000, so it can be told from a real
        // average of zero.
        QTest::newRow("no entry within 30 days is empty")
            << QList<QByteArray>{record(today.addDays(-40), 100)} << kNow << "";
        QTest::newRow("month 13 is not a date")
            << QList<QByteArray>{"2026/13/05|10:43| 100"} + todays.first() << kNow << " 200.0000";
        QTest::newRow("letters are not a date")
            << QList<QByteArray>{"20x6/12/21|10:43| 100"} + todays.first() << kNow << " 200.0000";
        // Carried over into the next month this would be 1 December, inside the window, and the
        // result would be 150.0000. The date has to be rejected, not adjusted.
        QTest::newRow("31 November is not a date")
            << QList<QByteArray>{"2026/11/31|10:43| 100"} + todays.first() << kNow << " 200.0000";
        // readHistoryLine does the conversion before the figures see the line. Read month first
        // the date is 1 December and counts; read day first it would be 12 January, far outside
        // the window.
        QTest::newRow("old layout after conversion")
            << QList<QByteArray>{readHistoryLine("12/01/2026|10:43| 100")} + todays.first() << kNow
            << " 150.0000";
        QTest::newRow("negative average")
            << QList<QByteArray>{record(today, -3)} << kNow << " -3.0000";
    }
    void lastThirtyDays()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        QCOMPARE(computeStatFigures(lines, now, true, kLocale).last30Days, text);
    }

    // The expected texts come from the same locale the figures are given, so the rows test which
    // game is chosen and not how a date is written.
    void highAndLowDates_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QString>("highDate");
        QTest::addColumn<QString>("lowDate");
        const QDate d1(2026, 3, 4), d2(2026, 5, 6), d3(2026, 7, 8);
        const QString s1 = kLocale.toString(d1, QLocale::ShortFormat);
        const QString s2 = kLocale.toString(d2, QLocale::ShortFormat);
        const QString s3 = kLocale.toString(d3, QLocale::ShortFormat);
        QTest::newRow("equal high scores: the earlier date")
            << QList<QByteArray>{record(d1, 300), record(d2, 300), record(d3, 100)} << s1 << s3;
        QTest::newRow("equal low scores: the earlier date")
            << QList<QByteArray>{record(d1, 300), record(d2, 100), record(d3, 100)} << s1 << s2;
        QTest::newRow("one game is both") << QList<QByteArray>{record(d2, 245)} << s2 << s2;
        QTest::newRow("unscored entries take no part")
            << QList<QByteArray>{"2026/01/01|10:43|9x99", record(d3, 5)} << s3 << s3;
        // The line with the bad date still wins as the high score of 900. Only its date is left
        // blank; the date of another game must not take its place.
        QTest::newRow("not a calendar date shows no date")
            << QList<QByteArray>{"2026/13/45|10:43| 900", record(d1, 100)} << "" << s1;
        // Twenty-one bytes with the slashes and bars where a real record has them, so the score
        // 900 is readable and only the digits of the date are nonsense.
        QTest::newRow("bytes that are no date show no date")
            << QList<QByteArray>{QByteArray("\x8f\xfe\x01\x7f/\xc3\xa9/\x1b[|..:..| 900", 21),
                                 record(d1, 100)}
            << "" << s1;
    }
    void highAndLowDates()
    {
        QFETCH(QList<QByteArray>, lines);
        const StatTexts t = computeStatFigures(lines, kNow, true, kLocale);
        QTEST(t.highDate, "highDate");
        QTEST(t.lowDate, "lowDate");
    }

    // A history of random bytes: whatever lines happen to hold a score, the dates shown are
    // calendar dates or nothing.
    void randomBytesShowNoGarbageDates()
    {
        TempCwd cwd;
        // A fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator random(7);
        QByteArray bytes;
        for (int i = 0; i < 4000; ++i) {
            // Lengths run from 0 to 29, which gives lines both shorter and longer than a record of
            // 21 bytes. The loop below sets each byte, so nothing uninitialized is left.
            QByteArray line(int(random.bounded(30)), Qt::Uninitialized);
            for (char& c : line)
                c = char(random.bounded(256));
            // Every third line a score field that reads as a number, the rest left to chance.
            if (i % 3 == 0 && line.size() >= 21)
                line.replace(17, 4, QByteArray::number(random.bounded(1000)).rightJustified(4));
            // The random bytes may hold line breaks of their own, so the file need not have
            // exactly 4000 lines.
            bytes += line + "\r\n";
        }
        writeBytes(QStringLiteral("Jane.DAT"), bytes);
        const StatRead read = readStatFigures(QStringLiteral("Jane"), kNow, true, kLocale);
        QVERIFY(read.texts.hasEntries);
        QVERIFY(!read.texts.highGame.isEmpty());
        for (const QString& date : {read.texts.highDate, read.texts.lowDate}) {
            // The locale's short format may write the year with two digits, so the text is also
            // tried with an explicit pattern. Either parse is enough, since only the form of a
            // calendar date matters here and not which date it is.
            QVERIFY2(date.isEmpty() || kLocale.toDate(date, QLocale::ShortFormat).isValid() ||
                         QDate::fromString(date, QStringLiteral("M/d/yy")).isValid(),
                     qPrintable(date));
        }
    }

    // The board's average and the stat board's count the same games: a line whose score field
    // holds no number is left out of both.
    void boardAndStatBoardAgreeOnTheAverage()
    {
        TempCwd cwd;
        QByteArray bytes;
        for (int i = 0; i < 19; ++i) {
            bytes += record(kNow.date(), i % 2 == 0 ? 340 : 361) + "\r\n";
            // True for i = 0, 6, 12 and 18, which adds twelve lines without a score. Counted as
            // games they would pull the average down to 6649 / 31, about 214. The last group also
            // leaves the file ending in an unscored line.
            if (i % 6 == 0)
                bytes += "2026/12/21|10:43| 2x5\r\ngarbage\r\n2026/12/21|10:43\r\n";
        }
        writeBytes(QStringLiteral("Jane.DAT"), bytes);
        // 10 × 340 + 9 × 361 = 6649 over 19 games.
        QCOMPARE(playerAverage(QStringLiteral("Jane")), QStringLiteral(" 349"));
        // 6649 / 19 is 349.9474. The board cuts it to 349 where rounding would show 350, while the
        // stat board keeps four decimals, so the two agree although their texts differ.
        const StatRead read = readStatFigures(QStringLiteral("Jane"), kNow, false, kLocale);
        QCOMPARE(read.texts.games, QStringLiteral("       19"));
        QCOMPARE(read.texts.avgNow, QStringLiteral(" 349.9474"));
    }

    // The English date is spelled out, while the German one is asked of QLocale, so that the test
    // does not depend on how the installed locale data writes it.
    void usesTheLocaleShortFormat()
    {
        const QList<QByteArray> lines{record(QDate(2026, 12, 21), 245)};
        QCOMPARE(computeStatFigures(lines, kNow, true, kLocale).highDate,
                 QStringLiteral("12/21/26"));
        const QLocale german(QLocale::German, QLocale::Germany);
        QCOMPARE(computeStatFigures(lines, kNow, true, german).highDate,
                 german.toString(QDate(2026, 12, 21), QLocale::ShortFormat));
    }

    // 9999.0000 and -999.0000 fill the nine characters exactly, leaving no blank in front. The
    // last ten's text has no such limit and grows to ten characters.
    void widestAveragesFitTheirFields()
    {
        const StatTexts t = computeStatFigures(games({9999, 9999}), kNow, true, kLocale);
        QCOMPARE(t.avgNow, QStringLiteral("9999.0000"));
        const StatTexts n = computeStatFigures(games({-999}), kNow, true, kLocale);
        QCOMPARE(n.avgNow, QStringLiteral("-999.0000"));
        QCOMPARE(n.lastTen, QStringLiteral("    -999.0"));
    }

    // ---- The charts' data ----

    // Every line as the reader meets it: games in file order whatever their dates, the old
    // layout read like the new one, every non-empty line without a score left out and counted.
    void chartsReadWhatTheyCan()
    {
        TempCwd cwd;
        writeBytes(QStringLiteral("Jane.DAT"), "2026/12/20|10:00| 300\r\n"
                                               "2025/01/02|10:00| 120\r\n" // out of order
                                               "12/21/2026|10:43| 249\r\n" // month first
                                               "\r\n"
                                               "2026/12/21|10:43| 2x5\r\n"
                                               "garbage\r\n"
                                               "2026/12/21|10:44|-10\r\n"
                                               "2026/12/22|10:45| 250");
        // 100 columns for five games, so the series comes back unthinned and can be compared point
        // by point.
        const HistoryChartData d = readHistoryCharts(QStringLiteral("Jane"), 100);
        QCOMPARE(d.games, 5);
        // The score field 2x5 and the garbage line. The blank line is not counted, and the final
        // line is read although it has no line break after it.
        QCOMPARE(d.leftOut, 2);
        QVERIFY(d.error.isEmpty());
        // x is the number of the scored game, counted from 1 in file order, so lines left out make
        // no gap in it.
        QCOMPARE(d.totals, (QList<QPointF>{{1, 300}, {2, 120}, {3, 249}, {4, -10}, {5, 250}}));
        // Each point has the low edge of a bin 25 wide and the number of games in it; bins without
        // games are absent. 249 belongs to 225 and 250 starts the next bin. -10 goes to -25, so
        // the division rounds down and not toward zero.
        QCOMPARE(d.histogram, (QList<QPointF>{{-25, 1}, {100, 1}, {225, 1}, {250, 1}, {300, 1}}));
        QCOMPARE(readHistoryCharts(QStringLiteral("Nobody"), 100).games, 0);
    }

    void chartsMovingAverage_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QList<double>>("average");
        QTest::newRow("fewer than ten: all so far")
            << QList<int>{100, 200, 0} << QList<double>{100, 150, 100};
        QList<int> twelve(12);
        std::iota(twelve.begin(), twelve.end(), 1);
        // From the eleventh game on the oldest drops out: games 2 to 11 add up to 65, which gives
        // 6.5, and games 3 to 12 to 75, which gives 7.5.
        QTest::newRow("the last ten")
            << twelve << QList<double>{1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6.5, 7.5};
    }

    void chartsMovingAverage()
    {
        QFETCH(QList<int>, scores);
        QFETCH(QList<double>, average);
        HistoryChartBuilder b(100);
        for (int s : scores)
            b.add(record(kNow.date(), s));
        const HistoryChartData d = b.finish();
        // Checked first because a failed comparison ends the test, which keeps the loop below from
        // indexing past the end.
        QCOMPARE(d.average.size(), average.size());
        for (qsizetype i = 0; i < average.size(); ++i) {
            QCOMPARE(d.average[i].x(), double(i + 1));
            QCOMPARE(d.average[i].y(), average[i]);
        }
    }

    // A long history: the series thinned to a few points per column, in game order, keeping
    // every run's extremes; the histogram still holds every game.
    void chartsThinLongHistories_data()
    {
        QTest::addColumn<int>("highAt");
        QTest::addColumn<int>("lowAt");
        QTest::newRow("apart") << 77777 << 12345;
        // A high and a low game side by side can fall into the same run, where both must be kept
        // and in the right order.
        QTest::newRow("neighbours") << 50001 << 50002;
        QTest::newRow("near the ends") << 3 << 99990;
    }

    void chartsThinLongHistories()
    {
        QFETCH(int, highAt);
        QFETCH(int, lowAt);
        constexpr int kColumns = 50;
        // Not a multiple of the 50 columns, so the games cannot be shared out evenly, and the very
        // last one must still appear as the series' end.
        constexpr int kGames = 100003;
        HistoryChartBuilder b(kColumns);
        for (int g = 1; g <= kGames; ++g) {
            // A saw with one high and one low game far from the others.
            const int score = g == highAt ? 1500 : g == lowAt ? -50 : 200 + g % 97;
            // All games have the same date, so their order can come only from the order of these
            // calls.
            b.add(record(kNow.date(), score));
        }
        const HistoryChartData d = b.finish();
        QVERIFY(d.totals.size() >= kColumns);
        QVERIFY(d.totals.size() <= 4 * kColumns);
        QVERIFY(std::is_sorted(d.totals.begin(), d.totals.end(),
                               [](QPointF a, QPointF b) { return a.x() < b.x(); }));
        QVERIFY(d.totals.contains(QPointF(highAt, 1500)));
        QVERIFY(d.totals.contains(QPointF(lowAt, -50)));
        // Game 1 scores 200 + 1 % 97 = 201. The first and last games are kept even though they are
        // no extremes, so the line spans the whole history.
        QCOMPARE(d.totals.front(), QPointF(1, highAt == 1 ? 1500 : 201));
        QCOMPARE(d.totals.back(), QPointF(kGames, 200 + kGames % 97));
        QVERIFY(d.average.size() <= 4 * kColumns);
        const double high =
            std::max_element(d.average.begin(), d.average.end(), [](QPointF a, QPointF b) {
                return a.y() < b.y();
            })->y();
        // The ordinary scores are at most 296, so no window without the 1500 gets this high. With
        // it, game 77777 and the nine before it, 271 to 279, average 3975 / 10 = 397.5. The peak
        // must therefore survive the thinning of the average too.
        QVERIFY(high > 330); // the average over the 1500 game
        double inBins = 0;
        for (const QPointF& bin : d.histogram)
            inBins += bin.y();
        // The bins must add up to all 100003 games, which shows that they are counted before
        // thinning and not from the few points kept.
        QCOMPARE(inBins, double(kGames));
    }

    // The best play's distribution: whole games scaled to a player's number, centred on the
    // engine's expected total.
    void bestPlayDistribution()
    {
        const std::vector<double>& shares = bestPlayShares();
        QCOMPARE(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0);
        double mean = 0;
        // The 12 moves from a bin's low edge to the middle of its 25 whole scores: 225 to 249
        // centres on 237. Without it the mean would come out about half a bin too low. Grouping
        // loses the exact scores, hence the tolerance of one point.
        for (std::size_t i = 0; i < shares.size(); ++i)
            mean += shares[i] * (bestPlayFirstBin() + kChartBin * double(i) + 12);
        QVERIFY2(std::abs(mean - kBestPlayExpected) < 1.0, qPrintable(QString::number(mean)));
        for (const qint64 games : {qint64(1), qint64(37), qint64(1000000)}) {
            double sum = 0;
            for (const QPointF& bin : bestPlayHistogram(games))
                sum += bin.y();
            // The bins are scaled shares and may be fractions, so the sum is compared with a
            // relative tolerance, which suits 1 and 1000000 alike. That comparison does not work
            // against zero, so zero games is not among the values.
            QVERIFY(qFuzzyCompare(sum, double(games)));
        }
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStatFigures)
#include "tst_statfigures.moc"
