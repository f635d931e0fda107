// A person at the board plays a whole game at an online table against a computer seat of
// yomba-table, through the private test server: his clicks go to the table, the computer's
// turns show on the board, and his finished game is in his history.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include "boardtable.h"
#include "boardwindow.h"
#include "fonts.h"
#include "gamesession.h"
#include "history.h"
#include "rules.h"
#include "tablepanel.h"
#include "tableseats.h"
#include "tempcwd.h"
#include "testserver.h"

using namespace yomba;

class TestOnlineGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("YOMBA_NO_SETTINGS", "1");
        installFontSubstitutes();
        QString why;
        if (!m_server.load(&why))
            QSKIP(qPrintable(why));
    }
    void aPersonPlaysAComputer();

private:
    yomba::test::TestServer m_server;
};

void TestOnlineGame::aPersonPlaysAComputer()
{
    // The stat board that ends the person's game, and any other modal window, is closed (and
    // said, should it be a message).
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            for (const QLabel* label : modal->findChildren<QLabel*>())
                qInfo("%s: %s", modal->metaObject()->className(), qPrintable(label->text()));
            modal->close();
        }
    });
    closer.start(50);
    TempCwd cwd;
    GameState gs;
    TForm1 board(gs);
    board.show();
    const QString room = QStringLiteral("g%1@%2")
                             .arg(QRandomGenerator::global()->generate64(), 0, 16)
                             .arg(m_server.conference());
    TableRequest request;
    request.server = m_server.address();
    request.account = m_server.account(QStringLiteral("erin"));
    request.password = m_server.password(QStringLiteral("erin"));
    request.caFile = m_server.caFile();
    request.table = room;
    request.name = QStringLiteral("Ann");
    request.host = true;
    request.seats = 2;
    request.stateDir = cwd.path() + QStringLiteral("/state");
    emit board.table().tableRequested(request);
    QVERIFY(board.online().seats());
    TableSeats& seats = *board.online().seats();
    QTRY_COMPARE_WITH_TIMEOUT(seats.phase(), TableSeats::Phase::Gathering, 20000);

    QProcess computer;
    computer.start(QStringLiteral(YOMBA_TABLE_PATH),
                   {QStringLiteral("--server"), m_server.address(), QStringLiteral("--account"),
                    m_server.account(QStringLiteral("frank")), QStringLiteral("--password-file"),
                    m_server.passwordFile(QStringLiteral("frank")), QStringLiteral("--ca-file"),
                    m_server.caFile(), QStringLiteral("--join"), room, QStringLiteral("--name"),
                    QStringLiteral("Cy"), QStringLiteral("--level"), QStringLiteral("Beginner"),
                    QStringLiteral("--pace"), QStringLiteral("5"), QStringLiteral("--state-dir"),
                    cwd.path() + QStringLiteral("/computer")});
    QVERIFY(computer.waitForStarted());

    auto* roll = board.findChild<QAbstractButton*>(QStringLiteral("btnRollDice"));
    QVERIFY(roll);
    bool sawTheComputersTurn = false;
    bool rolledOnce = false;
    QElapsedTimer clock;
    clock.start();
    while (seats.phase() != TableSeats::Phase::Finished &&
           seats.phase() != TableSeats::Phase::Ended && clock.elapsed() < 120000) {
        QTest::qWait(5);
        if (seats.phase() == TableSeats::Phase::Playing && gs.currentPlayer == 2) {
            // The computer's turn: the board is not the person's, and a click does nothing.
            sawTheComputersTurn = true;
            QVERIFY(!board.session().personMayAct());
            continue;
        }
        if (!seats.myMoveDue() || QApplication::activeModalWidget())
            continue;
        const int seat = seats.mySeat();
        if (!rolledOnce && gs.rollsUsed == 1) {
            // Once in the game: a die marked by its key, then Roll Dice.
            rolledOnce = true;
            board.session().pressKey('1');
            QTest::mouseClick(roll, Qt::LeftButton);
            continue;
        }
        for (int row = 1; row <= kRows; ++row) {
            const bool open =
                gs.cellText[seat][row].empty() || (row == RowDumper && gs.dumpersLeft[seat] != 0);
            if (isCategory(row) && open) {
                auto* cell = board.findChild<QLineEdit*>(QStringLiteral("P%1").arg(seat) +
                                                         QLatin1String(rowSuffix(row)));
                QVERIFY(cell);
                QTest::mouseClick(cell, Qt::LeftButton);
                break;
            }
        }
    }
    QCOMPARE(seats.phase(), TableSeats::Phase::Finished);
    QVERIFY(sawTheComputersTurn);
    QVERIFY(rolledOnce);
    QVERIFY(computer.state() == QProcess::NotRunning || computer.waitForFinished(30000));
    QCOMPARE(computer.exitCode(), 0);
    const QByteArray said = computer.readAllStandardOutput();
    QVERIFY2(said.startsWith("seat 1 Ann " + QByteArray::number(gs.scores[1][RowGrand]) +
                             "\nseat 2 Cy " + QByteArray::number(gs.scores[2][RowGrand]) + '\n'),
             said.constData());

    // His game is in his history; the computer's seat has none here.
    const HistoryRead history = readHistoryFile(QStringLiteral("Ann"));
    QCOMPARE(history.lines.size(), qsizetype(1));
    int total = -1;
    QVERIFY(readScoreField(history.lines.front(), &total));
    QCOMPARE(total, gs.scores[1][RowGrand]);
    QVERIFY(!QFile::exists(QStringLiteral("Cy.DAT")));
}

QTEST_MAIN(TestOnlineGame)
#include "tst_onlinegame.moc"
