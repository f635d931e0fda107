// A game played on the board: previews, undo, the current seat and Game Over.

#include "tst_board.h"

// Plays on a live board with mouse clicks, key presses and menu actions, then checks that the
// widgets and the shared state m_gs agree. Most tests start from startWithDice, which takes the
// player count and the dice strings for the turns, so each expected score can be worked out from
// those digits. A click on a cell scores it and, with two seats, passes the turn, so checks on
// seat 2 come after a score by seat 1. The functions ending in _data supply the rows that their
// namesakes read with QFETCH.
void TestBoard::previewShowsWhatEachRowWouldScore()
{
    // Seat 1 holds 6, 6, 5, 4, 3: no ones give 0, one five gives 5, two sixes give 12, and the
    // Dumper takes the sum of all five dice, 24. Four dice in sequence are not enough for RowStr,
    // which previews 0.
    startWithDice(2, QStringLiteral("66543"), QStringLiteral("12121"));
    const struct {
        int row;
        const char* preview;
    } rows[] = {{RowOnes, "0"}, {RowFives, "5"}, {RowSixes, "12"}, {Row3K, "0"},
                {RowStr, "0"},  {RowFl, "0"},    {RowDumper, "24"}};
    // A preview must stay a hint: the cell's own text and the stored cellText remain empty, and
    // seat 2, whose turn it is not, shows nothing.
    for (const auto& r : rows) {
        ScoreCell* c = m_board->cell(1, r.row);
        QCOMPARE(c->preview(), QLatin1String(r.preview));
        QVERIFY(c->text().isEmpty());
        QCOMPARE(readCellText(m_gs, 1, r.row), std::string());
        QCOMPARE(m_board->cell(2, r.row)->preview(), QString());
    }
    QCOMPARE(m_board->cell(1, RowOnes)->toolTip(), QStringLiteral("ONES"));
    // RowUpper is not a row a player can score, so it gets an empty preview rather than "0".
    QCOMPARE(m_board->cell(1, RowUpper)->preview(), QString());

    // Doubled while the doubler is armed, and back when it is not.
    m_board->btnDoubler->click();
    QCOMPARE(m_board->cell(1, RowSixes)->preview(), QStringLiteral("24"));
    QCOMPARE(m_board->cell(1, RowDumper)->preview(), QStringLiteral("48"));
    m_board->btnDoubler->click();
    QCOMPARE(m_board->cell(1, RowSixes)->preview(), QStringLiteral("12"));

    // Scored: the row holds its score; the next player's rows show his dice.
    QTest::mouseClick(m_board->cell(1, RowSixes), Qt::LeftButton);
    QCOMPARE(m_board->cell(1, RowSixes)->text(), QStringLiteral("12"));
    for (int row = 1; row <= kRows; ++row) {
        QCOMPARE(m_board->cell(1, row)->preview(), QString());
        // A category worth nothing still previews "0", so an empty preview after the turn has
        // passed can only belong to a row that isCategory rejects.
        QCOMPARE(m_board->cell(2, row)->preview().isEmpty(), !isCategory(row));
    }

    // Switched off and on again.
    m_board->ShowPreview->trigger();
    QVERIFY(!m_board->ShowPreview->isChecked());
    QCOMPARE(m_board->cell(2, RowOnes)->preview(), QString());
    m_board->ShowPreview->trigger();
    QVERIFY(!m_board->cell(2, RowOnes)->preview().isEmpty());
}

void TestBoard::previewOfTheDumperAndTheYombaBonus()
{
    startWithDice(1, QStringLiteral("66666"), QStringLiteral("12121"));
    // The scores are planted without playing, so both the number and its text have to be set. The
    // board learns of them only through showWholeState and the session's refresh below.
    for (auto [row, value] : {std::pair{RowYomba, 50}, std::pair{RowDumper, 20}}) {
        m_gs.scores[1][row] = value;
        m_gs.cellText[1][row] = std::to_string(value);
    }
    // With Dumpers left, the filled Dumper cell can still be added to: it keeps its text 20 and
    // previews +30 for the five sixes.
    m_gs.dumpersLeft[1] = 2;
    showWholeState(m_gs, *m_board);
    m_board->session().refresh();
    QCOMPARE(m_board->cell(1, RowSixes)->preview(), QStringLiteral("30"));
    QCOMPARE(m_board->cell(1, RowDumper)->text(), QStringLiteral("20"));
    QCOMPARE(m_board->cell(1, RowDumper)->preview(), QStringLiteral("+30"));
    // A further Yomba on top of the stored 50 previews the bonus of 100, not another 50; the armed
    // doubler turns it into 200.
    QCOMPARE(m_board->cell(1, RowYomba)->preview(), QStringLiteral("+100"));
    m_board->btnDoubler->click();
    QCOMPARE(m_board->cell(1, RowYomba)->preview(), QStringLiteral("+200"));
}

