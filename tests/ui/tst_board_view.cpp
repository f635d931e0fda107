// What the board shows: its controls, cells, menus, names, dice and random source.

#include "tst_board.h"

// The board before any game: all seats are visible and empty, while what belongs to a turn is
// hidden.
void TestBoard::initialState()
{
    for (int seat = 1; seat <= kSeats; ++seat) {
        const QString p = QStringLiteral("P%1").arg(seat);
        for (int row = 1; row <= kRows; ++row) {
            ScoreCell* c = m_board->cell(seat, row);
            // Read-only keeps the player from typing a score, while the cell stays enabled so that
            // it can be clicked to score.
            QVERIFY(c->isVisible() && c->isEnabled() && c->isReadOnly());
            QVERIFY(c->text().isEmpty());
        }
        for (const char* suffix : {"Name", "Avg"}) {
            auto* e = m_board->findChild<QLineEdit*>(p + QLatin1String(suffix));
            QVERIFY(e && e->isVisible() && e->isEnabled() && e->isReadOnly());
        }
        // The radio buttons only show whose turn it is. They are disabled, so a click cannot
        // change the seat.
        auto* radio = m_board->findChild<QRadioButton*>(QStringLiteral("rbP%1").arg(seat));
        QVERIFY(radio && radio->isVisible() && !radio->isEnabled() && !radio->isChecked());
    }
    for (int die = 1; die <= kDice; ++die) {
        auto* image = m_board->findChild<QLabel*>(QStringLiteral("Image%1").arg(die));
        QVERIFY(image && !image->isVisible() && image->isEnabled());
    }
    // Hidden but already enabled, so showing the button is enough to make it usable.
    QVERIFY(!m_board->btnRollDice->isVisible() && m_board->btnRollDice->isEnabled());
    QVERIFY(!m_board->btnDoubler->isVisible() && m_board->btnDoubler->isEnabled());
    QCOMPARE(m_board->btnRollDice->text(), QStringLiteral("Roll Dice"));
    QCOMPARE(m_board->btnDoubler->text(), QStringLiteral("DOUBLE"));
    QVERIFY(!m_board->lblCP->isVisible());
    QVERIFY(!m_board->lblCurrPl->isVisible());
    QCOMPARE(m_board->lblCurrPl->text(), QStringLiteral("Current Player:"));
    QCOMPARE(m_board->lblCP->text(), QStringLiteral("Current Player:"));
    QVERIFY(m_board->imPlayer->isVisible());
    // The box is visible while empty, so a missing picture shows as a free area and not as a gap
    // in the layout.
    QVERIFY(m_board->imPlayer->pixmap().isNull());
    QVERIFY(m_board->txtDumpersLeft->isVisible());
    QCOMPARE(m_board->txtDumpersLeft->text(), QStringLiteral("Dumpers Left"));
    QCOMPARE(child<QLabel>("Label1")->text(),
             QStringLiteral("Yomba, A Dice Game of Skill and Luck"));
    QCOMPARE(child<QLabel>("lblUpper")->text(), QStringLiteral("Upper Total"));
    QVERIFY(!m_board->keyPreview());
    QVERIFY(m_board->shownPicture().isEmpty());
    QCOMPARE(m_board->palette().color(QPalette::Window), QColor(0, 255, 255));
    QVERIFY(m_board->autoFillBackground());
    QCOMPARE(m_board->colorDialog()->currentColor(), QColor(Qt::black));
    // With this option the dialog is built from Qt widgets, so it looks and behaves alike on all
    // platforms and can be reached through the widget tree.
    QVERIFY(m_board->colorDialog()->testOption(QColorDialog::DontUseNativeDialog));
}

void TestBoard::cellNamesAndTooltips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");
    // The total and bonus rows are worked out by the game and cannot be chosen, so they share one
    // refusal. The rows from the fourth on are places to score and carry their own names.
    QTest::newRow("upper total") << "P1Upper"
                                 << "You CAN'T go here";
    QTest::newRow("lower total") << "P2Lower"
                                 << "You CAN'T go here";
    QTest::newRow("bonus") << "P5Bonus"
                           << "You CAN'T go here";
    QTest::newRow("grand total") << "P6Grand"
                                 << "You CAN'T go here";
    QTest::newRow("yomba") << "P4Yomba"
                           << "YOMBA";
    QTest::newRow("ones") << "P1Ones"
                          << "ONES";
    QTest::newRow("threes") << "P3Threes"
                            << "THREES";
    QTest::newRow("three of a kind") << "P23K"
                                     << "Three of a Kind";
    QTest::newRow("straight") << "P6Str"
                              << "Straight";
    QTest::newRow("dumper") << "P3Dumper"
                            << "Dumper";
}

