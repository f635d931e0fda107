#include <QSignalSpy>
#include <QTest>

#include "computerseats.h"
#include "fakeboard.h"
#include "gamesession.h"
#include "rules.h"
#include "turn.h"

using namespace yomba;

namespace {

const int kCategories[] = {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K,
                           Row4K,   RowFH,   RowFl,     RowStr,   RowYomba, RowDumper};

// A seat kind of the test's own, holding the seats it is given: a seat played elsewhere.
class ElsewhereSeats : public SeatKind {
public:
    explicit ElsewhereSeats(std::initializer_list<int> seats) : m_seats(seats) {}
    bool holds(int seat) const override
    {
        return std::find(m_seats.begin(), m_seats.end(), seat) != m_seats.end();
    }
    bool acting() const override { return actingNow; }
    bool actingNow = false;

private:
    std::vector<int> m_seats;
};

} // namespace

class TestSession : public QObject {
    Q_OBJECT

    GameState gs;
    FakeBoard board{gs, 1}; // every call written down, the dice by chance from the seed
    std::unique_ptr<GameSession> session;
    QStringList heard;

    // Everything the session tells, in order.
    void listen()
    {
        GameSession* s = session.get();
        connect(s, &GameSession::rolling, this, [this] { heard << QStringLiteral("rolling"); });
        connect(s, &GameSession::rolled, this, [this] { heard << QStringLiteral("rolled"); });
        connect(s, &GameSession::scoring, this, [this](int seat, int row) {
            heard << QStringLiteral("scoring %1 %2").arg(seat).arg(row);
        });
        connect(s, &GameSession::scored, this, [this](int seat, int row, ScoreResult result) {
            heard << QStringLiteral("scored %1 %2 %3").arg(seat).arg(row).arg(int(result));
        });
        connect(s, &GameSession::turnBegan, this,
                [this](int seat) { heard << QStringLiteral("turn %1").arg(seat); });
        connect(s, &GameSession::gameOver, this, [this] { heard << QStringLiteral("over"); });
        connect(s, &GameSession::undone, this, [this] { heard << QStringLiteral("undone"); });
        connect(s, &GameSession::changed, this, [this] { heard << QStringLiteral("changed"); });
    }
    void seat(const SeatChoice& chosen)
    {
        QVERIFY(session->seatPlayers(chosen) > 0);
        session->newGame();
        heard.clear();
    }
    void fill(int seat, int row)
    {
        gs.scores[seat][row] = 1;
        gs.cellText[seat][row] = "1";
    }

private slots:
    void init()
    {
        gs = GameState();
        gs.noGameRunning = true;
        board.reset();
        session = std::make_unique<GameSession>(gs, board);
        heard.clear();
        listen();
    }

    void signalsInOrder_data();
    void signalsInOrder();
    void whoMayAct();
    void wholeGameOfComputerSeats();
    void computerWaitsForAModalWindow();
};

void TestSession::signalsInOrder_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QStringList>("told");
    const QString ignored = QString::number(int(ScoreResult::Ignored));
    QTest::newRow("roll") << QStringLiteral("roll")
                          << QStringList{QStringLiteral("rolling"), QStringLiteral("rolled"),
                                         QStringLiteral("changed")};
    QTest::newRow("a die marked") << QStringLiteral("mark")
                                  << QStringList{QStringLiteral("changed")};
    QTest::newRow("score, the next seat's turn")
        << QStringLiteral("score")
        << QStringList{QStringLiteral("scoring 1 1"),
                       QStringLiteral("scored 1 1 %1").arg(int(ScoreResult::Scored)),
                       QStringLiteral("turn 2"), QStringLiteral("changed")};
    QTest::newRow("a filled cell")
        << QStringLiteral("filled")
        << QStringList{QStringLiteral("scoring 1 1"), QStringLiteral("scored 1 1 ") + ignored,
                       QStringLiteral("changed")};
    QTest::newRow("the first seat finishes")
        << QStringLiteral("seat done")
        << QStringList{QStringLiteral("scoring 1 1"),
                       QStringLiteral("scored 1 1 %1").arg(int(ScoreResult::SeatFinished)),
                       QStringLiteral("turn 2"), QStringLiteral("changed")};
    QTest::newRow("the last seat finishes")
        << QStringLiteral("game done")
        << QStringList{QStringLiteral("scoring 2 1"),
                       QStringLiteral("scored 2 1 %1").arg(int(ScoreResult::GameFinished)),
                       QStringLiteral("over"), QStringLiteral("changed")};
    QTest::newRow("undo") << QStringLiteral("undo")
                          << QStringList{QStringLiteral("undone"), QStringLiteral("changed")};
    QTest::newRow("nothing to undo") << QStringLiteral("no undo") << QStringList();
    QTest::newRow("new game") << QStringLiteral("new")
                              << QStringList{QStringLiteral("turn 1"), QStringLiteral("changed")};
}

