/*
 * Builds the board's menus and widgets in code, at fixed pixel positions of the design size, and
 * leaves pointers to them in BoardLayout's members. buildMenu() fills the menu bar and ties the
 * speed items to the computer players. buildBoard() places the row labels from kRowLayouts, then
 * the seat columns, dice, buttons and panels; the order of creation matters, as later widgets lie
 * above earlier ones. fitDumpersLabel() and showName() measure text at the size shown but store
 * design sizes through BoardScale.
 */
#include "boardlayout.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "boardscale.h"
#include "computerseats.h"
#include "rules.h"
#include "scorecell.h"
#include "widgets.h"

namespace yomba {

namespace {

// One row of the score board: where its cells sit, its label to the left of seat 1 and the
// tooltip of its cells. The cell names come from rowSuffix().
struct RowLayout {
    // Top edge of the row's cells in design pixels; their x depends on the seat and is worked out
    // in makeScoreCell().
    int cellY;
    const char* labelName;
    int labelX, labelY;
    // The English source: it is translated when the label is made, and keepRightEnd() measures it
    // as it stands to find the designed width.
    const char* caption;
    int labelPixels; // 0: the window's default font
    bool bold;
    const char* tooltip;
};

// QT_TRANSLATE_NOOP only marks the text for the translation tools; boardText() looks it up at run
// time. Both must name the same context, or the lookup fails and the English text is shown.
const char kNoEntry[] = QT_TRANSLATE_NOOP("BoardLayout", "You CAN'T go here");

// Indexed by row number from 1, so entry 0 is an empty filler. The entries must keep the order of
// the row numbers, because makeScoreCell() pairs entry and rowSuffix() by the same index. The rows
// are 19 or 20 pixels apart and the cells 17 high, which leaves a gap of 2 or 3 pixels between
// them.
const RowLayout kRowLayouts[kRows + 1] = {
    {},
    {78, "lblOnes", 67, 80, QT_TRANSLATE_NOOP("BoardLayout", "Ones"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "ONES")},
    {98, "lblTwos", 67, 98, QT_TRANSLATE_NOOP("BoardLayout", "Twos"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "TWOS")},
    {117, "lblThrees", 61, 117, QT_TRANSLATE_NOOP("BoardLayout", "Threes"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "THREES")},
    {137, "lblFours", 68, 137, QT_TRANSLATE_NOOP("BoardLayout", "Fours"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "FOURS")},
    {156, "lblFives", 69, 156, QT_TRANSLATE_NOOP("BoardLayout", "Fives"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "FIVES")},
    {176, "lblSixes", 69, 176, QT_TRANSLATE_NOOP("BoardLayout", "Sixes"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "SIXES")},
    {195, "lblUpper", 37, 195, QT_TRANSLATE_NOOP("BoardLayout", "Upper Total"), 12, true, kNoEntry},
    {215, "lbl3ofaKind", 46, 215, QT_TRANSLATE_NOOP("BoardLayout", "3 of A Kind"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "Three of a Kind")},
    {234, "lbl4ofaKind", 46, 234, QT_TRANSLATE_NOOP("BoardLayout", "4 of A Kind"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "Four of a Kind")},
    {254, "lblDFullHouse", 44, 254, QT_TRANSLATE_NOOP("BoardLayout", "Full House"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "Full House")},
    {273, "lblFlush", 69, 273, QT_TRANSLATE_NOOP("BoardLayout", "Flush"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "Flush")},
    {293, "lblStraight", 61, 293, QT_TRANSLATE_NOOP("BoardLayout", "Straight"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "Straight")},
    {312, "lblYomba", 67, 312, QT_TRANSLATE_NOOP("BoardLayout", "Yomba"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "YOMBA")},
    {332, "lblDumper", 57, 332, QT_TRANSLATE_NOOP("BoardLayout", "Dumper"), 0, false,
     QT_TRANSLATE_NOOP("BoardLayout", "Dumper")},
    {351, "lblLower", 39, 351, QT_TRANSLATE_NOOP("BoardLayout", "Lower Total"), 12, true, kNoEntry},
    {371, "lblBonus", 65, 371, QT_TRANSLATE_NOOP("BoardLayout", "Bonus"), 0, false, kNoEntry},
    {390, "lblGrandTot", 28, 390, QT_TRANSLATE_NOOP("BoardLayout", "Grand Total"), 15, true,
     kNoEntry},
};

// A text of the board in the player's language (the English source when none is loaded).
QString boardText(const char* source)
{
    // Looked up once for each widget as it is built, so a translator has to be installed before
    // then for its language to appear.
    return QCoreApplication::translate("BoardLayout", source);
}

// An autosized label of the window's default font unless a font is given.
QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, const char* caption)
{
    auto* label = new QLabel(boardText(caption), parent);
    label->setObjectName(latin1(name));
    label->move(x, y);
    // Fits the default font; a caller that sets another font has to call adjustSize() again.
    label->adjustSize();
    return label;
}

// A label left of the seat columns keeps its designed caption's right end: a longer caption in
// another language grows to the left, as does the label widened at another size, so that it
// stays clear of the current seat's frame.
void keepRightEnd(QLabel* label, const char* caption)
{
    // Only the horizontal bits are replaced; the vertical alignment stays as it was.
    label->setAlignment((label->alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight);
    const QFontMetrics metrics = label->fontMetrics();
    // Both widths are taken in the label's present font, so the font must be set before this call.
    // A caption 20 pixels wider than the English one moves the label 20 to the left, but from x =
    // 12 only 12, so that it stops at the client's edge. An equal or shorter caption does not move
    // it.
    const int longer = metrics.horizontalAdvance(label->text()) -
                       metrics.horizontalAdvance(QString::fromLatin1(caption));
    if (longer > 0)
        label->move(label->x() - std::min(longer, label->x()), label->y());
}

void makeRowLabels(QWidget* client)
{
    for (int row = 1; row <= kRows; ++row) {
        const RowLayout& rowLayout = kRowLayouts[row];
        QLabel* label = makeLabel(client, rowLayout.labelName, rowLayout.labelX, rowLayout.labelY,
                                  rowLayout.caption);
        // Done before keepRightEnd(), which measures with the label's font.
        if (rowLayout.labelPixels != 0) {
            label->setFont(pixelFont("MS Sans Serif", rowLayout.labelPixels, rowLayout.bold));
            label->adjustSize();
        }
        keepRightEnd(label, rowLayout.caption);
        // A caption of another language, longer than the design's, ends a little before the
        // cells instead of against them.
        constexpr int kCellsLeft = 111;
        constexpr int kGap = 8;
        // 111 is the x of seat 1's score cells, so a translated label has to end at 103 or before.
        // One that is 60 wide and ends at 110 moves to x = 43; one wider than 103 starts at 0. The
        // English captions are exempt and keep their designed places.
        if (label->text() != QLatin1String(rowLayout.caption) &&
            label->x() + label->width() > kCellsLeft - kGap)
            label->move(std::max(0, kCellsLeft - kGap - label->width()), label->y());
    }
}

QRadioButton* makeSeatRadio(QWidget* client, int seat)
{
    auto* radio = new QRadioButton(client);
    radio->setObjectName(QStringLiteral("rbP%1").arg(seat));
    // The parts of a column share one centre: for seat 1 the radio button gives 120 + 7, the name
    // cell 104 + 23, and the average and score cells 111 + 16, each 127. A change to one offset or
    // width puts that part out of line.
    radio->setGeometry(120 + kColumnStep * (seat - 1), 24, 14, 14);
    // Checked only by the program, which unchecks the others itself.
    radio->setAutoExclusive(false);
    // Clicks do nothing on a disabled button, while setChecked() from code still works.
    radio->setEnabled(false);
    return radio;
}

QLineEdit* makeNameCell(QWidget* client, int seat)
{
    auto* name = new QLineEdit(client);
    name->setObjectName(QStringLiteral("P%1Name").arg(seat));
    name->setGeometry(104 + kColumnStep * (seat - 1), 39, 46, 17);
    name->setFrame(false);
    // Read-only and outside the focus order, so the field shows text but takes no typing, and the
    // keyboard focus stays with the widgets that need it.
    name->setReadOnly(true);
    name->setAlignment(Qt::AlignCenter);
    name->setFont(pixelFont("Arial", 12));
    name->setFocusPolicy(Qt::NoFocus);
    setTextColour(name, QPalette::Text, Qt::blue);
    return name;
}

QLineEdit* makeAverageCell(QWidget* client, int seat)
{
    auto* avg = new QLineEdit(client);
    avg->setObjectName(QStringLiteral("P%1Avg").arg(seat));
    avg->setGeometry(111 + kColumnStep * (seat - 1), 59, 32, 17);
    avg->setFrame(false);
    avg->setReadOnly(true);
    avg->setAlignment(Qt::AlignCenter);
    avg->setFont(pixelFont("MS Sans Serif", 12, true));
    avg->setFocusPolicy(Qt::NoFocus);
    return avg;
}

ScoreCell* makeScoreCell(QWidget* client, int seat, int row)
{
    const RowLayout& rowLayout = kRowLayouts[row];
    auto* cell = new ScoreCell(client);
    cell->setObjectName(QStringLiteral("P%1").arg(seat) + latin1(rowSuffix(row)));
    cell->setGeometry(111 + kColumnStep * (seat - 1), rowLayout.cellY, 32, 17);
    cell->setDesignTooltip(boardText(rowLayout.tooltip));
    if (!isCategory(row))
        cell->setFocusPolicy(Qt::NoFocus); // Tab passes over the totals
    return cell;
}

PictureBox* makeDieImage(QWidget* client, int die)
{
    // Indexed by die number from 1, with an empty entry 0. Dice 1 to 3 form the upper row and dice
    // 4 and 5 the lower one, set below the gaps between them.
    const QRect dieRects[kDice + 1] = {
        {},
        {436, 39, 32, 33},
        {481, 39, 33, 33},
        {527, 39, 32, 33},
        {455, 85, 33, 32},
        {507, 85, 33, 32},
    };
    auto* image = new PictureBox(client);
    image->setObjectName(QStringLiteral("Image%1").arg(die));
    image->setGeometry(dieRects[die]);
    image->hide();
    return image;
}

QLabel* makePanel(QWidget* client, const char* name, const QString& accessibleName,
                  const QColor& background)
{
    auto* panel = new QLabel(client);
    panel->setObjectName(latin1(name));
    // The same rectangle as imPlayer in buildBoard(); change both together, or a panel no longer
    // covers the picture exactly.
    panel->setGeometry(426, 252, 167, 165);
    panel->setWordWrap(true);
    panel->setFont(pixelFont("MS Sans Serif", 12));
    // A QLabel does not paint its background by default, and the picture beneath would show
    // through the text.
    panel->setAutoFillBackground(true);
    panel->setFrameShape(QFrame::Box);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, background);
    // Set together with the background, so that a dark desktop theme cannot put pale text on these
    // pale panels.
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    panel->setAccessibleName(accessibleName);
    panel->hide();
    return panel;
}

} // namespace