void TestBoard::cellNamesAndTooltips()
{
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    // Looks the cell up by type and name. The name is the seat followed by the row's suffix, so
    // P23K is seat 2 with the suffix 3K.
    auto* c = m_board->findChild<ScoreCell*>(name);
    QVERIFY(c);
    QCOMPARE(c->toolTip(), tooltip);
    QCOMPARE(c->alignment(), Qt::AlignCenter);
    QCOMPARE(c->font().pixelSize(), 12);
    QVERIFY(c->hasFrame());
}

void TestBoard::menus()
{
    QMenuBar* bar = m_board->menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
    const QList<QAction*> top = bar->actions();
    QCOMPARE(top.size(), 5);
    const char* const menuNames[] = {"Game1", "Players1", "Sounds1", "Options"};
    const char* const menuTitles[] = {"&Game", "&Players", "&Sounds", "&Options"};
    // The first four entries open menus. The object name sits on the QMenu and the caption on its
    // action in the bar, so the two are read from different objects. The fifth entry is a plain
    // action.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(top[i]->menu());
        QCOMPARE(top[i]->menu()->objectName(), QLatin1String(menuNames[i]));
        QCOMPARE(top[i]->text(), QLatin1String(menuTitles[i]));
    }
    QCOMPARE(top[4]->objectName(), QStringLiteral("About"));
    QCOMPARE(top[4]->text(), QStringLiteral("&About"));
    QVERIFY(!top[4]->menu());

    struct Item {
        const char* menu;
        const char* name;
        const char* caption;
    };
    const Item items[] = {
        {"Game1", "New1", "&New"},
        {"Game1", "Exit1", "E&xit"},
        {"Players1", "AddaPlayer1", "&Add to PlayerFile"},
        {"Players1", "PickforPlay1", "&Pick for Play"},
        {"Sounds1", "SoundOn", "O&n"},
        {"Sounds1", "SoundOff", "O&ff"},
        {"Options", "SColor", "Set &Colors"},
        {"Options", "RColor", "&Restore Colors"},
        {"Options", "DisplayStatBoard", "&Display Stat Board"},
    };
    for (const Item& item : items) {
        auto* menu = child<QMenu>(item.menu);
        QVERIFY(menu);
        QAction* action = nullptr;
        // Searches the actions of this menu alone; a search through the whole board would also
        // find an item that had ended up in the wrong menu.
        for (QAction* a : menu->actions()) {
            if (a->objectName() == QLatin1String(item.name))
                action = a;
        }
        QVERIFY2(action, item.name);
        QCOMPARE(action->text(), QLatin1String(item.caption));
    }
    QVERIFY(m_board->SoundOn->isCheckable() && m_board->SoundOn->isChecked());
    QVERIFY(m_board->SoundOff->isCheckable() && !m_board->SoundOff->isChecked());
}

void TestBoard::soundSwitch()
{
    // trigger() acts as choosing the item in the menu does, including the change of its check
    // mark. On and Off must move together, with exactly one of them checked.
    m_board->SoundOff->trigger();
    QVERIFY(!m_board->SoundOn->isChecked());
    QVERIFY(m_board->SoundOff->isChecked());
    m_board->play(Sound::Yes);
    QVERIFY(m_log->heard.isEmpty());

    // Choosing the checked item again keeps it checked.
    m_board->SoundOff->trigger();
    // A checkable action on its own would be unchecked by a second trigger; here the pair has to
    // keep one of its items checked.
    QVERIFY(m_board->SoundOff->isChecked());

    m_board->SoundOn->trigger();
    QVERIFY(m_board->SoundOn->isChecked());
    QVERIFY(!m_board->SoundOff->isChecked());
    m_board->SoundOn->trigger();
    QVERIFY(m_board->SoundOn->isChecked());
    m_board->play(Sound::RollDice);
    // One entry in all: the sound asked for while the switch was off was dropped, not kept and
    // played later.
    QCOMPARE(m_log->heard, (QList<Heard>{{QStringLiteral("Rolldice.wav"), 1}}));
}

