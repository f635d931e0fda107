// The board's geometry at its designed size and scaled: controls, labels, dice, pictures, places.

#include "tst_board.h"

namespace {

// The geometry and own font size of every control on the board, as they are now.
struct Shown {
    // In the client's coordinates, because the controls recorded are its direct children.
    QRect rect;
    int pixels; // 0: the client's font
};
// Takes a snapshot of the client's controls. boardScales() takes one before resizing and measures
// every later size against it. The keys are widget pointers, so a snapshot holds only as long as
// the board it was taken from.
QHash<QWidget*, Shown> shownControls(QWidget* client)
{
    QHash<QWidget*, Shown> shown;
    // Widgets nested inside a control are left out, since their place is relative to that control.
    // WA_SetFont tells a control with a font of its own from one that inherits the client's. An
    // inherited font is recorded as 0, because font() would return a size for it too.
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        shown.insert(w,
                     {w->geometry(), w->testAttribute(Qt::WA_SetFont) ? w->font().pixelSize() : 0});
    return shown;
}

// Place and size are rounded separately, so widths agree between columns wherever these start. The
// cell (111, 78, 32, 17) at 0.75 with origin (0, 0) gives 83.25, 58.5, 24 and 12.75, so (83, 59,
// 24, 13).
QRect scaledRect(const QRect& r, double s, QPoint origin)
{
    return QRect(origin.x() + qRound(r.x() * s), origin.y() + qRound(r.y() * s),
                 qRound(r.width() * s), qRound(r.height() * s));
}

// How sharp a picture is: the mean square step between neighbouring pixels' grey levels.
double edgeEnergy(const QImage& picture)
{
    // One byte per pixel, so a step is a plain difference of bytes. A row of 0, 10, 10, 0 has the
    // steps 10, 0 and -10, whose squares sum to 200; divided by four pixels that is 50.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < grey.height(); ++y) {
        // Rows are fetched one by one because QImage pads each scan line to a multiple of four
        // bytes; running on from the row before would read the padding.
        const uchar* line = grey.constScanLine(y);
        for (int x = 1; x < grey.width(); ++x)
            sum += (line[x] - line[x - 1]) * (line[x] - line[x - 1]);
    }
    // Divides by the pixels, not by the steps, of which a row has one fewer. That does not matter
    // when pictures of the same size are compared, as diceDrawnAtTheSizeShown() does. The picture
    // must not be empty.
    return sum / (grey.width() * grey.height());
}

} // namespace

// Qt Test calls this first and then runs geometry() once for each row. The rectangles are in
// designed pixels, relative to the client below the menu bar.
void TestBoard::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect"); // width -1: autosized, only the place counts

    QTest::newRow("title") << "Label1" << QRect(65, 3, 482, 27);
    QTest::newRow("seat 1 Ones") << "P1Ones" << QRect(111, 78, 32, 17);
    QTest::newRow("seat 3 Yomba") << "P3Yomba" << QRect(215, 312, 32, 17);
    QTest::newRow("seat 4 Flush") << "P4Fl" << QRect(267, 273, 32, 17);
    QTest::newRow("seat 6 Grand") << "P6Grand" << QRect(371, 390, 32, 17);
    QTest::newRow("radio 1") << "rbP1" << QRect(120, 24, 14, 14);
    QTest::newRow("radio 6") << "rbP6" << QRect(380, 24, 14, 14);
    QTest::newRow("name 2") << "P2Name" << QRect(156, 39, 46, 17);
    QTest::newRow("average 5") << "P5Avg" << QRect(319, 59, 32, 17);
    QTest::newRow("die 1") << "Image1" << QRect(436, 39, 32, 33);
    QTest::newRow("die 2") << "Image2" << QRect(481, 39, 33, 33);
    QTest::newRow("die 3") << "Image3" << QRect(527, 39, 32, 33);
    QTest::newRow("die 4") << "Image4" << QRect(455, 85, 33, 32);
    QTest::newRow("die 5") << "Image5" << QRect(507, 85, 33, 32);
    QTest::newRow("roll") << "btnRollDice" << QRect(432, 130, 145, 27);
    QTest::newRow("doubler") << "btnDoubler" << QRect(478, 167, 60, 34);
    QTest::newRow("picture") << "imPlayer" << QRect(426, 252, 167, 165);
    QTest::newRow("current player") << "lblCurrPl" << QRect(427, 423, 166, 23);
    QTest::newRow("dumpers") << "txtDumpersLeft" << QRect(64, 425, 79, 16);
    // Width 0 is a real width, unlike -1, so the whole rectangle is compared. At x = 776 the field
    // lies right of the 611 pixel client: it can take the focus without being seen.
    QTest::newRow("focus field") << "Edit1" << QRect(776, 16, 0, 21);
    // The width of these labels depends on the font and the text, so a fixed number would tie the
    // test to one machine's fonts.
    QTest::newRow("label Ones") << "lblOnes" << QRect(67, 80, -1, -1);
    QTest::newRow("label Flush") << "lblFlush" << QRect(69, 273, -1, -1);
    QTest::newRow("label Grand") << "lblGrandTot" << QRect(28, 390, -1, -1);
    QTest::newRow("label name") << "lblPName" << QRect(28, 39, -1, -1);
    QTest::newRow("label average") << "lblPAvg" << QRect(42, 59, -1, -1);
    QTest::newRow("label current") << "lblCP" << QRect(347, 428, -1, -1);
}