QString boardRowCaption(int row)
{
    // The check also keeps out the filler entry 0, whose caption is a null pointer.
    return row >= 1 && row <= kRows ? boardText(kRowLayouts[row].caption) : QString();
}

void BoardLayout::buildMenu(QMainWindow* window, ComputerSeats& computers)
{
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The menu bar keeps the system colours when the window is painted.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::ButtonText})
        setTextColour(bar, role, QApplication::palette().color(role));

    auto addMenu = [bar](const char* name, const char* caption) {
        // An & in a caption marks the entry's access key, so a translated caption needs its own.
        QMenu* menu = bar->addMenu(boardText(caption));
        menu->setObjectName(latin1(name));
        return menu;
    };
    auto addItem = [](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(boardText(caption));
        action->setObjectName(latin1(name));
        return action;
    };

    Game1 = addMenu("Game1", QT_TRANSLATE_NOOP("BoardLayout", "&Game"));
    New1 = addItem(Game1, "New1", QT_TRANSLATE_NOOP("BoardLayout", "&New"));
    UndoScore = addItem(Game1, "UndoScore", QT_TRANSLATE_NOOP("BoardLayout", "&Undo Score"));
    UndoScore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Before any game has been played there is nothing to undo or review, so both items start
    // disabled.
    UndoScore->setEnabled(false);
    ReviewLastGame =
        addItem(Game1, "ReviewLastGame", QT_TRANSLATE_NOOP("BoardLayout", "&Review Last Game"));
    ReviewLastGame->setEnabled(false);
    PlayOnline1 =
        addItem(Game1, "PlayOnline1", QT_TRANSLATE_NOOP("BoardLayout", "Play &Online..."));
    Exit1 = addItem(Game1, "Exit1", QT_TRANSLATE_NOOP("BoardLayout", "E&xit"));
    // The desktop's usual keys; spelt out, as not every platform theme defines Quit.
    New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    Players1 = addMenu("Players1", QT_TRANSLATE_NOOP("BoardLayout", "&Players"));
    AddaPlayer1 =
        addItem(Players1, "AddaPlayer1", QT_TRANSLATE_NOOP("BoardLayout", "&Add to PlayerFile"));
    PickforPlay1 =
        addItem(Players1, "PickforPlay1", QT_TRANSLATE_NOOP("BoardLayout", "&Pick for Play"));

    Sounds1 = addMenu("Sounds1", QT_TRANSLATE_NOOP("BoardLayout", "&Sounds"));
    SoundOn = addItem(Sounds1, "SoundOn", QT_TRANSLATE_NOOP("BoardLayout", "O&n"));
    SoundOff = addItem(Sounds1, "SoundOff", QT_TRANSLATE_NOOP("BoardLayout", "O&ff"));
    // No action group ties the two sound items together here, so the code that handles them has to
    // uncheck one when it checks the other.
    SoundOn->setCheckable(true);
    SoundOn->setChecked(true);
    SoundOff->setCheckable(true);

    Options = addMenu("Options", QT_TRANSLATE_NOOP("BoardLayout", "&Options"));
    SColor = addItem(Options, "SColor", QT_TRANSLATE_NOOP("BoardLayout", "Set &Colors"));
    RColor = addItem(Options, "RColor", QT_TRANSLATE_NOOP("BoardLayout", "&Restore Colors"));
    DisplayStatBoard = addItem(Options, "DisplayStatBoard",
                               QT_TRANSLATE_NOOP("BoardLayout", "&Display Stat Board"));
    ShowPreview =
        addItem(Options, "ShowPreview", QT_TRANSLATE_NOOP("BoardLayout", "Show Score &Preview"));
    ShowPreview->setCheckable(true);
    ShowPreview->setChecked(true);
    Hint = addItem(Options, "Hint", QT_TRANSLATE_NOOP("BoardLayout", "&Hint"));
    // Shown in the menu; the board's key handler takes H itself, as the focus lies in a text
    // field that would swallow the shortcut.
    Hint->setShortcut(QKeySequence(Qt::Key_H));
    // With this context the key acts only while a widget that holds the action has the focus, so
    // the action does not compete with the board's key handler for H.
    Hint->setShortcutContext(Qt::WidgetShortcut);
    Hint->setEnabled(false);

    ComputerSpeedMenu =
        Options->addMenu(boardText(QT_TRANSLATE_NOOP("BoardLayout", "Computer &Speed")));
    ComputerSpeedMenu->setObjectName(QStringLiteral("ComputerSpeed"));
    // An action group is exclusive by default: checking one speed unchecks the others. The window
    // owns it.
    auto* speeds = new QActionGroup(window);
    auto addSpeed = [&](const char* name, const char* caption, ComputerSpeed speed) {
        QAction* action = ComputerSpeedMenu->addAction(boardText(caption));
        action->setObjectName(latin1(name));
        action->setCheckable(true);
        // The mark follows the speed in force when the menu is built. setChecked() does not emit
        // triggered(), so building the menu never calls setSpeed().
        action->setChecked(speed == computers.speed());
        speeds->addAction(action);
        // The speed is captured by value, because the parameter is gone when a click arrives.
        // computers is captured by reference; as it is also the context object, the connection
        // ends when it is destroyed.
        QObject::connect(action, &QAction::triggered, &computers,
                         [&computers, speed] { computers.setSpeed(speed); });
        return action;
    };
    SpeedSlow =
        addSpeed("SpeedSlow", QT_TRANSLATE_NOOP("BoardLayout", "&Slow"), ComputerSpeed::Slow);
    SpeedNormal =
        addSpeed("SpeedNormal", QT_TRANSLATE_NOOP("BoardLayout", "&Normal"), ComputerSpeed::Normal);
    SpeedFast =
        addSpeed("SpeedFast", QT_TRANSLATE_NOOP("BoardLayout", "&Fast"), ComputerSpeed::Fast);
    SpeedInstant = addSpeed("SpeedInstant", QT_TRANSLATE_NOOP("BoardLayout", "&Instant"),
                            ComputerSpeed::Instant);

    Options->addSeparator();
    ZoomIn = addItem(Options, "ZoomIn", QT_TRANSLATE_NOOP("BoardLayout", "&Larger Board"));
    // Ctrl+= too, for keyboards whose plus needs Shift.
    ZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ZoomOut = addItem(Options, "ZoomOut", QT_TRANSLATE_NOOP("BoardLayout", "S&maller Board"));
    ZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ZoomReset = addItem(Options, "ZoomReset", QT_TRANSLATE_NOOP("BoardLayout", "D&esigned Size"));
    ZoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    About = bar->addAction(boardText(QT_TRANSLATE_NOOP("BoardLayout", "&About")));
    About->setObjectName(QStringLiteral("About"));
    // The rules stand at the far end of the menu bar, beside About, as a button: the menus and
    // their keys stay as they are.
    HowToPlay = new QAction(boardText(QT_TRANSLATE_NOOP("BoardLayout", "How to &Play")), window);
    HowToPlay->setObjectName(QStringLiteral("HowToPlay"));
    auto* rules = new QToolButton(bar);
    rules->setObjectName(QStringLiteral("HowToPlayButton"));
    // The button takes its text from the action and triggers it when clicked, so a connection to
    // HowToPlay serves the button too.
    rules->setDefaultAction(HowToPlay);
    rules->setAutoRaise(true);
    bar->setCornerWidget(rules, Qt::TopRightCorner);
}

