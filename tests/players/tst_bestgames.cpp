/*
 * Checks the ranking of the best games across player histories, both through readBestGames(),
 * which reads the files of the current folder, and through BestGamesTable, which is offered games
 * directly. A test writes its histories into a fresh temporary folder, lets the reader run and
 * flattens the result with rows() into text lines, so one comparison covers place, player, total,
 * time and position. The folder is made before a test function or data row and removed after it,
 * so no row sees another's files.
 */
#include "bestgamestable.h"
#include "history.h"
#include "regularfile.h"
#include "tempcwd.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace yomba;

namespace {

// A record of day `day` of January 2026 at 10:00.
QByteArray game(int day, int total)
{
    // The record comes without a line end, so CR LF is added here and several games can be joined
    // into one history; game(1, 200) gives "2026/01/01|10:00| 200" and CR LF.
    return formatGameRecord(QDateTime(QDate(2026, 1, day), QTime(10, 0)), total) + "\r\n";
}

// The table as lines "place player total when fromEnd".
QStringList rows(const QList<BestGame>& games)
{
    // BestGame::line is not part of the text; a test that cares about it checks it apart.
    QStringList out;
    for (const BestGame& g : games)
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(g.place)
                   .arg(g.player)
                   .arg(g.total)
                   .arg(QString::fromLatin1(g.when))
                   .arg(g.fromEnd);
    return out;
}

using Files = QList<QPair<QString, QByteArray>>; // file name, bytes; a name ending in "/" a folder

} // namespace

class TestBestGames : public QObject {
    Q_OBJECT

private slots:
    void init() { m_cwd = std::make_unique<TempCwd>(); }
    void cleanup() { m_cwd.reset(); }

    void table_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("table");

        // fromEnd counts down to 1 at the last line of the file, and lines that are no games count
        // too: the file has six lines, so the game on the first is 6 from the end and the one on
        // the sixth is 1.
        QTest::newRow("lines that cannot be read are left out")
            << Files{{QStringLiteral("Ann.DAT"), game(1, 200) +
                                                     "2026/01/02|10:00| 2x5\r\n\r\n2026/01/03\r\n" +
                                                     "2026/01/04|10:00|    \r\n" + game(5, 150)}}
            << QStringList{QStringLiteral("1 Ann 200 2026/01/01|10:00 6"),
                           QStringLiteral("2 Ann 150 2026/01/05|10:00 1")};
        // A place is one more than the number of better games: one 300 puts the three 250s at
        // place 2, and four better games put the 90 at place 5. Among the 250s the date decides,
        // not the player, so Bob stands both before and after Ann.
        QTest::newRow("equal totals share a place, the earlier record first")
            << Files{{QStringLiteral("Ann.DAT"), game(2, 250)},
                     {QStringLiteral("Bob.DAT"), game(1, 250) + game(3, 250)},
                     {QStringLiteral("Cy.DAT"), game(4, 300) + game(5, 90)}}
            << QStringList{QStringLiteral("1 Cy 300 2026/01/04|10:00 2"),
                           QStringLiteral("2 Bob 250 2026/01/01|10:00 2"),
                           QStringLiteral("2 Ann 250 2026/01/02|10:00 1"),
                           QStringLiteral("2 Bob 250 2026/01/03|10:00 1"),
                           QStringLiteral("5 Cy 90 2026/01/05|10:00 1")};

        // Eleven games of 100 to 200 and one more 100: the ten best, the later 100s left out.
        QByteArray many;
        // Day 1 scores 100, day 2 scores 110 and day 11 scores 200, so Dee's later games are the
        // better ones.
        for (int day = 1; day <= 11; ++day)
            many += game(day, 100 + (day - 1) * 10);
        // Dee's 110 of 2 January and Eve's 110 of 20 January compete for the last row; by total
        // both would share place 10, but the table ends at ten rows and the earlier game takes it.
        QTest::newRow("only ten, a tie at the tenth place to the earlier game")
            << Files{{QStringLiteral("Dee.DAT"), many}, {QStringLiteral("Eve.DAT"), game(20, 110)}}
            << QStringList{QStringLiteral("1 Dee 200 2026/01/11|10:00 1"),
                           QStringLiteral("2 Dee 190 2026/01/10|10:00 2"),
                           QStringLiteral("3 Dee 180 2026/01/09|10:00 3"),
                           QStringLiteral("4 Dee 170 2026/01/08|10:00 4"),
                           QStringLiteral("5 Dee 160 2026/01/07|10:00 5"),
                           QStringLiteral("6 Dee 150 2026/01/06|10:00 6"),
                           QStringLiteral("7 Dee 140 2026/01/05|10:00 7"),
                           QStringLiteral("8 Dee 130 2026/01/04|10:00 8"),
                           QStringLiteral("9 Dee 120 2026/01/03|10:00 9"),
                           QStringLiteral("10 Dee 110 2026/01/02|10:00 10")};