void TestBoard::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    auto* w = m_board->findChild<QWidget*>(name);
    QVERIFY(w);
    // findChild() searches at any depth, but a geometry is relative to the parent. Without this
    // check a control nested elsewhere could match the numbers and still stand in another place.
    QCOMPARE(w->parentWidget(), m_board->centralWidget());
    if (rect.width() < 0)
        QCOMPARE(w->pos(), rect.topLeft());
    else
        QCOMPARE(w->geometry(), rect);
}

// The window opens at its designed size and can be resized and maximised.
void TestBoard::windowOpensAtDesignedSize()
{
    // The designed size is that of the client. The menu bar comes on top of it, and its height
    // depends on the style and font, so the window's height is worked out from the bar instead of
    // being written as a number.
    QCOMPARE(m_board->centralWidget()->size(), QSize(611, 459));
    QCOMPARE(m_board->centralWidget()->y(), m_board->menuBar()->height());
    QCOMPARE(m_board->size(), QSize(611, 459 + m_board->menuBar()->height()));
    QCOMPARE(m_board->sizeFactor(), 1.0);
    QCOMPARE(m_board->sizeStep(), 0);
    QVERIFY(m_board->minimumSize().width() < 611 && m_board->minimumSize().height() < 459);
    QVERIFY(m_board->maximumSize().width() > 2 * 611);
    QVERIFY(m_board->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(m_board->windowFlags() & Qt::WindowMinimizeButtonHint);
    // pos() includes the window frame, while size() above does not.
    QCOMPARE(m_board->pos(), QPoint(297, 192));
    QCOMPARE(m_board->windowTitle(), QStringLiteral("Yomba"));
}

void TestBoard::boardScales_data()
{
    QTest::addColumn<QSize>("client");
    // 611 x 459 at 0.75 is 458.25 x 344.25, rounded to 458 x 344. The last two rows have
    // proportions other than the board's: in the wide one the height sets the factor (689 / 459,
    // about 1.5), in the tall one the width does (700 / 611, about 1.15).
    QTest::newRow("smallest") << QSize(458, 344);
    QTest::newRow("designed") << QSize(611, 459);
    QTest::newRow("double") << QSize(1222, 918);
    QTest::newRow("wide window") << QSize(1400, 689);
    QTest::newRow("tall window") << QSize(700, 1000);
}

// Every control keeps its designed geometry and font in proportion, the board centred in the
// window; back at the designed size every one is exactly the design again.
void TestBoard::boardScales()
{
    QFETCH(QSize, client);
    QWidget* central = m_board->centralWidget();
    // Must be taken before the resize, while the board still has its designed size; everything
    // below is compared with it.
    const QHash<QWidget*, Shown> design = shownControls(central);
    m_board->resize(client.width(), client.height() + m_board->menuBar()->height());
    // The resize reaches the central widget through the event loop, so the test waits for it
    // instead of reading the size at once.
    QTRY_COMPARE(central->size(), client);
    // The side with less room decides, and 0.75 is the floor. The smallest client needs that
    // floor: 458 / 611 is about 0.7496, just below it, because the client was rounded down to
    // whole pixels.
    const double s = std::max(0.75, std::min(client.width() / 611.0, client.height() / 459.0));
    QCOMPARE(m_board->sizeFactor(), s);
    const QSize board(qRound(611 * s), qRound(459 * s));
    // For the 1400 x 689 client the board is 917 x 689, so 483 pixels are left over in width and
    // the origin is (241, 0).
    const QPoint origin((client.width() - board.width()) / 2,
                        (client.height() - board.height()) / 2);
    QVERIFY(origin.x() >= 0 && origin.y() >= 0);
    // Halving whole pixels may leave one over, as 483 - 2 * 241 = 1 does; more than that would
    // mean the board is off centre.
    QVERIFY(std::abs(client.width() - board.width() - 2 * origin.x()) <= 1);
    QVERIFY(std::abs(client.height() - board.height() - 2 * origin.y()) <= 1);
    for (auto it = design.begin(); it != design.end(); ++it) {
        const QString name = it.key()->objectName();
        const QRect expected = scaledRect(it->rect, s, origin);
        auto* label = qobject_cast<QLabel*>(it.key());
        // Wrapped and empty labels must match the scaled rectangle exactly and take the other
        // branch. So does a one-line label whose text did not make it wider.
        if (label && !label->wordWrap() && !label->text().isEmpty() &&
            label->geometry() != expected) {
            // A one-line label widens to hold its text at the font size shown, in its row.
            const QRect shown = label->geometry();
            // The label may grow to either side, depending on its alignment, but it must still
            // cover its scaled place and keep its row's top and height.
            QVERIFY2(shown.contains(expected) && shown.top() == expected.top() &&
                         shown.height() == expected.height(),
                     qPrintable(name));
            // The width is exact, not just sufficient: the text plus margin and frame on both
            // sides. A label that grew more than it needs would fail here.
            QCOMPARE(shown.width(), label->fontMetrics().horizontalAdvance(label->text()) +
                                        2 * (label->margin() + label->frameWidth()));
        } else {
            QCOMPARE(it.key()->geometry(), expected);
        }
        // Controls with 0 follow the client's font, which is checked once after the loop. The
        // lower bound of 1 is there because Qt takes no pixel size of 0 or less.
        if (it->pixels > 0)
            QVERIFY2(it.key()->font().pixelSize() == std::max(1, qRound(it->pixels * s)),
                     qPrintable(name));
    }
    // The client's own font is designed at 10 pixels: 20 at double size, and 8 at 0.75, since 7.5
    // rounds up.
    QCOMPARE(central->font().pixelSize(), qRound(10 * s));

    m_board->resize(611, 459 + m_board->menuBar()->height());
    QTRY_COMPARE(central->size(), QSize(611, 459));
    QCOMPARE(m_board->sizeFactor(), 1.0);
    // Exact equality shows that sizes are worked out from the design and not from what was shown
    // last. Scaling back would drift: a radio button's 14 pixels become 11 at 0.75, and 11 / 0.75
    // gives 15.
    for (auto it = design.begin(); it != design.end(); ++it) {
        QCOMPARE(it.key()->geometry(), it->rect);
        QCOMPARE(it.key()->testAttribute(Qt::WA_SetFont) ? it.key()->font().pixelSize() : 0,
                 it->pixels);
    }
}

// The seat's frame, the names and the dumpers' label change during a game; scaled, they stay
// in proportion, and back at the designed size they are the design's.
void TestBoard::changesWhileScaledStayInProportion()
{
    // Step 4 is factor 2. The board is scaled before the game starts, so that every change below
    // happens on a board that is already large and has to be scaled as it is made.
    m_board->setSizeStep(4);
    QCOMPARE(m_board->sizeFactor(), 2.0);
    QTRY_COMPARE(m_board->centralWidget()->size(), QSize(1222, 918));
    startRunningGame(2);
    m_board->session().refresh();
    m_board->setDumpersLeft(true, {CaptionId::DumpersLeft, 3});
    auto* mark = child<QWidget>("SeatMark");
    auto* name = child<QLineEdit>("P1Name");
    // Twice (106, 21, 42, 389), the designed frame of seat 1, which leaves 5 pixels on either side
    // of the cells at x = 111. The next seat stands 52 designed pixels further right, hence 316 =
    // 212 + 2 * 52 after the turn passes.
    QCOMPARE(mark->geometry(), QRect(212, 42, 84, 778));
    QCOMPARE(name->font().pixelSize(), 24);
    // Bold marks the seat whose turn it is; it has to survive the scaled font size, and to go once
    // the other seat plays.
    QVERIFY(name->font().bold());
    QCOMPARE(m_board->txtDumpersLeft->height(), 32);
    QVERIFY(m_board->txtDumpersLeft->width() >= m_board->txtDumpersLeft->sizeHint().width());
    // Scoring a cell ends seat 1's turn, which moves the frame and the bold name to seat 2 while
    // the board is at double size.
    clickThroughWindow(m_board->cell(1, RowOnes));
    QCOMPARE(int(m_gs.currentPlayer), 2);
    QCOMPARE(mark->geometry(), QRect(316, 42, 84, 778));
    QVERIFY(!name->font().bold());

    m_board->setSizeStep(0);
    QTRY_COMPARE(m_board->centralWidget()->size(), QSize(611, 459));
    // The frame moved at double size, yet it lands on seat 2's designed place and not on seat 1's.
    // So the scaling keeps a changed geometry in designed pixels, not just the one the board was
    // built with.
    QCOMPARE(mark->geometry(), QRect(158, 21, 42, 389));
    QCOMPARE(name->font().pixelSize(), 12);
    QCOMPARE(m_board->txtDumpersLeft->height(), 16);
    // The height stays at the design's 16, but the width grows beyond 79 when the text needs more
    // in the font in use.
    QCOMPARE(m_board->txtDumpersLeft->width(),
             std::max(79, m_board->txtDumpersLeft->sizeHint().width()));
}

// Ctrl++ (Ctrl+= and the keypad's plus too), Ctrl+- and Ctrl+0 pressed wherever the focus
// is, as the window system sends them; the sizes stop at the smallest and at what the screen
// holds.
void TestBoard::sizeKeysWhereverTheFocus()
{
    const struct {
        const char* name;
        const char* caption;
    } commands[] = {{"ZoomIn", "&Larger Board"},
                    {"ZoomOut", "S&maller Board"},
                    {"ZoomReset", "D&esigned Size"}};
    for (const auto& command : commands) {
        auto* action = child<QAction>(command.name);
        QVERIFY(action && m_board->Options->actions().contains(action));
        QCOMPARE(action->text(), QLatin1String(command.caption));
    }
    // The size commands belong to the Options menu and add no title of their own to the bar.
    QCOMPARE(m_board->menuBar()->actions().size(), 5);

    startRunningGame(2);
    m_board->activateWindow();
    // Shortcuts work in the active window, so no key may be sent before this has succeeded.
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    // Must listen before the first key press, as the whole sequence of steps is compared at the
    // end.
    QSignalSpy steps(m_board, &TForm1::sizeStepChanged);
    const QRect area = m_board->screen()->availableGeometry();
    // Presses one key with the focus on the given control, then waits until the client has the
    // size of the factor now in force. The frame must lie inside the screen after each press, so a
    // step that outgrew the screen, or a window left partly outside it, fails at the press that
    // caused it.
    auto press = [&](QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, key, modifiers);
        const QSize board(qRound(611 * m_board->sizeFactor()), qRound(459 * m_board->sizeFactor()));
        QTRY_COMPARE(m_board->centralWidget()->size(), board);
        QVERIFY(area.contains(m_board->frameGeometry()));
    };
    QWidget* keys = child<QWidget>("Edit1");
    ScoreCell* cell = m_board->cell(1, RowSixes);
    press(cell, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(m_board->sizeFactor(), 0.875);
    press(keys, Qt::Key_Minus, Qt::ControlModifier);
    press(keys, Qt::Key_Minus, Qt::ControlModifier); // the smallest already
    QCOMPARE(m_board->sizeFactor(), 0.75);
    // Ctrl+= has to act as Ctrl++ does, since on many keyboards the plus needs Shift. This goes
    // from step -2 to -1, and the next press, with the focus on the roll button, to 0.
    press(keys, Qt::Key_Equal, Qt::ControlModifier);
    press(m_board->btnRollDice, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(m_board->centralWidget()->size(), QSize(611, 459));
    QCOMPARE(m_board->cell(1, RowOnes)->geometry(), QRect(111, 78, 32, 17));
    press(keys, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(m_board->sizeFactor(), 1.25);
    // From step 1 three presses reach step 4 and the other five change nothing. The next factor,
    // 2.5, would need a client about 1528 pixels wide.
    for (int i = 0; i < 8; ++i)
        press(keys, Qt::Key_Plus, Qt::ControlModifier);
    // 1280 x 1024 holds the double board and no larger one.
    QCOMPARE(m_board->sizeStep(), 4);
    QCOMPARE(m_board->sizeFactor(), 2.0);
    press(cell, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_board->sizeStep(), 0);
    QCOMPARE(m_board->centralWidget()->size(), QSize(611, 459));

    QList<int> told;
    for (const QList<QVariant>& step : std::as_const(steps))
        told << step.first().toInt();
    // Only real changes are signalled. The third Ctrl+- and the five presses beyond step 4 leave
    // no entry, so fourteen key presses give nine values.
    QCOMPARE(told, (QList<int>{-1, -2, -1, 0, 1, 2, 3, 4, 0}));
    QCOMPARE(m_gs.scores[1][RowSixes], 0); // no key scored or marked anything
    QVERIFY(m_board->cell(1, RowSixes)->text().isEmpty());
}

// Maximised, the board takes the largest size the window holds; Ctrl+0 restores the window at
// the designed size.
void TestBoard::maximisedBoardFillsTheScreen()
{
    m_board->showMaximized();
    QTRY_VERIFY(m_board->isMaximized());
    QWidget* central = m_board->centralWidget();
    // The window may report itself maximised before its contents have been laid out. The designed
    // client is 611 wide, so this cannot hold until the new size has arrived.
    QTRY_VERIFY(central->width() > 1000);
    const double s = std::min(central->width() / 611.0, central->height() / 459.0);
    // The factor follows the window freely and need not be one of the steps; sizeStep() then gives
    // the step at or below it.
    QCOMPARE(m_board->sizeFactor(), s);
    QCOMPARE(m_board->sizeStep(), 4); // 2 <= s < 2.5 on 1280 x 1024
    const QPoint origin((central->width() - qRound(611 * s)) / 2,
                        (central->height() - qRound(459 * s)) / 2);
    // The bottom cell of the last seat lies far from the origin, so a small error in the factor or
    // in the centring shows here most clearly.
    QCOMPARE(m_board->cell(6, RowGrand)->geometry(),
             scaledRect(QRect(371, 390, 32, 17), s, origin));
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    QTest::keyClick(child<QWidget>("Edit1"), Qt::Key_0, Qt::ControlModifier);
    // Leaving the maximised state and taking the designed size both go through the window system,
    // so each is waited for.
    QTRY_VERIFY(!m_board->isMaximized());
    QTRY_COMPARE(central->size(), QSize(611, 459));
    QCOMPARE(m_board->cell(6, RowGrand)->geometry(), QRect(371, 390, 32, 17));
}

// Shows the board at factor in a client of width × height (the board's own size when empty),
// whether or not the screen would hold it.
static void showBoardAt(TForm1* board, double factor, QSize client = {})
{
    QWidget* central = board->centralWidget();
    // Goes to the scaling object directly, because setSizeStep() stops at what the screen holds.
    // The function returns nothing, as the test macros leave it with a bare return when a check
    // fails.
    auto* scale = central->findChild<BoardScale*>();
    QVERIFY(scale);
    // A default QSize is -1 x -1 and counts as empty, so a caller giving a factor alone gets the
    // client that fits it.
    if (client.isEmpty())
        client = scale->scaledSize(factor);
    board->resize(client.width(), client.height() + board->menuBar()->height());
    QTRY_COMPARE(central->size(), client);
    // The client has whole pixels, so its own ratio can miss the factor: 0.875 gives 535 x 402,
    // whose smaller ratio is about 0.8756. Setting the factor after the resize makes it exact.
    // With factor 0 the one derived from the window stays.
    if (factor > 0)
        scale->setFactor(factor);
}

// The one-line texts of the board whose text is wider than the room their label gives it.
static QStringList cutLabels(QWidget* client)
{
    QStringList cut;
    for (QLabel* label : client->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // A wrapped label can break its text over several lines, so the width of the whole text
        // says nothing about it.
        if (label->wordWrap() || label->text().isEmpty())
            continue;
        // contentsRect() already leaves out the frame but not the label's margin, which is taken
        // off on both sides. Text exactly as wide as the room still fits.
        const int room = label->contentsRect().width() - 2 * label->margin();
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > room)
            cut << QStringLiteral("%1 \"%2\" %3 > %4")
                       .arg(label->objectName(), label->text())
                       .arg(needed)
                       .arg(room);
    }
    return cut;
}

void TestBoard::labelsReadWholeAtEverySize_data()
{
    QTest::addColumn<double>("factor"); // 0: the factor the client gives
    QTest::addColumn<QSize>("client");  // empty: the board's own size
    // Factors above 2 make a board larger than a 1280 x 1024 screen: 4.0 needs a client of 2444 x
    // 1836.
    for (double factor : {0.75, 0.875, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0})
        QTest::addRow("step %g", factor) << factor << QSize();
    // Windows whose factors fall between the steps. Here 500 / 611 is about 0.82 and 420 / 459
    // about 0.92, so the width decides.
    QTest::newRow("window 500 x 420") << 0.0 << QSize(500, 420);
    QTest::newRow("window 690 x 560") << 0.0 << QSize(690, 560);
    QTest::newRow("window 1013 x 777") << 0.0 << QSize(1013, 777);
    QTest::newRow("window 1500 x 1180") << 0.0 << QSize(1500, 1180);
}

// Every row and column label, the current player's, the dumpers' and the title read whole at
// every size step and in a window of any size.
void TestBoard::labelsReadWholeAtEverySize()
{
    QFETCH(double, factor);
    QFETCH(QSize, client);
    startRunningGame(2);
    m_board->setDumpersLeft(true, {CaptionId::DumpersLeft, 3});
    m_board->lblCurrPl->setText(QStringLiteral("Current Player:"));
    // A shorter text for now: this label gets its full text only after the scaling, while
    // lblCurrPl has its own before it. Both orders must leave room for the text.
    m_board->lblCP->setText(QStringLiteral("Current"));
    showBoardAt(m_board, factor, client);
    m_board->lblCP->setText(QStringLiteral("Current Player:"));
    QCoreApplication::processEvents();
    const QStringList cut = cutLabels(m_board->centralWidget());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    // The text changes and changes back at the size now shown, so the label has to be measured
    // anew each time the text is set, not just when the board is resized.
    m_board->setDumpersLeft(true, {CaptionId::DumpersLeft, 1});
    m_board->setDumpersLeft(true, {CaptionId::DumpersLeft, 3});
    QVERIFY2(cutLabels(m_board->centralWidget()).isEmpty(), "set again at this size");
}

void TestBoard::rowLabelsClearTheSeatFrame_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es", "nl", "it"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// In every language each row label and column label ends before the current seat's frame, or
// no further right than the designed caption ends, and reads whole, at the smallest, the
// designed and the double size.
void TestBoard::rowLabelsClearTheSeatFrame()
{
    QFETCH(QString, language);
    QStringList labels{QStringLiteral("lblPName"), QStringLiteral("lblPAvg")};
    for (const char* name :
         {"lblOnes", "lblTwos", "lblThrees", "lblFours", "lblFives", "lblSixes", "lblUpper",
          "lbl3ofaKind", "lbl4ofaKind", "lblDFullHouse", "lblFlush", "lblStraight", "lblYomba",
          "lblDumper", "lblLower", "lblBonus", "lblGrandTot"})
        labels << QString::fromLatin1(name);
    // Where each designed caption ends (exclusive), in English at the designed size.
    QHash<QString, int> designedEnd;
    // Must be read before the board is deleted below. QRect::right() is the last pixel inside, so
    // one is added to get the exclusive end.
    for (const QString& name : std::as_const(labels))
        designedEnd[name] = m_board->findChild<QLabel*>(name)->geometry().right() + 1;

    QTranslator catalogue;
    // English is the language of the source texts and needs no catalogue. For the others the
    // translator has to be installed before the board is built, since its captions are made then.
    if (language != QLatin1String("en")) {
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/yomba_") + language));
        QCoreApplication::installTranslator(&catalogue);
    }
    // Built anew, in this language.
    delete m_board;
    // Deleting the board invalidates the pointers to the old windows, so all four are made again
    // on the new board and handed to it before it is shown. The game state m_gs is kept.
    m_board = new TForm1(m_gs);
    m_form2 = new TForm2(m_board);
    m_about = new TAboutBox(m_board);
    m_form3 = new TForm3(m_board);
    m_form4 = new TForm4(m_board);
    m_board->setWindows(m_form2, m_about, m_form3, m_form4);
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board));
    // With a single player seat 1 is the current one. Its frame is the leftmost, which leaves the
    // row labels the least room.
    startRunningGame(1);
    m_board->session().refresh();
    auto* mark = child<QWidget>("SeatMark");
    QVERIFY(mark->isVisible());
    // Gathered over all labels and sizes, so that one run names every label that is too long in
    // this language.
    QStringList faults;
    for (double factor : {0.75, 1.0, 2.0}) {
        showBoardAt(m_board, factor);
        faults << cutLabels(m_board->centralWidget());
        for (const QString& name : std::as_const(labels)) {
            auto* label = m_board->findChild<QLabel*>(name);
            QVERIFY(label);
            // The label may reach the further of two limits. The frame starts at 106 designed
            // pixels, 212 at double size; a caption designed to end at 112 would be allowed 224
            // there.
            const int limit = std::max(mark->x(), qRound(designedEnd[name] * factor));
            // A label may also grow to the left, so one pushed out over the client's left edge
            // counts as a fault too.
            if (label->geometry().right() + 1 > limit || label->x() < 0)
                faults << QStringLiteral("%1 \"%2\" ends at %3 beyond %4 (%5)")
                              .arg(name, label->text())
                              .arg(label->geometry().right() + 1)
                              .arg(limit)
                              .arg(factor);
        }
    }
    // Comes before the last check, because a failing QVERIFY2 returns at once and would skip it.
    QCoreApplication::removeTranslator(&catalogue);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestBoard::diceDrawnAtTheSizeShown_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("designed") << 0;
    QTest::newRow("double") << 4;
}

