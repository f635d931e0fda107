// Clicks, double clicks and keys on the board.

#include "tst_board.h"

void TestBoard::scoreCellClicks()
{
    // A cell alone, without a board, so the count shows the widget's own rule for a click and
    // nothing the game does with it.
    ScoreCell cell;
    cell.resize(32, 17);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    QSignalSpy clicked(&cell, &ScoreCell::clicked);

    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    // The count runs on through the test: a step that must not click leaves it unchanged, here at
    // 1.
    QTest::mouseClick(&cell, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    // Pressed inside, released outside: no click.
    QTest::mousePress(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    // The cell is 32 wide, so x = 40 lies outside it.
    QTest::mouseRelease(&cell, Qt::LeftButton, {}, QPoint(40, 5));
    QCOMPARE(clicked.size(), 1);
    cell.setEnabled(false);
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    cell.setEnabled(true);
    // Near the far corner of the 32 by 17 cell, to show that the whole area takes clicks and that
    // enabling the cell again restores them.
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(30, 15));
    QCOMPARE(clicked.size(), 2);
    QVERIFY(cell.isReadOnly());
}

void TestBoard::categoryCellsReachTheEngine()
{
    // Dice 3,3,3,2,1 after the first roll of seat 1.
    startRunningGame(2);
    // Entry 0 is unused: dice count from 1. The roll is replaced in the state after newGame, so
    // the score must come from the state at the time of the click.
    m_gs.dice = {0, 3, 3, 3, 2, 1};
    m_gs.dieColours = {0, 1, 1, 1, 1, 2};

    // A total cell has no handler.
    QTest::mouseClick(m_board->cell(1, RowUpper), Qt::LeftButton);
    QVERIFY(m_board->cell(1, RowUpper)->text().isEmpty());

    QTest::mouseClick(m_board->cell(1, RowThrees), Qt::LeftButton);
    // 3 + 3 + 3 = 9; the 2 and the 1 add nothing. The upper total follows at once, and with no
    // other row filled it is 9 too.
    QCOMPARE(m_gs.scores[1][RowThrees], 9);
    QCOMPARE(m_board->cell(1, RowThrees)->text(), QStringLiteral("9"));
    QCOMPARE(m_board->cell(1, RowUpper)->text(), QStringLiteral("9"));
    QCOMPARE(m_gs.currentPlayer, 2); // the turn passed on
}

void TestBoard::keyPreviewMarksDice()
{
    // Rolling is allowed and the dice are visible, yet the key below must do nothing: only
    // focusForKeys() turns the preview on.
    m_gs.rollEnabled = true;
    for (int die = 1; die <= kDice; ++die)
        m_board->setDieVisible(die, true);

    // Key preview is off until the first roll.
    QTest::keyClick(m_board->Edit1, Qt::Key_1);
    QVERIFY(!m_gs.rollFlags[1]);

    m_board->focusForKeys();
    QTest::keyClick(m_board->Edit1, Qt::Key_3);
    QVERIFY(m_gs.rollFlags[3]);
    QVERIFY(!child<QWidget>("Image3")->isVisible());
    // Any control of the window: a score cell, the window itself.
    QTest::keyClick(m_board->cell(2, RowOnes), Qt::Key_5);
    QVERIFY(m_gs.rollFlags[5]);
    QTest::keyClick(m_board, Qt::Key_1);
    QVERIFY(m_gs.rollFlags[1]);
    // Keys outside 1 to 5 match no die. Dice 2 and 4, never asked for, must stay unmarked and
    // visible.
    QTest::keyClick(m_board->Edit1, Qt::Key_6);
    QTest::keyClick(m_board->Edit1, Qt::Key_0);
    QTest::keyClick(m_board->Edit1, Qt::Key_A);
    QVERIFY(!m_gs.rollFlags[2] && !m_gs.rollFlags[4]);
    QVERIFY(child<QWidget>("Image2")->isVisible());
    QVERIFY(child<QWidget>("Image4")->isVisible());
}

void TestBoard::enterPressesRollDice()
{
    QSignalSpy pressed(m_board->btnRollDice, &QPushButton::clicked);
    QTest::keyClick(m_board->Edit1, Qt::Key_Return); // hidden
    QCOMPARE(pressed.size(), 0);

    startRunningGame(1);
    // newGame has already made the turn's first roll.
    QCOMPARE(m_gs.rollsUsed, 1);
    // Marks die 2, so that the next roll has a die to throw. Two rolls are then used and the
    // caption counts one left.
    m_board->imageClick(2);
    QTest::keyClick(m_board->Edit1, Qt::Key_Return);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(m_gs.rollsUsed, 2);
    QCOMPARE(m_board->btnRollDice->text(), QStringLiteral("Roll Dice - 1 turns left"));

    // Passing false takes the button out of use, so Enter must not press it; this also covers the
    // keypad's Enter, a key code apart from Return.
    m_board->showRollButton(false, {CaptionId::BackToBoard});
    QTest::keyClick(m_board->Edit1, Qt::Key_Enter);
    QCOMPARE(pressed.size(), 1);
}

void TestBoard::doubleClickScoresOnce_data()
{
    QTest::addColumn<int>("row");
    // The Dumper stays open after a score, so a second press could score there again, while Ones
    // and Full House are filled by the first. The rows cover both ways a double click could go
    // wrong.
    QTest::newRow("Dumper") << int(RowDumper);
    QTest::newRow("Ones") << int(RowOnes);
    QTest::newRow("Full House") << int(RowFH);
}

// One player: the first click scores and rolls the next turn at once; the second press of the
// double click must not score that roll, which the player never saw.
void TestBoard::doubleClickScoresOnce()
{
    QFETCH(int, row);
    int draws = 0;
    // Draws with a high of 2 give 1 and leave the counter alone; the others run through 1 to 6.
    // Five in a row give 1, 2, 3, 4, 5, the next five 6, 1, 2, 3, 4: sums of 15 and 16, so a
    // Dumper score tells which roll it came from.
    m_board->setRandomSource([&draws](int high) { return high == 2 ? 1 : draws++ % 6 + 1; });
    startRunningGame(1);
    // Worked out before the click, which replaces the dice with the next turn's roll. The sort
    // works on a copy, so the game's own dice keep their order.
    const std::string first = [this] {
        GameState sorted = m_gs;
        sortDiceDescending(sorted);
        return std::to_string(sorted.dice[1] + sorted.dice[2] + sorted.dice[3] + sorted.dice[4] +
                              sorted.dice[5]);
    }();
    clickThroughWindow(m_board->cell(1, row), true);
    QCOMPARE(m_gs.rollsUsed, 1); // the next turn's first roll, and nothing after it
    int filled = 0;
    // Counts filled categories only; total rows also get text after a score and would spoil the
    // count.
    for (int r = 1; r <= kRows; ++r)
        filled += isCategory(r) && !m_gs.cellText[1][r].empty();
    QCOMPARE(filled, 1);
    // A player starts with three dumpers; a second score from the same double click would leave
    // one.
    QCOMPARE(m_gs.dumpersLeft[1], row == RowDumper ? 2 : 3);
    QVERIFY(
        !m_log->heard.contains(Heard{QStringLiteral("doh.wav"), 2})); // nor a refused second click
    if (row == RowDumper) {
        QCOMPARE(m_gs.cellText[1][RowDumper], first);
        QCOMPARE(m_board->txtDumpersLeft->text(), QStringLiteral("2 dumpers left"));
    }
    // A single click afterwards is a click again.
    clickThroughWindow(m_board->cell(1, RowSixes));
    QVERIFY(!m_gs.cellText[1][RowSixes].empty());
}

void TestBoard::doubleClickOnRollDiceRollsOnce()
{
    startRunningGame(1);
    // Counts what the button reports, apart from rollsUsed, so a second click that rolled nothing
    // would still be noticed.
    QSignalSpy clicks(m_board->btnRollDice, &QPushButton::clicked);
    m_board->imageClick(2);
    clickThroughWindow(m_board->btnRollDice, true);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(m_gs.rollsUsed, 2);
    // Dropping the second press must not leave the button drawn as held down.
    QVERIFY(!m_board->btnRollDice->isDown());
    clickThroughWindow(m_board->btnRollDice);
    QCOMPARE(clicks.size(), 2);
}

// Clicks and keys that wait while the score's sounds, stat board and the next roll run belong
// to the turn the player saw: they do not reach the new turn.
void TestBoard::inputDuringTheScoreIsDropped()
{
    startRunningGame(1);
    bool posted = false;
    // The random source serves as a hook into the middle of a score: two dumpers left means that
    // the Dumper is already booked, and a draw after that belongs to the next turn's first roll.
    // The posted flag queues the input once, not at every die.
    m_board->setRandomSource([&](int) {
        if (!posted && m_gs.dumpersLeft[1] == 2) {
            posted = true;
            ScoreCell* dumper = m_board->cell(1, RowDumper);
            const QPointF at = dumper->rect().center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    dumper, new QMouseEvent(type, at, dumper->mapToGlobal(at), Qt::LeftButton,
                                            type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                             : Qt::NoButton,
                                            Qt::NoModifier));
            QCoreApplication::postEvent(
                m_board->Edit1,
                new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")));
        }
        return 1;
    });
    QTest::mouseClick(m_board->cell(1, RowDumper), Qt::LeftButton);
    // Without this, a hook that never fired would let the checks below pass with no input to drop.
    QVERIFY(posted);
    // Delivers whatever is still queued. Had the click survived, it would score here and leave one
    // dumper; had the key survived, die 1 would be marked and hidden.
    QCoreApplication::processEvents();
    QCOMPARE(m_gs.dumpersLeft[1], 2);
    // Every draw is 1, so the five dice add up to 5.
    QCOMPARE(m_gs.cellText[1][RowDumper], std::string("5"));
    QVERIFY(!m_gs.rollFlags[1]);
    QVERIFY(child<QWidget>("Image1")->isVisible());

    // What comes after the score is handled as usual.
    QTest::mouseClick(m_board->cell(1, RowDumper), Qt::LeftButton);
    QCOMPARE(m_gs.dumpersLeft[1], 1);
}

void TestBoard::keysWorkAfterDoublerClick()
{
    startRunningGame(1);
    // Keys sent to the window's handle go to the widget with the focus, which needs an active
    // window.
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    clickThroughWindow(m_board->btnDoubler);
    QCOMPARE(m_board->btnDoubler->text(), QStringLiteral("Pending"));
    // The click on Double must not leave the keyboard with that button: 1 has to mark a die and
    // Return has to roll, not press Double again.
    QTest::keyClick(m_board->windowHandle(), Qt::Key_1);
    QVERIFY(m_gs.rollFlags[1]);
    QTest::keyClick(m_board->windowHandle(), Qt::Key_Return);
    QCOMPARE(m_gs.rollsUsed, 2);

    clickThroughWindow(m_board->btnDoubler); // disarmed: the same
    QCOMPARE(m_board->btnDoubler->text(), QStringLiteral("Double"));
    QTest::keyClick(m_board->windowHandle(), Qt::Key_2);
    // This third roll is the turn's last, so the caption changes from rolls left to the way back
    // to the board.
    QTest::keyClick(m_board->windowHandle(), Qt::Key_Return);
    QCOMPARE(m_board->btnRollDice->text(), QStringLiteral("<-- Board"));
}

void TestBoard::readOnlyCellsTakeNoFocus()
{
    QList<QWidget*> readOnly;
    // The name, average and total cells of every seat, including the seats that nobody plays in
    // this game.
    for (int seat = 1; seat <= kSeats; ++seat) {
        const QString p = QStringLiteral("P%1").arg(seat);
        for (const char* suffix : {"Name", "Avg", "Upper", "Lower", "Bonus", "Grand"})
            readOnly << child<QWidget>(qPrintable(p + QLatin1String(suffix)));
    }
    // Tab walks the controls of a running game without landing on one of them.
    startRunningGame(2);
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    // Checks the focus after each of 40 steps, since a cell in the middle of the round would be
    // missed by looking only at the end.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(m_board->windowHandle(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(!readOnly.contains(focused), qPrintable(focused->objectName()));
    }
}