void TestBoard::viewSeatsAndCells()
{
    // Texts for the view are Latin-1 bytes, so the single byte E9 has to appear as U+00E9. Read as
    // UTF-8 it would not be a valid character.
    m_board->setCellText(2, RowGrand, "123\xe9");
    QCOMPARE(m_board->cell(2, RowGrand)->text(), QStringLiteral("123\u00e9"));
    QCOMPARE(m_board->findChild<ScoreCell*>(QStringLiteral("P2Grand"))->text(),
             QStringLiteral("123\u00e9"));

    m_board->setCategoryCellsEnabled(4, false);
    for (int row = 1; row <= kRows; ++row) {
        // Only the rows that can be scored are disabled; the totals of seat 4 stay enabled, and
        // seat 3 shows that a neighbour is left alone.
        QCOMPARE(m_board->cell(4, row)->isEnabled(), !isCategory(row));
        QVERIFY(m_board->cell(3, row)->isEnabled());
    }
    m_board->setCategoryCellsEnabled(4, true);
    for (int row = 1; row <= kRows; ++row)
        QVERIFY(m_board->cell(4, row)->isEnabled());

    m_board->setSeatVisible(3, false);
    // All seats are checked, not just the hidden one, so a call that hid a neighbour's controls
    // would be noticed.
    for (int seat = 1; seat <= kSeats; ++seat) {
        const bool shown = seat != 3;
        for (const QString& name :
             {QStringLiteral("rbP%1"), QStringLiteral("P%1Name"), QStringLiteral("P%1Avg")})
            QCOMPARE(m_board->findChild<QWidget*>(name.arg(seat))->isVisible(), shown);
        for (int row = 1; row <= kRows; ++row)
            QCOMPARE(m_board->cell(seat, row)->isVisible(), shown);
    }
    m_board->setSeatVisible(3, true);
    QVERIFY(m_board->cell(3, RowGrand)->isVisible());
    QVERIFY(child<QWidget>("rbP3")->isVisible());

    // The leading space has to survive, as the average is padded by whoever sets it.
    m_board->setAverageText(5, " 245");
    QCOMPARE(child<QLineEdit>("P5Avg")->text(), QStringLiteral(" 245"));
}

void TestBoard::viewDice_data()
{
    QTest::addColumn<int>("die");
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("picture");
    // Colour 1 goes with the pictures ending in g and colour 2 with those ending in p; the digit
    // in the picture's name is the face.
    QTest::newRow("die 1 green one") << 1 << 1 << 1 << "die1g";
    QTest::newRow("die 3 pink six") << 3 << 6 << 2 << "die6p";
    QTest::newRow("die 5 green four") << 5 << 4 << 1 << "die4g";
}

void TestBoard::viewDice()
{
    QFETCH(int, die);
    QFETCH(int, face);
    QFETCH(int, colour);
    QFETCH(QString, picture);
    auto* image = m_board->findChild<PictureBox*>(QStringLiteral("Image%1").arg(die));
    m_board->showDie(die, face, colour);
    QVERIFY(!image->isVisible()); // showing the face does not show the die
    const QImage expected = resourceImage(picture.toLatin1().constData());
    // Two null images compare equal, so without this check a missing resource could pass the
    // comparison below.
    QVERIFY(!expected.isNull());
    QCOMPARE(shownImage(image), expected);
    // The box stretches its picture to its own size, whatever size the picture has.
    QVERIFY(image->hasScaledContents());

    m_board->setDieVisible(die, true);
    QVERIFY(image->isVisible());
    m_board->setDieVisible(die, false);
    QVERIFY(!image->isVisible());
}