// A die's face is drawn at the pixels it is shown at: at the designed size it looks as the
// stored face does, larger it is sharper than the stored face stretched.
void TestBoard::diceDrawnAtTheSizeShown()
{
    QFETCH(int, step);
    m_board->setSizeStep(step);
    auto* image = child<PictureBox>("Image2");
    m_board->showDie(2, 1, 1);
    m_board->setDieVisible(2, true);
    // The grab is in device pixels. Converting to RGB32 puts it in a plain form for reading
    // colours.
    const QImage drawn = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image->devicePixelRatioF();
    QCOMPARE(drawn.size(), (QSizeF(image->size()) * ratio).toSize());
    // The stored face brought to the same number of pixels, so both pictures can be compared point
    // by point.
    const QImage stretched = resourceImage("die1g").scaled(drawn.size(), Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = stretched.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
        }
    }
    // Now the mean difference per colour channel, on the scale of 0 to 255: three channels for
    // each pixel.
    difference /= 3.0 * drawn.width() * drawn.height();
    QVERIFY2(difference < 6, qPrintable(QString::number(difference)));
    // Die 2 is 33 pixels wide by design, so 66 at double size on a screen with a device pixel
    // ratio of 1. The sharpness is compared only above 72, as with 132 pixels at a ratio of 2.
    if (drawn.width() > 72)
        QVERIFY2(
            edgeEnergy(drawn) > 1.2 * edgeEnergy(stretched),
            qPrintable(QStringLiteral("%1 %2").arg(edgeEnergy(drawn)).arg(edgeEnergy(stretched))));
}