void TestBoard::gameShortcuts()
{
    QCOMPARE(m_board->New1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(m_board->Exit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TestBoard::wholeTurnFromTheKeyboard()
{
    // The faces add up to 6 + 6 + 5 + 4 + 3 = 24, which the Dumper scores, doubled, as 48 below.
    startWithDice(1, QStringLiteral("66543"), QStringLiteral("12121"));
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    QWindow* window = m_board->windowHandle();
    // 0 means that no row is highlighted; the first Down then starts at Ones.
    QCOMPARE(m_board->highlightedRow(), 0);
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(m_board->highlightedRow(), int(RowOnes));
    QVERIFY(m_board->cell(1, RowOnes)->isHighlighted());
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(m_board->highlightedRow(), int(RowTwos));
    // The first Up goes from Twos to Ones, the second past the top.
    QTest::keyClick(window, Qt::Key_Up);
    QTest::keyClick(window, Qt::Key_Up); // from the top to the bottom: the Dumper
    QCOMPARE(m_board->highlightedRow(), int(RowDumper));
    QVERIFY(!m_board->cell(1, RowOnes)->isHighlighted());

    // D arms the doubler and Space scores the highlighted row, so the order matters: Space first
    // would book 24 and leave the doubler unused.
    QTest::keyClick(window, Qt::Key_D);
    QCOMPARE(m_board->btnDoubler->text(), QStringLiteral("Pending"));
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(m_board->cell(1, RowDumper)->text(), QStringLiteral("48"));
    QVERIFY(m_gs.doublerUsed[1]);
    QCOMPARE(int(m_gs.dumpersLeft[1]), 2);
    // The Dumper is still open: the keyboard's row stays on it.
    QCOMPARE(m_board->highlightedRow(), int(RowDumper));
}

void TestBoard::menuShortcutsWhereverTheFocus_data()
{
    // The words are matched in the test. "score" has no branch there: the focus stays wherever
    // seat 1's score left it.
    QTest::addColumn<QString>("place"); // where the player leaves the focus
    QTest::addColumn<QKeySequence>("key");
    const QKeySequence undo(Qt::CTRL | Qt::Key_Z), fresh(Qt::CTRL | Qt::Key_N),
        quit(Qt::CTRL | Qt::Key_Q), doubler(Qt::Key_D);
    QTest::newRow("Ctrl+Z after a score") << "score" << undo;
    QTest::newRow("Ctrl+Z on a score cell") << "cell" << undo;
    QTest::newRow("Ctrl+N after a score") << "score" << fresh;
    QTest::newRow("Ctrl+N after a roll") << "roll" << fresh;
    QTest::newRow("Ctrl+N on Roll Dice") << "button" << fresh;
    QTest::newRow("Ctrl+Q after a roll") << "roll" << quit;
    QTest::newRow("Ctrl+Q after DOUBLE") << "doubler" << quit;
    QTest::newRow("Ctrl+Q on a score cell") << "cell" << quit;
    QTest::newRow("D after a roll") << "roll" << doubler;
    QTest::newRow("D after DOUBLE") << "doubler" << doubler;
    QTest::newRow("D on a score cell") << "cell" << doubler;
}

// Seat 1 scores with the mouse; seat 2 leaves the focus where a player does; the key goes to
// the focused widget as the window system sends it, and the command runs.
void TestBoard::menuShortcutsWhereverTheFocus()
{
    QFETCH(QString, place);
    QFETCH(QKeySequence, key);
    startRunningGame(2);
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    // Gives Ctrl+Z a score to take back, and makes seat 2 the one to play.
    clickThroughWindow(m_board->cell(1, RowOnes));
    QCOMPARE(int(m_gs.currentPlayer), 2);
    if (place == QLatin1String("roll"))
        clickThroughWindow(m_board->btnRollDice);
    else if (place == QLatin1String("doubler"))
        clickThroughWindow(m_board->btnDoubler);
    else if (place == QLatin1String("cell"))
        m_board->cell(2, RowSixes)->setFocus(Qt::TabFocusReason);
    else if (place == QLatin1String("button"))
        m_board->btnRollDice->setFocus(Qt::TabFocusReason);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == m_board);
    // Read after the focus is placed, because the "doubler" rows have already armed it by their
    // click. D must turn the state over from either side: off to on after a roll, on to off after
    // DOUBLE.
    const bool armed = m_gs.doublerPending;

    testing::ModalDriver driver;
    const bool asks = key[0].key() == Qt::Key_N || key[0].key() == Qt::Key_Q;
    // The answer is arranged before the key is sent, as the question is modal. Answering No keeps
    // the game and the board, while the caption seen still proves that the command ran.
    if (asks)
        driver.expectQuestion(QMessageBox::No);
    QTest::keyClick(focus, key[0].key(), key[0].keyboardModifiers());
    if (asks) {
        // Keeps the event loop running until the question has been answered, in case it opens only
        // after keyClick returns.
        QTRY_VERIFY(driver.allDone());
        QCOMPARE(driver.captions(), QStringList{QStringLiteral("Confirm")});
        QVERIFY(m_board->isVisible());
    } else if (key[0].key() == Qt::Key_Z) {
        // Undo goes back across the change of seat: it is seat 1's turn again and its Ones cell is
        // empty.
        QCOMPARE(int(m_gs.currentPlayer), 1);
        QVERIFY(m_board->cell(1, RowOnes)->text().isEmpty());
    } else {
        QCOMPARE(bool(m_gs.doublerPending), !armed);
    }
    // Holds for every key: Ctrl+Z and D must open no dialog at all, Ctrl+N and Ctrl+Q none beyond
    // their question.
    QVERIFY(driver.unexpected().isEmpty());
}