// What a player sees of the board's controls at moments of a two-seat game, played as he plays
// it: each row an object name with its text, whether it is shown and enabled, and whether it is
// checked (-1: no check mark to see).
void TestBoard::whatAPlayerSees_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("checked");
    // Adds one row, named by control and moment. Most controls have no check mark, so -1 is the
    // default and only the radio buttons pass a value.
    const auto row = [](const char* moment, const char* name, const QString& text, bool visible,
                        bool enabled, int checked = -1) {
        QTest::addRow("%s, %s", name, moment)
            << QString::fromLatin1(moment) << QString::fromLatin1(name) << text << visible
            << enabled << checked;
    };
    const QString none;
    row("first roll", "btnRollDice", QStringLiteral("Roll Dice - 2 turns left"), true, true);
    row("first roll", "btnDoubler", QStringLiteral("Double"), true, true);
    row("first roll", "txtDumpersLeft", QStringLiteral("3 dumpers left"), true, true);
    row("first roll", "lblCurrPl", QStringLiteral("ANN"), true, true);
    // The radio buttons have no caption. The one of the seat in turn is checked, and all are
    // disabled. Seat 3 has no player, so its controls are hidden though its name field stays
    // enabled.
    row("first roll", "rbP1", none, true, false, 1);
    row("first roll", "rbP2", none, true, false, 0);
    row("first roll", "rbP3", none, false, false, 0);
    row("first roll", "P2Name", QStringLiteral("BOB"), true, true);
    row("first roll", "P3Name", none, false, true);
    row("first roll", "New1", QStringLiteral("&New"), true, true);
    row("first roll", "Players1", QStringLiteral("&Players"), true, true);
    // A roll shuts Pick for Play until the game is over.
    row("first roll", "PickforPlay1", QStringLiteral("&Pick for Play"), true, false);
    row("first roll", "Exit1", QStringLiteral("E&xit"), true, true);
    row("third roll", "btnRollDice", QStringLiteral("<-- Board"), true, false);
    row("doubler armed", "btnDoubler", QStringLiteral("Pending"), true, true);
    row("second seat", "lblCurrPl", QStringLiteral("BOB"), true, true);
    row("second seat", "rbP1", none, true, false, 0);
    row("second seat", "rbP2", none, true, false, 1);
    // Scoring put 19 in seat 1's cell and disabled it, since the turn has passed. Seat 2's cell in
    // the same row is open and enabled.
    row("second seat", "P1FH", QStringLiteral("19"), true, false);
    row("second seat", "P2FH", none, true, true);
    row("second seat", "btnRollDice", QStringLiteral("Roll Dice - 2 turns left"), true, true);
    row("after a dumper", "txtDumpersLeft", QStringLiteral("2 dumpers left"), true, true);
    row("after a doubled score", "btnDoubler", QStringLiteral("Double"), false, true);
    row("a name in Latin-1", "lblCurrPl", QStringLiteral("J\u00d6RG"), true, true);
    // Enabled state and text change together at the end: the roll button names the state and is
    // shut, while Pick for Play opens again.
    row("game over", "btnRollDice", QStringLiteral("Game Over!"), true, false);
    row("game over", "btnDoubler", QStringLiteral("Double"), false, true);
    row("game over", "PickforPlay1", QStringLiteral("&Pick for Play"), true, true);
    row("game over", "New1", QStringLiteral("&New"), true, true);
}

void TestBoard::whatAPlayerSees()
{
    QFETCH(QString, moment);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(int, checked);

    // This moment needs other names than the usual ones, so the players are seated by hand. The
    // byte D6 is the Latin-1 letter that must be shown as U+00D6.
    if (moment == QLatin1String("a name in Latin-1")) {
        m_board->seatChosenPlayers({"J\xd6RG", "BOB"});
        newGame(m_gs, *m_board);
    } else {
        // Two players, with the first roll already thrown. The strings give the face and the
        // colour of each die in turn: die 3 is a three in colour 1, green.
        startWithDice(2, QStringLiteral("22333"), QStringLiteral("12121"));
    }
    const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
    if (moment == QLatin1String("third roll")) {
        // The first roll is already done, so two more reach the third. A die has to be clicked
        // before each, as only dice marked that way are rolled again.
        for (int roll = 2; roll <= 3; ++roll) {
            click(child<QWidget>("Image1"));
            click(m_board->btnRollDice);
        }
    } else if (moment == QLatin1String("doubler armed")) {
        click(m_board->btnDoubler);
    } else if (moment == QLatin1String("second seat")) {
        click(m_board->cell(1, RowFH));
    } else if (moment == QLatin1String("after a dumper")) {
        click(m_board->cell(1, RowDumper));
        // The count shown is that of the seat in turn. Seat 2 has to score as well, so that the
        // turn returns to seat 1, which has used one of its three dumpers.
        click(m_board->cell(2, RowOnes));
    } else if (moment == QLatin1String("after a doubled score")) {
        click(m_board->btnDoubler);
        click(m_board->cell(1, RowFH));
        // Again seat 2 plays so that seat 1 is back in turn: having doubled once, it is no longer
        // offered the button.
        click(m_board->cell(2, RowOnes));
    } else if (moment == QLatin1String("game over")) {
        testing::ModalDriver driver; // the stat board at each seat's end
        // A modal dialog would hold up the click that opened it, so any dialog that appears is
        // dismissed at once.
        driver.setFallback([](QWidget* w) {
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
        });
        // Every seat scores its rows top to bottom, then its three dumpers.
        const int rows[] = {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K,
                            Row4K,   RowFH,   RowFl,     RowStr,   RowYomba, RowDumper};
        // Each seat has twelve rows to score and three dumpers, so fifteen turns, and two seats
        // need thirty. The bound ends the loop if the game fails to finish, and the check after it
        // reports that.
        for (int turn = 0; turn < 30 && !m_gs.noGameRunning; ++turn) {
            // Read once per turn, because the click below hands the turn to the other seat.
            const int seat = m_gs.currentPlayer;
            for (int r : rows) {
                // Takes the first empty cell from the top. The dumper row comes last and is taken
                // even when it holds a text, since it is used three times.
                if (m_board->cell(seat, r)->text().isEmpty() || r == RowDumper) {
                    click(m_board->cell(seat, r));
                    break;
                }
            }
        }
        QVERIFY(m_gs.noGameRunning);
    }

    // Searched as a plain QObject, because the names in the table belong to widgets, actions and
    // menus alike.
    QObject* o = m_board->findChild<QObject*>(name);
    QVERIFY2(o, qPrintable(name));
    // As a widget a menu is visible only while it is open. Its action is what stands in the menu
    // bar, and carries the title and the enabled state.
    if (auto* menu = qobject_cast<QMenu*>(o))
        o = menu->menuAction();
    if (auto* action = qobject_cast<QAction*>(o)) {
        QCOMPARE(action->text(), text);
        QCOMPARE(action->isVisible(), visible);
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(action->isChecked() ? 1 : action->isCheckable() ? 0 : -1, checked);
        return;
    }
    auto* w = qobject_cast<QWidget*>(o);
    QVERIFY(w);
    QString shown;
    // These kinds of control have no common function for their text, so each is tried in turn.
    // Another kind of widget would leave the text empty.
    if (auto* label = qobject_cast<QLabel*>(w))
        shown = label->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        shown = edit->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        shown = button->text();
    QCOMPARE(shown, text);
    QCOMPARE(w->isVisible(), visible);
    QCOMPARE(w->isEnabled(), enabled);
    auto* button = qobject_cast<QAbstractButton*>(w);
    // Follows the table's coding: 0 or 1 for a checkable button, -1 for everything else.
    QCOMPARE(button && button->isCheckable() ? int(button->isChecked()) : -1, checked);
}