// A larger board decodes the player's picture larger, up to what its box shows.
void TestBoard::pictureDecodedForTheLargestBox()
{
    QImage big(1000, 1000, QImage::Format_RGB32);
    big.fill(Qt::darkCyan);
    QVERIFY(big.save(QStringLiteral("ANN.jpg"), "JPG"));
    m_board->showPlayerPicture("ANN");
    // The picture is loaded in the background; its name is reported once it is shown.
    QTRY_COMPARE(m_board->shownPicture(), QStringLiteral("ANN"));
    const qreal ratio = m_board->devicePixelRatioF();
    // Compares in device pixels and reads the box at each call, so the same check serves before
    // and after the board grows.
    auto covers = [&](const QSize& picture) {
        const QSize box = (QSizeF(m_board->imPlayer->size()) * ratio).toSize();
        return picture.width() >= box.width() && picture.height() >= box.height();
    };
    const int designed = m_board->imPlayer->pixmap().width();
    QVERIFY(covers(m_board->imPlayer->pixmap().size()));
    QVERIFY(designed < 1000); // decoded smaller than the file
    m_board->setSizeStep(4);
    // The larger picture arrives some time after the resize. Until then the old one is still
    // there, so the test waits for the width to change.
    QTRY_VERIFY(m_board->imPlayer->pixmap().width() > designed);
    QVERIFY(covers(m_board->imPlayer->pixmap().size()));
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));
}