void TestBoard::previewBesideAStoredScore_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("preview");
    // True where both numbers are expected to fit in the cell, false where the preview takes the
    // whole cell.
    QTest::addColumn<bool>("beside");
    QTest::newRow("Dumper 25 +17") << int(RowDumper) << "25"
                                   << "+17" << true;
    QTest::newRow("Dumper 17 +14") << int(RowDumper) << "17"
                                   << "+14" << true;
    QTest::newRow("Dumper 45 +30") << int(RowDumper) << "45"
                                   << "+30" << true;
    QTest::newRow("Dumper doubled 90 +60") << int(RowDumper) << "90"
                                           << "+60" << true;
    QTest::newRow("Yomba 50 +100") << int(RowYomba) << "50"
                                   << "+100" << false;
    QTest::newRow("Yomba 150 +200") << int(RowYomba) << "150"
                                    << "+200" << false;
}

// A filled cell with a preview: the stored number drawn whole, the preview beside it and
// clear of it, or in its place where the two cannot share the cell.
void TestBoard::previewBesideAStoredScore()
{
    QFETCH(int, row);
    QFETCH(QString, stored);
    QFETCH(QString, preview);
    QFETCH(bool, beside);
    ScoreCell* cell = m_board->cell(1, row);
    // Text and preview are set straight on the cell, with no game behind them, because only the
    // layout of the two strings is measured.
    cell->setText(stored);
    cell->setPreview(preview);
    const CellTextLayout layout = cell->textAndPreviewLayout();
    const QFontMetrics previewMetrics(layout.previewFont);
    QVERIFY(cell->rect().contains(layout.preview));
    // Lying inside the cell is not enough: the rectangle must also be as wide as the text in its
    // own font, or digits would be cut off.
    QVERIFY(layout.preview.width() >= previewMetrics.horizontalAdvance(preview));
    // An empty text rectangle is how the layout says that the stored number is not drawn.
    QCOMPARE(!layout.text.isEmpty(), beside);
    if (beside) {
        QVERIFY(cell->rect().contains(layout.text));
        QVERIFY(layout.text.width() >= cell->fontMetrics().horizontalAdvance(stored));
        QVERIFY(!layout.text.intersects(layout.preview));
        QVERIFY(layout.previewFont.pixelSize() >= 7);
    } else {
        // With the cell to itself, the preview has no reason to shrink and keeps the cell's font
        // size.
        QCOMPARE(layout.previewFont.pixelSize(), cell->font().pixelSize());
    }
}

void TestBoard::currentColumnAndDoubledCell()
{
    startWithDice(2, QStringLiteral("11123"), QStringLiteral("12121"));
    auto* mark = child<QWidget>("SeatMark");
    QVERIFY(mark->isVisible());
    // The mark is one rectangle, so holding both of these cells means it also covers what lies
    // between them.
    QVERIFY(mark->geometry().contains(m_board->cell(1, RowOnes)->geometry()));
    QVERIFY(mark->geometry().contains(m_board->cell(1, RowGrand)->geometry()));
    QVERIFY(!mark->geometry().intersects(m_board->cell(2, RowOnes)->geometry()));
    QVERIFY(child<QLineEdit>("P1Name")->font().bold());
    QVERIFY(!child<QLineEdit>("P2Name")->font().bold());

    m_board->btnDoubler->click();
    QTest::mouseClick(m_board->cell(1, RowOnes), Qt::LeftButton);
    ScoreCell* ones = m_board->cell(1, RowOnes);
    // Three ones make 3, doubled to 6.
    QCOMPARE(ones->text(), QStringLiteral("6"));
    QVERIFY(ones->isDoubled());
    QCOMPARE(ones->toolTip(), QStringLiteral("ONES\nDoubled score"));
    QVERIFY(!m_board->cell(1, RowTwos)->isDoubled());
    QVERIFY(mark->geometry().contains(m_board->cell(2, RowOnes)->geometry()));
    QVERIFY(child<QLineEdit>("P2Name")->font().bold());
}

void TestBoard::undoThroughTheMenu()
{
    startWithDice(2, QStringLiteral("11123"), QStringLiteral("12121"));
    QCOMPARE(m_board->UndoScore->text(), QStringLiteral("&Undo Score"));
    QCOMPARE(m_board->UndoScore->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!m_board->UndoScore->isEnabled());
    // A full copy taken before the score, to compare with after the undo.
    const GameState before = m_gs;
    QTest::mouseClick(m_board->cell(1, RowOnes), Qt::LeftButton);
    QVERIFY(m_board->UndoScore->isEnabled());
    // Emptied after the scoring click, so that anything found below comes from the undo alone.
    m_log->heard.clear();
    m_board->UndoScore->trigger();
    QVERIFY(!m_board->UndoScore->isEnabled());
    QVERIFY(m_log->heard.isEmpty());
    QCOMPARE(QDir().entryList(QDir::Files), QStringList());
    QCOMPARE(m_gs.cellText, before.cellText);
    QCOMPARE(int(m_gs.currentPlayer), 1);
    QVERIFY(m_board->cell(1, RowOnes)->text().isEmpty());
    // The undo brings back the dice as well as the turn: three ones preview 3 again.
    QCOMPARE(m_board->cell(1, RowOnes)->preview(), QStringLiteral("3"));
    QVERIFY(m_board->cell(1, RowOnes)->isEnabled() && !m_board->cell(2, RowOnes)->isEnabled());
    QCOMPARE(m_board->lblCurrPl->text(), QStringLiteral("ANN"));

    // The next player marking a die ends the offer.
    QTest::mouseClick(m_board->cell(1, RowOnes), Qt::LeftButton);
    m_board->imageClick(1);
    QVERIFY(!m_board->UndoScore->isEnabled());
}