void BoardLayout::buildBoard(QWidget* client)
{
    Label1 = new QLabel(
        boardText(QT_TRANSLATE_NOOP("BoardLayout", "Yomba, A Dice Game of Skill and Luck")),
        client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(65, 3, 482, 27);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(pixelFont("Broadway", 21, true));
    setTextColour(Label1, QPalette::WindowText, Qt::blue);

    makeRowLabels(client);

    // Made before the cells, so that it lies beneath them.
    m_seatMark = new SeatMark(client);
    m_seatMark->setObjectName(QStringLiteral("SeatMark"));
    m_seatMark->hide();

    // Every seat gets its column, however many play, and the arrays are filled from index 1. The
    // order of creation is also the default Tab order, so Tab runs down one seat's cells before it
    // reaches the next seat.
    for (int seat = 1; seat <= kSeats; ++seat) {
        m_seatRadio[seat] = makeSeatRadio(client, seat);
        m_nameCell[seat] = makeNameCell(client, seat);
        m_avgCell[seat] = makeAverageCell(client, seat);
        for (int row = 1; row <= kRows; ++row)
            m_cells[seat][row] = makeScoreCell(client, seat, row);
    }

    lblPName =
        makeLabel(client, "lblPName", 28, 39, QT_TRANSLATE_NOOP("BoardLayout", "Player Name"));
    lblPName->setFont(pixelFont("MS Sans Serif", 12, true));
    lblPName->adjustSize();
    // The text must match the caption given to makeLabel() letter for letter; if it were shorter,
    // the English label would be shifted as if it were a longer translation.
    keepRightEnd(lblPName, QT_TRANSLATE_NOOP("BoardLayout", "Player Name"));
    lblPAvg = makeLabel(client, "lblPAvg", 42, 59, QT_TRANSLATE_NOOP("BoardLayout", "Player Avg"));
    keepRightEnd(lblPAvg, QT_TRANSLATE_NOOP("BoardLayout", "Player Avg"));

    for (int die = 1; die <= kDice; ++die)
        m_dieImage[die] = makeDieImage(client, die);

    btnRollDice = new ClickButton(boardText(QT_TRANSLATE_NOOP("BoardLayout", "Roll Dice")), client);
    btnRollDice->setObjectName(QStringLiteral("btnRollDice"));
    btnRollDice->setGeometry(432, 130, 145, 27);
    btnRollDice->setFont(pixelFont("MS Sans Serif", 13));
    btnRollDice->setDefault(true);
    btnRollDice->hide();

    btnDoubler = new ClickButton(boardText(QT_TRANSLATE_NOOP("BoardLayout", "DOUBLE")), client);
    btnDoubler->setObjectName(QStringLiteral("btnDoubler"));
    btnDoubler->setGeometry(478, 167, 60, 34);
    btnDoubler->setFont(pixelFont("Arial", 12, true));
    setTextColour(btnDoubler, QPalette::ButtonText, Qt::black);
    btnDoubler->hide();

    // Made before the panels that share its place, so they lie above it: showing or hiding a panel
    // is enough, and the picture itself need not change.
    imPlayer = new PictureBox(client, true);
    imPlayer->setObjectName(QStringLiteral("imPlayer"));
    imPlayer->setGeometry(426, 252, 167, 165);

    // The hint lies over the player's picture until the position changes; the computer's
    // panel lies there during its turns.
    lblHint = makePanel(client, "lblHint", boardText(QT_TRANSLATE_NOOP("BoardLayout", "Hint")),
                        QColor(0xff, 0xfb, 0xe6));
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHint->setMargin(6);
    lblComputer = makePanel(client, "lblComputer",
                            boardText(QT_TRANSLATE_NOOP("BoardLayout", "Computer player")),
                            QColor(0xe8, 0xf0, 0xff));
    lblComputer->setAlignment(Qt::AlignCenter);
    lblComputer->setMargin(8);
    // At Game Over, over the top of the last player's picture.
    lblWinner =
        makePanel(client, "lblWinner", boardText(QT_TRANSLATE_NOOP("BoardLayout", "Winner")),
                  QColor(0xff, 0xf0, 0xc8));
    // By default a QLabel may take text with tags for markup; as plain text, a name containing <
    // appears as it was typed.
    lblWinner->setTextFormat(Qt::PlainText);
    lblWinner->setAlignment(Qt::AlignCenter);
    lblWinner->setMargin(6);
    lblWinner->setFont(pixelFont("MS Sans Serif", 13, true));

    // Offered where the doubler stood once a game has ended.
    btnReview =
        new ClickButton(boardText(QT_TRANSLATE_NOOP("BoardLayout", "&Review this game")), client);
    btnReview->setObjectName(QStringLiteral("btnReview"));
    // Overlaps btnDoubler, which spans x 478 to 538 and y 167 to 201, and lies above it as the
    // later widget, so the two must not be shown together.
    btnReview->setGeometry(432, 170, 145, 27);
    btnReview->setFont(pixelFont("MS Sans Serif", 12));
    btnReview->hide();

    lblCurrPl = new QLabel(boardText(QT_TRANSLATE_NOOP("BoardLayout", "Current Player:")), client);
    lblCurrPl->setObjectName(QStringLiteral("lblCurrPl"));
    lblCurrPl->setGeometry(427, 423, 166, 23);
    lblCurrPl->setAlignment(Qt::AlignCenter);
    lblCurrPl->setFont(pixelFont("Comic Strip MN", 19, true));
    lblCurrPl->hide();

    lblCP =
        makeLabel(client, "lblCP", 347, 428, QT_TRANSLATE_NOOP("BoardLayout", "Current Player:"));
    lblCP->hide();

    txtDumpersLeft =
        new QLabel(boardText(QT_TRANSLATE_NOOP("BoardLayout", "Dumpers Left")), client);
    txtDumpersLeft->setObjectName(QStringLiteral("txtDumpersLeft"));
    txtDumpersLeft->setGeometry(64, 425, 79, 16);
    txtDumpersLeft->setFont(pixelFont("MS Sans Serif", 13));
    // Comes after the text and font are set, since it measures both; a new text needs another
    // call.
    fitDumpersLabel();

    // Holds the keyboard focus between rolls; it lies outside the client area, so it is
    // never seen.
    Edit1 = new QLineEdit(client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // A hidden widget cannot take the focus, so the field is put out of sight with a width of 0
    // instead of being hidden.
    Edit1->setGeometry(776, 16, 0, 21);
}

// The label grows to the right to fit its text; the substitute font is wider than the
// design font, and "3 dumpers left" would be cut. Its text is measured at the size shown.
void BoardLayout::fitDumpersLabel()
{
    const double factor = BoardScale::factorOf(txtDumpersLeft);
    // Starts from the design rectangle, not from geometry(), which already includes the scale and
    // would have it applied twice.
    QRect design = BoardScale::designGeometry(txtDumpersLeft);
    // The size hint is in shown pixels and is divided back to design pixels: 150 at a factor of
    // 1.5 gives 100. A hint of 151 gives 100.67, rounded up to 101 so that the last letter is not
    // cut.
    const int needed = int(std::ceil(txtDumpersLeft->sizeHint().width() / factor));
    // setSize() keeps the top left corner, so only the right edge moves. The width never falls
    // below the designed 79, and it shrinks back towards that when the text gets shorter.
    design.setSize(QSize(std::max(79, needed), 16));
    BoardScale::setDesignGeometry(txtDumpersLeft, design);
}

// The first six characters of a name, in a smaller size of the cell's font where they would
// not fit its width.
void showName(QLineEdit* cell, const QString& name)
{
    // Measured at the size shown; the font's designed size is kept.
    const double factor = BoardScale::factorOf(cell);
    // Keeps 4 design pixels free: at a factor of 1.5, contents 69 pixels wide leave 63 for the
    // name.
    const int room = cell->contentsRect().width() - qRound(4 * factor);
    QFont font = pixelFont("Arial", 12);
    // Two copies, because font carries the design size that is stored in the end, and shown the
    // scaled size used for measuring.
    QFont shown = font;
    // Tries 12 pixels first and goes down to 7, which is accepted without measuring, so the loop
    // always ends with a usable size. At a factor of 1.5, size 12 is measured as 18 and size 8 as
    // 12. The name is not shortened here; one too wide even at 7 is clipped by the cell.
    for (int pixels = 12; pixels >= 7; --pixels) {
        font.setPixelSize(pixels);
        shown.setPixelSize(std::max(1, qRound(pixels * factor)));
        if (pixels == 7 || QFontMetrics(shown).horizontalAdvance(name) <= room)
            break;
    }
    BoardScale::setDesignFont(cell, font);
    cell->setText(name);
    // setText() leaves the cursor at the end, which would scroll a clipped name to its last
    // letters; this shows its beginning, with nothing selected.
    cell->home(false);
}

} // namespace yomba