void TestBoard::nameCellsFitTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // Names are cut to six characters whatever their width: ten wide letters and eight narrow ones
    // both keep six, and a shorter name stays whole.
    QTest::newRow("wide") << "WWWWWWWWWW"
                          << "WWWWWW";
    QTest::newRow("narrow") << "iiiiiiii"
                            << "iiiiii";
    QTest::newRow("short") << "Al"
                           << "Al";
}

void TestBoard::nameCellsFitTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    m_board->seatChosenPlayers(SeatChoice{name.toStdString()});
    auto* cell = child<QLineEdit>("P1Name");
    QCOMPARE(cell->text(), shown);
    // Six wide letters must fit as well, so the cell's font may be smaller than the designed 12
    // pixels; a short name keeps the 12.
    QVERIFY(QFontMetrics(cell->font()).horizontalAdvance(shown) <= cell->contentsRect().width());
    // The design's size where it fits.
    if (shown.size() <= 2)
        QCOMPARE(cell->font().pixelSize(), 12);
}

void TestBoard::playerPictureKeepsItsAspect()
{
    QImage wide(300, 200, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(QStringLiteral("ANN.jpg"), "JPG"));
    m_board->showPlayerPicture("ANN");
    QTRY_COMPARE(m_board->shownPicture(), QStringLiteral("ANN")); // decoded off the board's thread
    const QImage drawn = m_board->imPlayer->grab().toImage();
    const QSize box = m_board->imPlayer->size(); // 167 x 165: the picture 167 x 111, centred
    // Takes a point in the box's own pixels and maps it to the grab, which is larger on a scaled
    // screen. The limits are loose because JPEG does not keep colours exactly.
    auto isRed = [&](int x, int y) {
        const QColor c =
            drawn.pixelColor(x * drawn.width() / box.width(), y * drawn.height() / box.height());
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    QVERIFY(isRed(box.width() / 2, box.height() / 2));
    // The picture must reach both sides of the box. Its height is 167 * 200 / 300, about 111,
    // which leaves bands of some 27 pixels above and below, and the last two points lie in these.
    QVERIFY(isRed(2, box.height() / 2));
    QVERIFY(isRed(box.width() - 3, box.height() / 2));
    QVERIFY(!isRed(box.width() / 2, 10));
    QVERIFY(!isRed(box.width() / 2, box.height() - 10));
}

void TestBoard::placeInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");
    const QRect desk(0, 0, 1280, 1024);
    QTest::newRow("fits: stays") << QRect(297, 192, 611, 480) << desk << QPoint(297, 192);
    // Moved by no more than is needed: 1280 - 611 = 669. In the next row 1024 - 300 = 724.
    QTest::newRow("off the right") << QRect(900, 100, 611, 480) << desk << QPoint(669, 100);
    QTest::newRow("off the bottom") << QRect(100, 900, 400, 300) << desk << QPoint(100, 724);
    QTest::newRow("above and left") << QRect(-50, -20, 400, 300) << desk << QPoint(0, 0);
    // The area starts at (1280, 30), as on a second screen. The frame moves right to 1280, and up
    // to 30 + 482 - 480 = 32.
    QTest::newRow("area with an offset")
        << QRect(297, 192, 611, 480) << QRect(1280, 30, 640, 482) << QPoint(1280, 32);
    // When the frame cannot fit, the area's top left corner wins, so the start of the window stays
    // in view.
    QTest::newRow("larger than the area")
        << QRect(297, 192, 1222, 960) << QRect(0, 0, 640, 512) << QPoint(0, 0);
}