        // The file has the month first, yet the time comes out year first, the same text a record
        // of the current layout would give.
        QTest::newRow("older month-first records in the current layout")
            << Files{{QStringLiteral("Fay.DAT"), "12/21/2025|10:43| 245\r\n"}}
            << QStringList{QStringLiteral("1 Fay 245 2025/12/21|10:43 1")};

        // Only "<name>.DAT" files whose name can be a player's count; negative totals are games.
        QTest::newRow("files that are no player's history are left out")
            << Files{{QStringLiteral("Gus.DAT"), game(1, -5)},
                     {QStringLiteral("PlayerNm.Dat"), "Gus\r\n"},
                     {QStringLiteral("hal.dat"), game(1, 300)},
                     {QStringLiteral("Elevenchars.DAT"), game(1, 300)},
                     {QStringLiteral(".DAT"), game(1, 300)},
                     {QStringLiteral("Ivy.DAT.bak"), game(1, 300)},
                     {QStringLiteral("Jo.DAT/"), QByteArray()}}
            << QStringList{QStringLiteral("1 Gus -5 2026/01/01|10:00 1")};
        // An empty folder is no failure: table() still expects no errors here.
        QTest::newRow("no histories") << Files{} << QStringList();
    }

    void table()
    {
        QFETCH(Files, files);
        QFETCH(QStringList, table);
        for (const auto& [name, bytes] : files) {
            // chopped(1) drops the slash, so "Jo.DAT/" makes a folder whose name looks like a
            // history.
            if (name.endsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkdir(name.chopped(1)));
            else
                writeBytes(name, bytes);
        }
        const BestGamesRead read = readBestGames();
        QCOMPARE(rows(read.games), table);
        // Files and folders that are no history must be passed over in silence, not reported.
        QVERIFY(read.errors.isEmpty());
        QVERIFY(!read.cancelled);
    }

    // The table does not depend on the order the folder lists its files in.
    void orderOfOffersDoesNotMatter()
    {
        // The values are player, total, time and line; fromEnd stays 0 because no file was read.
        // The two games of A differ in line alone.
        const QList<BestGame> games{{QStringLiteral("B"), 5, "2026/01/01|10:00", 0},
                                    {QStringLiteral("A"), 5, "2026/01/01|10:00", 0},
                                    {QStringLiteral("A"), 5, "2026/01/01|10:00", 1},
                                    {QStringLiteral("C"), 7, "2026/01/02|10:00", 0}};
        BestGamesTable forward, backward;
        for (qsizetype i = 0; i < games.size(); ++i) {
            forward.offer(games[i]);
            backward.offer(games[games.size() - 1 - i]);
        }
        QCOMPARE(rows(forward.games()), rows(backward.games()));
        QCOMPARE(rows(forward.games()).first(), QStringLiteral("1 C 7 2026/01/02|10:00 0"));
        QCOMPARE(forward.games().at(1).player, QStringLiteral("A"));
        QCOMPARE(forward.games().at(1).line, 0);
    }

    // A history over the size limit is refused unread and named; the others still count.
    void tooLargeHistoryLeftOutAndNamed()
    {
        writeBytes(QStringLiteral("Ann.DAT"), game(1, 200));
        QFile big(QStringLiteral("Big.DAT"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte past the limit is the smallest size that must be refused.
        QVERIFY(big.resize(kHistoryMaxBytes + 1)); // sparse: nothing is written
        big.close();
        const BestGamesRead read = readBestGames();
        QCOMPARE(rows(read.games), QStringList{QStringLiteral("1 Ann 200 2026/01/01|10:00 1")});
        QCOMPARE(read.errors.size(), 1);
        QVERIFY(read.errors.first().contains(QStringLiteral("Big.DAT")));
        // The count of players covers the histories that were read, so the refused one is not in
        // it.
        QCOMPARE(read.players, 1);
    }

    void cancelledBeforeTheFirstFile()
    {
        writeBytes(QStringLiteral("Ann.DAT"), game(1, 200));
        // The flag is set before the call, so the reader has to look at it before it takes in
        // Ann.DAT; otherwise that game would be in the table.
        const std::atomic<bool> cancel{true};
        const BestGamesRead read = readBestGames(&cancel);
        QVERIFY(read.cancelled);
        QVERIFY(read.games.isEmpty());
    }

private:
    std::unique_ptr<TempCwd> m_cwd;
};

// This main function runs with a QCoreApplication and needs no display. The class is declared in a
// .cpp file, so its moc output has to be included below it.
QTEST_GUILESS_MAIN(TestBestGames)
#include "tst_bestgames.moc"