// The keyboard's row is chosen for the current seat: the next seat starts with none, and so
// does the seat an undo gives the turn back to.
void TestBoard::highlightBelongsToTheCurrentSeat()
{
    startWithDice(2, QStringLiteral("66543"), QStringLiteral("12121"));
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    // The key goes to the window, not to a chosen widget, so it takes the route of real typing;
    // that is why the board must be active first.
    QTest::keyClick(m_board->windowHandle(), Qt::Key_Down);
    QCOMPARE(m_board->highlightedRow(), int(RowOnes));
    QTest::mouseClick(m_board->cell(1, RowSixes), Qt::LeftButton);
    QCOMPARE(int(m_gs.currentPlayer), 2);
    QCOMPARE(m_board->highlightedRow(), 0);
    QVERIFY(!m_board->cell(2, RowOnes)->isHighlighted());
    QTest::keyClick(m_board->windowHandle(), Qt::Key_Down);
    QCOMPARE(m_board->highlightedRow(), int(RowOnes));
    QVERIFY(m_board->cell(2, RowOnes)->isHighlighted());

    QTest::mouseClick(m_board->cell(2, RowTwos), Qt::LeftButton);
    m_board->UndoScore->trigger(); // seat 2's turn again, as it was before the score
    QCOMPARE(int(m_gs.currentPlayer), 2);
    // Seat 2 had RowOnes highlighted before it scored; the undo does not bring that choice back.
    QCOMPARE(m_board->highlightedRow(), 0);
}

void TestBoard::gameOverNamesTheWinner_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("secondFace"); // every die of seat 2's rolls; seat 1 rolls ones
    QTest::addColumn<QString>("told");   // %1, %2: the Grand totals of seats 1 and 2
    QTest::newRow("a winner") << 2 << 2 << "BOB wins with %2 points.";
    QTest::newRow("a tie") << 2 << 1 << "A tie: ANN and BOB with %1 points.";
    QTest::newRow("one seat") << 1 << 1 << "ANN scores %1 points.";
}

// Two seats (or one) play to Game Over, each scoring its rows in board order: the winner is
// named over the picture beside "Game Over!", and the name goes when a new game starts.
void TestBoard::gameOverNamesTheWinner()
{
    QFETCH(int, players);
    QFETCH(int, secondFace);
    QFETCH(QString, told);
    // A draw with a high of 6 is taken as a die and every other draw gets 1. The current player is
    // read at each draw, so the faces change with the turn; with secondFace 1 both seats roll
    // alike and tie.
    m_board->setRandomSource([this, secondFace](int high) {
        return high == 6 && m_gs.currentPlayer == 2 ? secondFace : 1;
    });
    testing::ModalDriver driver; // the stat board at each seat's end
    driver.setFallback([](QWidget* w) {
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
    });
    startRunningGame(players);
    const int rows[] = {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K,
                        Row4K,   RowFH,   RowFl,     RowStr,   RowYomba, RowDumper};
    // Each seat needs 15 turns: 12 rows scored once, then the Dumper three times. The limit also
    // ends the loop if the game fails to finish.
    for (int turn = 0; turn < 15 * players && !m_gs.noGameRunning; ++turn) {
        QVERIFY(!m_board->lblWinner->isVisible());
        // Copied before the click, which may move currentPlayer on.
        const int seat = m_gs.currentPlayer;
        for (int row : rows) {
            // The first empty row is taken; the Dumper, last in the list, is clicked even when
            // filled because it can be scored again.
            if (m_board->cell(seat, row)->text().isEmpty() || row == RowDumper) {
                QTest::mouseClick(m_board->cell(seat, row), Qt::LeftButton);
                break;
            }
        }
    }
    QCOMPARE(m_board->btnRollDice->text(), QStringLiteral("Game Over!"));
    QVERIFY(m_board->lblWinner->isVisible());
    // Replaced by name rather than with arg(), which fills the lowest marker present and would put
    // seat 1's total into a text holding only %2.
    QCOMPARE(m_board->lblWinner->text(),
             told.replace(QStringLiteral("%1"), QString::number(m_gs.scores[1][RowGrand]))
                 .replace(QStringLiteral("%2"), QString::number(m_gs.scores[2][RowGrand])));
    QCOMPARE(m_board->lblWinner->geometry().topLeft(), m_board->imPlayer->geometry().topLeft());
    // Wrapped to a width of 167, the whole text must fit the label's height, however many lines
    // the names take.
    QVERIFY(m_board->lblWinner->height() >= m_board->lblWinner->heightForWidth(167));

    m_board->New1Click(); // the game is over: nothing is asked
    QVERIFY(!isGameOver(m_gs));
    QVERIFY(!m_board->lblWinner->isVisible());
}