void TestBoard::placeInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    // Qualified because inside this class the bare name means the test itself.
    QCOMPARE(yomba::placeInside(frame, area), place);
}

// Also run on a 1280 x 1024 screen at a doubled scale (640 x 512), where the designed places
// lie partly outside it.
void TestBoard::windowsStayOnScreen()
{
    struct Window {
        QWidget* widget;
        QPoint designed;
    };
    // The about box has a null point: it has no designed place, and the loop checks only that it
    // is on the screen.
    const Window windows[] = {{m_board, {297, 192}},
                              {m_form2, {440, 60}},
                              {m_form3, {598, 101}},
                              {m_form4, {745, 60}},
                              {m_about, {}}};
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Window& w : windows) {
        // The stat board, with no player, says there are no games to show.
        if (w.widget == m_form4)
            whenModal<QMessageBox>(m_board, [](QMessageBox* box) { box->accept(); });
        // The answer to the message box is arranged before this line, as show() may not return
        // until the box is closed.
        w.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.widget));
        QCoreApplication::processEvents();
        const QRect frame = w.widget->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(w.widget->windowTitle()));
        // The designed place with the frame as it really is. Where that does not fit, as on the
        // 640 x 512 screen, the window must have been moved and only the screen check applies.
        const QRect designed(w.designed, frame.size());
        if (!w.designed.isNull() && area.contains(designed))
            QCOMPARE(frame.topLeft(), w.designed);
        // The board stays up as the main window while the others are shown and hidden in turn.
        if (w.widget != m_board)
            w.widget->hide();
    }
}

void TestBoard::statBoardIsAFixedDialog()
{
    const Qt::WindowFlags flags = m_form4->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the user from resizing it.
    QCOMPARE(m_form4->minimumSize(), QSize(454, 390));
    QCOMPARE(m_form4->maximumSize(), QSize(454, 390));
}
