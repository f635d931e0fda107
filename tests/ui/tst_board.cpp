#include "tst_board.h"

void TestBoard::initTestCase()
{
    // Run by hand as under CTest: the player's own settings stay out of every test.
    qputenv("YOMBA_NO_SETTINGS", "1");
    installFontSubstitutes();
    QApplication::setApplicationName(QStringLiteral("Yomba, A Dice Game of Skill and Luck"));
}

void TestBoard::init()
{
    // The order matters: the working folder, the clean state and the sound log are in place before
    // the board is constructed, and the dialogs are handed over with setWindows before the board
    // is shown.
    m_cwd = std::make_unique<TempCwd>();
    m_gs = GameState{};
    m_log = std::make_unique<SoundLog>();
    m_board = new TForm1(m_gs);
    m_form2 = new TForm2(m_board);
    m_about = new TAboutBox(m_board);
    m_form3 = new TForm3(m_board);
    m_form4 = new TForm4(m_board);
    m_board->setWindows(m_form2, m_about, m_form3, m_form4);
    // Each draw gives 1, both for a die's face and for its colour, so unless a test says otherwise
    // every roll is five green ones with the sum 5.
    m_board->setRandomSource([](int) { return 1; });
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board));
}

void TestBoard::cleanup()
{
    // Goes before the log and the working folder are released, so that whatever the board still
    // does while it is destroyed finds both in place.
    delete m_board; // and the dialogs it parents
    m_board = nullptr;
    m_log.reset();
    m_cwd.reset();
}

// A game of `players` seats in its first turn, as newGame leaves it.
void TestBoard::startRunningGame(int players)
{
    static const char* const names[] = {"ANN", "BOB", "CY", "DEE", "ED", "FAY"};
    SeatChoice chosen;
    // SeatChoice counts from 0 while seats, and the arrays in GameState, count from 1. The list
    // holds six names, so players must be between 1 and 6.
    for (int seat = 1; seat <= players; ++seat)
        chosen[seat - 1] = names[seat - 1];
    // Seating the players and starting the game are two steps. newGame also makes the first roll,
    // so a test that calls this helper begins with rollsUsed at 1 and the dice on the table.
    m_board->seatChosenPlayers(chosen);
    newGame(m_gs, *m_board);
}

void TestBoard::clickThroughWindow(QWidget* w, bool twice)
{
    // The events go to the board's native window at the mapped point, and Qt itself works out
    // which widget receives them, moves the focus and recognises the double click.
    // QTest::mouseClick on a widget hands it the events directly and skips those steps. The widget
    // has to be a descendant of the board.
    const QPoint at = w->mapTo(m_board, w->rect().center());
    if (twice)
        QTest::mouseDClick(m_board->windowHandle(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(m_board->windowHandle(), Qt::LeftButton, {}, at);
}

// A game of `players` seats whose first roll shows these dice.
void TestBoard::startWithDice(int players, const QString& faces, const QString& colours)
{
    auto draws = std::make_shared<QList<int>>();
    for (int i = 0; i < faces.size(); ++i)
        *draws << faces[i].digitValue() << colours[i].digitValue();
    m_board->setRandomSource([draws](int) { return draws->isEmpty() ? 1 : draws->takeFirst(); });
    startRunningGame(players);
    m_board->session().refresh();
}

QTEST_MAIN(TestBoard)