// The names a screen reader reads, through Qt's accessibility interface.
void TestBoard::accessibleNames()
{
    startWithDice(2, QStringLiteral("22333"), QStringLiteral("12121"));
    // Asks through the interface that assistive software uses, so names the board works out at the
    // moment of asking are covered too.
    auto nameOf = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
    };
    // For the seat in turn an open cell also tells what the present dice would score there. Seat 2
    // is not in turn, so its cell is just open.
    QCOMPARE(nameOf(m_board->cell(1, RowFH)),
             QStringLiteral("ANN, Full House: open, 19 if scored now"));
    QCOMPARE(nameOf(m_board->cell(2, RowFH)), QStringLiteral("BOB, Full House: open"));
    QCOMPARE(nameOf(child<QWidget>("Image3")), QStringLiteral("Die 3: three, green"));
    // Clicking a die marks it for the next roll. On the screen that is only to be seen, so the
    // name has to say it in words.
    m_board->imageClick(3);
    QCOMPARE(nameOf(child<QWidget>("Image3")), QStringLiteral("Die 3: three, green, to be rolled"));
    // The label itself shows just ANN, which would mean little when read aloud alone.
    QCOMPARE(nameOf(m_board->lblCurrPl), QStringLiteral("Current player: ANN"));
    // What is left of the turn goes into the description, apart from the name that identifies the
    // button.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(m_board->btnRollDice)->text(QAccessible::Description),
        QStringLiteral("2 rolls left"));

    QTest::mouseClick(m_board->cell(1, RowFH), Qt::LeftButton);
    QCOMPARE(nameOf(m_board->cell(1, RowFH)), QStringLiteral("ANN, Full House: 19"));
    // The total's name follows the score at once, although the cell clicked was another one.
    QCOMPARE(nameOf(m_board->cell(1, RowGrand)), QStringLiteral("ANN, Grand Total: 19"));
    QCOMPARE(nameOf(m_board->lblCurrPl), QStringLiteral("Current player: BOB"));

    // The stat board's fields carry their labels.
    auto* average = m_form4->findChild<QLineEdit*>(QStringLiteral("edAvgBGm"));
    // The field has no text of its own that explains it, so its accessible name has to come from
    // the caption beside it.
    QCOMPARE(nameOf(average), QStringLiteral("Average before this game"));
    QCOMPARE(nameOf(m_form4->findChild<QLineEdit*>(QStringLiteral("edPctile"))),
             QStringLiteral("Percentile"));
}