// A person's moves in a game of two: what the session tells and in which order.
void TestSession::signalsInOrder()
{
    QFETCH(QString, move);
    QFETCH(QStringList, told);
    seat({"Ann", "Bob", "", "", "", ""});
    if (move == QLatin1String("roll")) {
        session->roll();
    } else if (move == QLatin1String("mark")) {
        session->markDie(3);
    } else if (move == QLatin1String("score")) {
        session->score(1, RowOnes);
    } else if (move == QLatin1String("filled")) {
        fill(1, RowOnes);
        QCOMPARE(session->score(1, RowOnes), ScoreResult::Ignored);
    } else if (move == QLatin1String("seat done")) {
        for (int row : kCategories)
            fill(1, row);
        gs.cellText[1][RowOnes].clear();
        gs.dumpersLeft[1] = 0;
        QCOMPARE(session->score(1, RowOnes), ScoreResult::SeatFinished);
    } else if (move == QLatin1String("game done")) {
        gs.currentPlayer = 2;
        gs.recordedThisGame[1] = true;
        for (int row : kCategories)
            fill(2, row);
        gs.cellText[2][RowOnes].clear();
        gs.dumpersLeft[2] = 0;
        QCOMPARE(session->score(2, RowOnes), ScoreResult::GameFinished);
        QVERIFY(isGameOver(gs));
    } else if (move == QLatin1String("undo")) {
        session->score(1, RowOnes);
        heard.clear();
        QVERIFY(session->undo());
        QCOMPARE(int(gs.currentPlayer), 1);
    } else if (move == QLatin1String("no undo")) {
        QVERIFY(!session->undo());
    } else if (move == QLatin1String("new")) {
        board.answerYes = true;
        session->askNewGame();
    }
    QCOMPARE(heard, told);
}

// The board lets a person act only while no seat of another kind plays: at the other kind's
// turn, during its moves, and never for a game that is not running.
void TestSession::whoMayAct()
{
    ElsewhereSeats elsewhere{2};
    session->addSeatKind(elsewhere);
    QVERIFY(session->personMayAct()); // no game yet
    seat({"Ann", "Bob", "Cy", "", "", ""});
    QVERIFY(!gs.seatPlaysItself[1]);
    QVERIFY(gs.seatPlaysItself[2]);
    QVERIFY(!gs.seatPlaysItself[3]);
    QCOMPARE(&session->kindOf(2), &elsewhere);
    QCOMPARE(&session->kindOf(3), &session->person());

    QVERIFY(session->personMayAct());
    elsewhere.actingNow = true; // inside a move of its own, at any turn
    QCOMPARE(&session->mayActNow(), &elsewhere);
    QVERIFY(!session->personMayAct());
    elsewhere.actingNow = false;

    session->score(1, RowOnes);
    QCOMPARE(int(gs.currentPlayer), 2);
    QCOMPARE(&session->mayActNow(), &elsewhere);
    QVERIFY(!session->personMayAct());
    session->score(2, RowOnes); // the other kind's move, through the same call
    QCOMPARE(int(gs.currentPlayer), 3);
    QVERIFY(session->personMayAct());

    // Game Over leaves the last seat current; the board is the person's again.
    gs.currentPlayer = 2;
    gs.gameOver = true;
    QVERIFY(session->personMayAct());
    // Players chosen anew: Roll Dice opens to them, still reading as it did.
    gs.rollEnabled = false;
    gs.rollCaption = {CaptionId::GameOver};
    QCOMPARE(session->seatPlayers({"Ann", "", "", "", "", ""}), 1);
    QVERIFY(!isGameOver(gs));
    QVERIFY(gs.rollEnabled);
    QCOMPARE(board.log.last(), QStringLiteral("roll 1 Game Over!"));
}

// Two computer seats play a game to its end through the session alone: every row filled, each
// seat's game recorded once, and the board the person's again at Game Over.
void TestSession::wholeGameOfComputerSeats()
{
    ComputerSeats computers(*session, [] { return false; });
    computers.setSpeed(ComputerSpeed::Instant);
    computers.seed(11);
    connect(session.get(), &GameSession::changed, &computers, &ComputerSeats::sync);
    QSignalSpy over(session.get(), &GameSession::gameOver);
    QSignalSpy turns(session.get(), &GameSession::turnBegan);
    seat({"PC/Beg", "PC/Cas", "", "", "", ""});
    QVERIFY(gs.seatPlaysItself[1] && gs.seatPlaysItself[2]);
    QVERIFY(!session->personMayAct());

    QTRY_COMPARE_WITH_TIMEOUT(over.count(), 1, 120000);
    QVERIFY(isGameOver(gs));
    QVERIFY(session->personMayAct());
    QCOMPARE(turns.count(), 2 * 15); // the new game's first, and one after each score but the last
    QCOMPARE(board.records.size(), size_t(2));
    for (int s = 1; s <= 2; ++s) {
        for (int row : kCategories)
            QVERIFY2(!gs.cellText[s][row].empty(), rowSuffix(row));
        QCOMPARE(board.records[s - 1].seat, s);
        QCOMPARE(board.records[s - 1].value, gs.scores[s][RowGrand]);
    }
    QCOMPARE(board.overdrawn, 0);
    QTest::qWait(20);
    QCOMPARE(over.count(), 1); // nothing plays on after the end
}

// While a modal window is open the computer does not move; it goes on once it closes.
void TestSession::computerWaitsForAModalWindow()
{
    bool modal = true;
    ComputerSeats computers(*session, [&modal] { return modal; });
    computers.setSpeed(ComputerSpeed::Instant);
    connect(session.get(), &GameSession::changed, &computers, &ComputerSeats::sync);
    seat({"Ann", "PC/Beg", "", "", "", ""});
    session->score(1, RowSixes);
    QCOMPARE(int(gs.currentPlayer), 2);
    heard.clear();
    QTest::qWait(50);
    QCOMPARE(heard, QStringList());
    modal = false;
    QTRY_COMPARE(int(gs.currentPlayer), 1);
    QVERIFY(heard.contains(QStringLiteral("turn 1")));
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
