#include "boardwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDateTime>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

#include "aboutbox.h"
#include "addplayers.h"
#include "advisor.h"
#include "choicetext.h"
#include "colours.h"
#include "computerseats.h"
#include "history.h"
#include "howtoplay.h"
#include "jpeg.h"
#include "playerpictures.h"
#include "playerselection.h"
#include "reviewwindow.h"
#include "roster.h"
#include "rules.h"
#include "scorecell.h"
#include "sound.h"
#include "statboard.h"
#include "strategy/gameposition.h"
#include "turn.h"
#include "widgets.h"

namespace yomba {

namespace {

constexpr int kClientWidth = 611;
constexpr int kClientHeight = 459;
constexpr int kColumnStep = 52;

// One row of the score board: where its cells sit, its label to the left of seat 1 and the
// tooltip of its cells. The cell names come from rowSuffix().
struct RowLayout {
    int cellY;
    const char* labelName;
    int labelX, labelY;
    const char* caption;
    int labelPixels; // 0: the window's default font
    bool bold;
    bool rightAligned;
    const char* tooltip;
};

const char kNoEntry[] = "You CAN'T go here";

const RowLayout kRowLayouts[kRows + 1] = {
    {},
    {78, "lblOnes", 67, 80, "Ones", 0, false, false, "ONES"},
    {98, "lblTwos", 67, 98, "Twos", 0, false, false, "TWOS"},
    {117, "lblThrees", 61, 117, "Threes", 0, false, false, "THREES"},
    {137, "lblFours", 68, 137, "Fours", 0, false, false, "FOURS"},
    {156, "lblFives", 69, 156, "Fives", 0, false, false, "FIVES"},
    {176, "lblSixes", 69, 176, "Sixes", 0, false, false, "SIXES"},
    {195, "lblUpper", 37, 195, "Upper Total", 12, true, false, kNoEntry},
    {215, "lbl3ofaKind", 46, 215, "3 of A Kind", 0, false, false, "Three of a Kind"},
    {234, "lbl4ofaKind", 46, 234, "4 of A Kind", 0, false, false, "Four of a Kind"},
    {254, "lblDFullHouse", 44, 254, "Full House", 0, false, false, "Full House"},
    {273, "lblFlush", 69, 273, "Flush", 0, false, true, "Flush"},
    {293, "lblStraight", 61, 293, "Straight", 0, false, false, "Straight"},
    {312, "lblYomba", 67, 312, "Yomba", 0, false, false, "YOMBA"},
    {332, "lblDumper", 57, 332, "Dumper", 0, false, false, "Dumper"},
    {351, "lblLower", 39, 351, "Lower Total", 12, true, false, kNoEntry},
    {371, "lblBonus", 65, 371, "Bonus", 0, false, false, kNoEntry},
    {390, "lblGrandTot", 28, 390, "Grand Total", 15, true, false, kNoEntry},
};

QString latin1(const char* text)
{
    return QString::fromLatin1(text);
}

// An autosized label of the window's default font unless a font is given.
QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, const char* caption)
{
    auto* label = new QLabel(latin1(caption), parent);
    label->setObjectName(latin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

bool isSeat(int seat)
{
    return seat >= 1 && seat <= kSeats;
}

bool isDie(int die)
{
    return die >= 1 && die <= kDice;
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// A framed, hidden panel of text over the player's picture.
QLabel* makePanel(QWidget* client, const char* name, const QString& accessibleName,
                  const QColor& background)
{
    auto* panel = new QLabel(client);
    panel->setObjectName(latin1(name));
    panel->setGeometry(426, 252, 167, 165);
    panel->setWordWrap(true);
    panel->setFont(pixelFont("MS Sans Serif", 12));
    panel->setAutoFillBackground(true);
    panel->setFrameShape(QFrame::Box);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    panel->setAccessibleName(accessibleName);
    panel->hide();
    return panel;
}

} // namespace

QString boardRowCaption(int row)
{
    return row >= 1 && row <= kRows ? latin1(kRowLayouts[row].caption) : QString();
}

TForm1::TForm1(GameState& gs, QWidget* parent) : QMainWindow(parent), m_gs(gs)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Yomba"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setDesignColour(this, YombaWindow::TForm1);

    m_advisor = new Advisor(m_gs, this);
    connect(m_advisor, &Advisor::progress, this, &TForm1::strategyProgress);
    connect(m_advisor, &Advisor::ready, this, &TForm1::strategyReady);
    connect(m_advisor, &Advisor::failed, this, &TForm1::strategyFailed);
    m_computers = new ComputerSeats(m_gs,
                                    {[this](int die) { imageClick(die); },
                                     [this] { btnRollDiceClick(); }, [this] { btnDoublerClick(); },
                                     [this](int seat, int row) { scoreFromBoard(seat, row); }},
                                    this);
    connect(m_computers, &ComputerSeats::playing, this, &TForm1::showComputerPanel);
    buildMenu();

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setFont(pixelFont("MS Sans Serif", 10));
    setCentralWidget(client);
    buildBoard(client);

    // The window takes exactly the menu bar and the client area, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(297, 192);

    setSoundSwitch([this] { return SoundOn->isChecked(); });
    qApp->installEventFilter(this);
    keepOnScreen(this);
    connect(&PlayerPictures::instance(), &PlayerPictures::decoded, this, &TForm1::pictureDecoded);
    refreshAnnotations();
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    setSoundSwitch({});
}

void TForm1::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The menu bar keeps the system colours when the window is painted.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::ButtonText})
        setTextColour(bar, role, QApplication::palette().color(role));

    auto addMenu = [bar](const char* name, const char* caption) {
        QMenu* menu = bar->addMenu(latin1(caption));
        menu->setObjectName(latin1(name));
        return menu;
    };
    auto addItem = [this](QMenu* menu, const char* name, const char* caption,
                          void (TForm1::*handler)()) {
        QAction* action = menu->addAction(latin1(caption));
        action->setObjectName(latin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    Game1 = addMenu("Game1", "&Game");
    New1 = addItem(Game1, "New1", "&New", &TForm1::New1Click);
    UndoScore = addItem(Game1, "UndoScore", "&Undo Score", &TForm1::UndoScoreClick);
    UndoScore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    UndoScore->setEnabled(false);
    ReviewLastGame =
        addItem(Game1, "ReviewLastGame", "&Review Last Game", &TForm1::ReviewLastGameClick);
    ReviewLastGame->setEnabled(false);
    Exit1 = addItem(Game1, "Exit1", "E&xit", &TForm1::Exit1Click);
    // The desktop's usual keys; spelt out, as not every platform theme defines Quit.
    New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    Players1 = addMenu("Players1", "&Players");
    AddaPlayer1 = addItem(Players1, "AddaPlayer1", "&Add to PlayerFile", &TForm1::AddaPlayer1Click);
    PickforPlay1 = addItem(Players1, "PickforPlay1", "&Pick for Play", &TForm1::PickforPlay1Click);

    Sounds1 = addMenu("Sounds1", "&Sounds");
    SoundOn = addItem(Sounds1, "SoundOn", "O&n", &TForm1::SoundOnClick);
    SoundOff = addItem(Sounds1, "SoundOff", "O&ff", &TForm1::SoundOffClick);
    SoundOn->setCheckable(true);
    SoundOn->setChecked(true);
    SoundOff->setCheckable(true);

    Options = addMenu("Options", "&Options");
    SColor = addItem(Options, "SColor", "Set &Colors", &TForm1::SColorClick);
    RColor = addItem(Options, "RColor", "&Restore Colors", &TForm1::RColorClick);
    DisplayStatBoard =
        addItem(Options, "DisplayStatBoard", "&Display Stat Board", &TForm1::DisplayStatBoardClick);
    ShowPreview = addItem(Options, "ShowPreview", "Show Score &Preview", &TForm1::ShowPreviewClick);
    ShowPreview->setCheckable(true);
    ShowPreview->setChecked(true);
    Hint = addItem(Options, "Hint", "&Hint", &TForm1::HintClick);
    // Shown in the menu; the board's key handler takes H itself, as the focus lies in a text
    // field that would swallow the shortcut.
    Hint->setShortcut(QKeySequence(Qt::Key_H));
    Hint->setShortcutContext(Qt::WidgetShortcut);
    Hint->setEnabled(false);

    ComputerSpeedMenu = Options->addMenu(QStringLiteral("Computer &Speed"));
    ComputerSpeedMenu->setObjectName(QStringLiteral("ComputerSpeed"));
    auto* speeds = new QActionGroup(this);
    auto addSpeed = [&](const char* name, const char* caption, ComputerSpeed speed) {
        QAction* action = ComputerSpeedMenu->addAction(latin1(caption));
        action->setObjectName(latin1(name));
        action->setCheckable(true);
        action->setChecked(speed == m_computers->speed());
        speeds->addAction(action);
        connect(action, &QAction::triggered, this, [this, speed] { m_computers->setSpeed(speed); });
        return action;
    };
    SpeedSlow = addSpeed("SpeedSlow", "&Slow", ComputerSpeed::Slow);
    SpeedNormal = addSpeed("SpeedNormal", "&Normal", ComputerSpeed::Normal);
    SpeedFast = addSpeed("SpeedFast", "&Fast", ComputerSpeed::Fast);
    SpeedInstant = addSpeed("SpeedInstant", "&Instant", ComputerSpeed::Instant);

    About = bar->addAction(QStringLiteral("&About"));
    About->setObjectName(QStringLiteral("About"));
    connect(About, &QAction::triggered, this, &TForm1::AboutClick);
    // The rules stand at the far end of the menu bar, beside About, as a button: the menus and
    // their keys stay as they are.
    HowToPlay = new QAction(QStringLiteral("How to &Play"), this);
    HowToPlay->setObjectName(QStringLiteral("HowToPlay"));
    connect(HowToPlay, &QAction::triggered, this, &TForm1::HowToPlayClick);
    auto* rules = new QToolButton(bar);
    rules->setObjectName(QStringLiteral("HowToPlayButton"));
    rules->setDefaultAction(HowToPlay);
    rules->setAutoRaise(true);
    bar->setCornerWidget(rules, Qt::TopRightCorner);
}

void TForm1::buildBoard(QWidget* client)
{
    Label1 = new QLabel(QStringLiteral("Yomba, A Dice Game of Skill and Luck"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(65, 3, 482, 27);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(pixelFont("Broadway", 21, true));
    setTextColour(Label1, QPalette::WindowText, Qt::blue);

    for (int row = 1; row <= kRows; ++row) {
        const RowLayout& rowLayout = kRowLayouts[row];
        QLabel* label = makeLabel(client, rowLayout.labelName, rowLayout.labelX, rowLayout.labelY,
                                  rowLayout.caption);
        if (rowLayout.labelPixels != 0) {
            label->setFont(pixelFont("MS Sans Serif", rowLayout.labelPixels, rowLayout.bold));
            label->adjustSize();
        }
        if (rowLayout.rightAligned)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Made before the cells, so that it lies beneath them.
    m_seatMark = new SeatMark(client);
    m_seatMark->setObjectName(QStringLiteral("SeatMark"));
    m_seatMark->hide();

    const QFont nameFont = pixelFont("Arial", 12);
    const QFont avgFont = pixelFont("MS Sans Serif", 12, true);
    for (int seat = 1; seat <= kSeats; ++seat) {
        const int dx = kColumnStep * (seat - 1);
        const QString prefix = QStringLiteral("P%1").arg(seat);

        auto* radio = new QRadioButton(client);
        radio->setObjectName(QStringLiteral("rbP%1").arg(seat));
        radio->setGeometry(120 + dx, 24, 14, 14);
        // Checked only by the program, which unchecks the others itself.
        radio->setAutoExclusive(false);
        radio->setEnabled(false);
        m_seatRadio[seat] = radio;

        auto* name = new QLineEdit(client);
        name->setObjectName(prefix + QStringLiteral("Name"));
        name->setGeometry(104 + dx, 39, 46, 17);
        name->setFrame(false);
        name->setReadOnly(true);
        name->setAlignment(Qt::AlignCenter);
        name->setFont(nameFont);
        name->setFocusPolicy(Qt::NoFocus);
        setTextColour(name, QPalette::Text, Qt::blue);
        m_nameCell[seat] = name;

        auto* avg = new QLineEdit(client);
        avg->setObjectName(prefix + QStringLiteral("Avg"));
        avg->setGeometry(111 + dx, 59, 32, 17);
        avg->setFrame(false);
        avg->setReadOnly(true);
        avg->setAlignment(Qt::AlignCenter);
        avg->setFont(avgFont);
        avg->setFocusPolicy(Qt::NoFocus);
        m_avgCell[seat] = avg;

        for (int row = 1; row <= kRows; ++row) {
            const RowLayout& rowLayout = kRowLayouts[row];
            auto* cell = new ScoreCell(client);
            cell->setObjectName(prefix + latin1(rowSuffix(row)));
            cell->setGeometry(111 + dx, rowLayout.cellY, 32, 17);
            cell->setDesignTooltip(latin1(rowLayout.tooltip));
            if (isCategory(row)) {
                connect(cell, &ScoreCell::clicked, this,
                        [this, seat, row] { scoreFromBoard(seat, row); });
            } else {
                cell->setFocusPolicy(Qt::NoFocus); // Tab passes over the totals
            }
            m_cells[seat][row] = cell;
        }
    }

    lblPName = makeLabel(client, "lblPName", 28, 39, "Player Name");
    lblPName->setFont(pixelFont("MS Sans Serif", 12, true));
    lblPName->adjustSize();
    lblPAvg = makeLabel(client, "lblPAvg", 42, 59, "Player Avg");

    const QRect dieRects[kDice + 1] = {
        {},
        {436, 39, 32, 33},
        {481, 39, 33, 33},
        {527, 39, 32, 33},
        {455, 85, 33, 32},
        {507, 85, 33, 32},
    };
    for (int die = 1; die <= kDice; ++die) {
        auto* image = new PictureBox(client);
        image->setObjectName(QStringLiteral("Image%1").arg(die));
        image->setGeometry(dieRects[die]);
        image->hide();
        connect(image, &PictureBox::clicked, this, [this, die] { imageClick(die); });
        m_dieImage[die] = image;
    }

    btnRollDice = new ClickButton(QStringLiteral("Roll Dice"), client);
    btnRollDice->setObjectName(QStringLiteral("btnRollDice"));
    btnRollDice->setGeometry(432, 130, 145, 27);
    btnRollDice->setFont(pixelFont("MS Sans Serif", 13));
    btnRollDice->setDefault(true);
    btnRollDice->hide();
    connect(btnRollDice, &QPushButton::clicked, this, &TForm1::btnRollDiceClick);

    btnDoubler = new ClickButton(QStringLiteral("DOUBLE"), client);
    btnDoubler->setObjectName(QStringLiteral("btnDoubler"));
    btnDoubler->setGeometry(478, 167, 60, 34);
    btnDoubler->setFont(pixelFont("Arial", 12, true));
    setTextColour(btnDoubler, QPalette::ButtonText, Qt::black);
    btnDoubler->hide();
    connect(btnDoubler, &QPushButton::clicked, this, &TForm1::btnDoublerClick);

    imPlayer = new PictureBox(client, true);
    imPlayer->setObjectName(QStringLiteral("imPlayer"));
    imPlayer->setGeometry(426, 252, 167, 165);
    connect(imPlayer, &PictureBox::clicked, this, &TForm1::imPlayerClick);

    // The hint lies over the player's picture until the position changes; the computer's
    // panel lies there during its turns.
    lblHint = makePanel(client, "lblHint", QStringLiteral("Hint"), QColor(0xff, 0xfb, 0xe6));
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHint->setMargin(6);
    lblComputer = makePanel(client, "lblComputer", QStringLiteral("Computer player"),
                            QColor(0xe8, 0xf0, 0xff));
    lblComputer->setAlignment(Qt::AlignCenter);
    lblComputer->setMargin(8);
    connect(m_computers, &ComputerSeats::told, this, &TForm1::showComputerPanel);
    // At Game Over, over the top of the last player's picture.
    lblWinner = makePanel(client, "lblWinner", QStringLiteral("Winner"), QColor(0xff, 0xf0, 0xc8));
    lblWinner->setTextFormat(Qt::PlainText);
    lblWinner->setAlignment(Qt::AlignCenter);
    lblWinner->setMargin(6);
    lblWinner->setFont(pixelFont("MS Sans Serif", 13, true));

    // Offered where the doubler stood once a game has ended.
    btnReview = new ClickButton(QStringLiteral("&Review this game"), client);
    btnReview->setObjectName(QStringLiteral("btnReview"));
    btnReview->setGeometry(432, 170, 145, 27);
    btnReview->setFont(pixelFont("MS Sans Serif", 12));
    btnReview->hide();
    connect(btnReview, &QPushButton::clicked, this, &TForm1::ReviewLastGameClick);

    lblCurrPl = new QLabel(QStringLiteral("Current Player:"), client);
    lblCurrPl->setObjectName(QStringLiteral("lblCurrPl"));
    lblCurrPl->setGeometry(427, 423, 166, 23);
    lblCurrPl->setAlignment(Qt::AlignCenter);
    lblCurrPl->setFont(pixelFont("Comic Strip MN", 19, true));
    lblCurrPl->hide();

    lblCP = makeLabel(client, "lblCP", 347, 428, "Current Player:");
    lblCP->hide();

    txtDumpersLeft = new QLabel(QStringLiteral("Dumpers Left"), client);
    txtDumpersLeft->setObjectName(QStringLiteral("txtDumpersLeft"));
    txtDumpersLeft->setGeometry(64, 425, 79, 16);
    txtDumpersLeft->setFont(pixelFont("MS Sans Serif", 13));
    fitDumpersLabel();

    // Holds the keyboard focus between rolls; it lies outside the client area, so it is
    // never seen.
    Edit1 = new QLineEdit(client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(776, 16, 0, 21);
}

QColorDialog* TForm1::colorDialog()
{
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
        ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
        ColorDialog1->setCurrentColor(m_chosenColour);
    }
    return ColorDialog1;
}

void TForm1::setWindows(TForm2* form2, TAboutBox* about, TForm3* form3, TForm4* form4)
{
    m_form2 = form2;
    m_about = about;
    m_form3 = form3;
    m_form4 = form4;
    if (m_form2)
        connect(m_form2, &TForm2::playersChosen, this, &TForm1::seatChosenPlayers,
                Qt::UniqueConnection);
    if (m_form3)
        connect(m_form3, &TForm3::rosterSaved, this, [this] { PickforPlay1->setEnabled(true); });
}

void TForm1::setVersionInfo(const VersionInfo& info)
{
    m_version = info;
}

void TForm1::seedRandom(quint32 seed)
{
    m_random.seed(seed);
}

void TForm1::setRandomSource(std::function<int(int)> source)
{
    m_randomSource = std::move(source);
}

ScoreCell* TForm1::cell(int seat, int row) const
{
    return isSeat(seat) && row >= 1 && row <= kRows ? m_cells[seat][row] : nullptr;
}

void TForm1::setCellText(int seat, int row, const std::string& text)
{
    if (ScoreCell* c = cell(seat, row)) {
        c->setText(QString::fromLatin1(text));
        c->home(false);
    }
}

void TForm1::setCategoryCellsEnabled(int seat, bool enabled)
{
    if (!isSeat(seat))
        return;
    for (int row = 1; row <= kRows; ++row) {
        if (isCategory(row))
            m_cells[seat][row]->setEnabled(enabled);
    }
}

void TForm1::setSeatVisible(int seat, bool visible)
{
    if (!isSeat(seat))
        return;
    m_seatRadio[seat]->setVisible(visible);
    m_nameCell[seat]->setVisible(visible);
    m_avgCell[seat]->setVisible(visible);
    for (int row = 1; row <= kRows; ++row)
        m_cells[seat][row]->setVisible(visible);
}

void TForm1::setSeatChecked(int seat, bool checked)
{
    if (!isSeat(seat))
        return;
    m_seatRadio[seat]->setChecked(checked);
    if (checked) {
        for (int other = 1; other <= kSeats; ++other) {
            if (other != seat)
                m_seatRadio[other]->setChecked(false);
        }
    }
}

void TForm1::setAverageText(int seat, const std::string& text)
{
    if (!isSeat(seat))
        return;
    m_avgCell[seat]->setText(QString::fromLatin1(text));
    m_avgCell[seat]->home(false);
}

void TForm1::setCurrentPlayerName(const std::string& name)
{
    lblCurrPl->setText(QString::fromLatin1(name));
}

void TForm1::showPlayerPicture(const std::string& name)
{
    showPictureOf(QString::fromLatin1(name));
}

void TForm1::setDumpersLeft(bool visible, const std::string& text)
{
    if (visible) {
        txtDumpersLeft->setText(QString::fromLatin1(text));
        fitDumpersLabel();
    }
    txtDumpersLeft->setVisible(visible);
}

// The label grows to the right to fit its text; the substitute font is wider than the
// design font, and "3 dumpers left" would be cut.
void TForm1::fitDumpersLabel()
{
    txtDumpersLeft->resize(std::max(79, txtDumpersLeft->sizeHint().width()), 16);
}

void TForm1::setDoublerVisible(bool visible)
{
    btnDoubler->setVisible(visible);
}

void TForm1::setDoublerCaption(const std::string& caption)
{
    btnDoubler->setText(QString::fromLatin1(caption));
}

void TForm1::showRollButton(bool enabled, const std::string& caption)
{
    btnRollDice->setEnabled(enabled);
    btnRollDice->setText(QString::fromLatin1(caption));
}

void TForm1::showDie(int die, int face, int colour)
{
    if (!isDie(die))
        return;
    QImage picture;
    const QString name = QStringLiteral("die%1%2").arg(face).arg(colour == 1 ? 'g' : 'p');
    if (!loadJpegResource(name, picture))
        picture = plainDieFace(face);
    m_dieImage[die]->setPicture(picture);
}

void TForm1::setDieVisible(int die, bool visible)
{
    if (isDie(die))
        m_dieImage[die]->setVisible(visible);
}

void TForm1::setMenuEnabled(MenuCommand command, bool enabled)
{
    switch (command) {
    case MenuCommand::New:
        New1->setEnabled(enabled);
        break;
    case MenuCommand::Players:
        Players1->menuAction()->setEnabled(enabled);
        break;
    case MenuCommand::PickForPlay:
        PickforPlay1->setEnabled(enabled);
        break;
    }
}

void TForm1::focusForKeys()
{
    m_keyPreview = true;
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::play(Sound sound)
{
    playSound(sound);
}

int TForm1::randomInt(int high)
{
    if (m_randomSource)
        return m_randomSource(high);
    return high < 1 ? 1 : m_random.bounded(1, high + 1);
}

bool TForm1::recordGame(int seat, std::int32_t total)
{
    // A computer's game is not recorded, and so it gets no stat board.
    if (!isSeat(seat) || m_computers->levelAt(seat))
        return false;
    const QString player = QString::fromLatin1(m_gs.playerNames[seat]);
    const QString error = appendGameRecord(player, total, QDateTime::currentDateTime());
    m_unrecordedGame[seat] = error.isEmpty() ? 0 : m_gs.gamesStarted;
    if (error.isEmpty())
        return true;
    showPlainMessage(this, error);
    return false;
}

std::string TForm1::averageText(int seat)
{
    if (!isSeat(seat))
        return "   0";
    if (const std::optional<double> expected = m_computers->expectedScore(seat))
        return QString::number(std::lround(*expected)).rightJustified(4).toStdString();
    const QString average = playerAverage(QString::fromLatin1(m_gs.playerNames[seat]));
    return average.toLatin1().toStdString();
}

void TForm1::showStatBoard(int seat, StatBoardMode mode)
{
    if (m_computers->levelAt(seat)) {
        if (mode == StatBoardMode::DuringGame)
            showPlainMessage(this, QStringLiteral("%1 is played by the computer: its games are "
                                                  "not recorded and it has no stat board.")
                                       .arg(QString::fromLatin1(m_gs.playerNames[seat])));
        return;
    }
    if (m_form4)
        m_form4->showFor(isSeat(seat) ? QString::fromLatin1(m_gs.playerNames[seat]) : QString(),
                         mode);
}

bool TForm1::askQuitConfirmation(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QString::fromLatin1(text),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TForm1::showMessage(const std::string& text)
{
    showPlainMessage(this, QString::fromLatin1(text));
}

bool TForm1::personMayPlay() const
{
    return !m_computers->playsNow() || m_computers->acting();
}

void TForm1::btnRollDiceClick()
{
    if (!personMayPlay())
        return;
    personActed();
    m_advisor->beforeRoll();
    rollDice(m_gs, *this);
    dropPendingInput();
    refreshAnnotations();
}

void TForm1::scoreFromBoard(int seat, int row)
{
    if (!personMayPlay())
        return;
    personActed();
    const bool byComputer = m_computers->acting();
    const std::string before = isSeat(seat) ? m_gs.cellText[seat][row] : std::string();
    // The preview of the turn being scored goes at once, not after the score's sounds.
    for (int r = 1; r <= kRows; ++r)
        m_cells[seat][r]->setPreview(QString());
    clearHint();
    m_advisor->beforeScore(seat, row);
    scoreCellClicked(m_gs, *this, seat, row);
    if (byComputer && isSeat(seat) && m_gs.cellText[seat][row] != before)
        m_computerCells.emplace_back(seat, row);
    dropPendingInput();
    refreshAnnotations();
}

void TForm1::UndoScoreClick()
{
    if (canUndoScore(m_gs) && m_computers->levelAt(m_gs.undoPoint->currentPlayer))
        return;
    if (undoScore(m_gs, *this)) {
        personActed();
        m_advisor->afterUndo(m_gs.currentPlayer);
        refreshAnnotations();
    }
}

void TForm1::ShowPreviewClick()
{
    refreshAnnotations();
}

void TForm1::HowToPlayClick()
{
    if (!m_howToPlay)
        m_howToPlay = new HowToPlayWindow(this);
    m_howToPlay->show();
    m_howToPlay->raise();
    m_howToPlay->activateWindow();
}

QString TForm1::positionKey() const
{
    QString key = QStringLiteral("%1/%2/%3/%4/%5")
                      .arg(m_gs.gamesStarted)
                      .arg(m_gs.currentPlayer)
                      .arg(m_gs.rollsUsed)
                      .arg(m_gs.rollEnabled)
                      .arg(m_gs.doublerPending);
    for (int die = 1; die <= kDice; ++die)
        key += QStringLiteral("/%1%2").arg(m_gs.dice[die]).arg(m_gs.dieColours[die]);
    return key;
}

void TForm1::HintClick()
{
    if (!Hint->isEnabled())
        return;
    if (m_advisor->strategy()) {
        showHint();
        return;
    }
    m_hintWanted = true;
    showHintText(QStringLiteral("Working out the best play…"));
    m_hintKey.clear(); // the note stays until the hint replaces it
    m_advisor->requestStrategy();
}

void TForm1::showHintText(const QString& text)
{
    lblHint->setText(text);
    lblHint->show();
    lblHint->raise();
}

void TForm1::showHint()
{
    m_hintWanted = false;
    const std::optional<yomba::Hint> hint = m_advisor->hint();
    clearHint();
    if (!hint) {
        showHintText(QStringLiteral("There is no hint for this position."));
        return;
    }
    const Dice& dice = hint->position.dice;
    const strategy::Choice& best = hint->best;
    const QString advice = hintAdvice(dice, best, hint->doublerArmed, hint->position.rollsLeft);
    if (best.kind == strategy::Choice::Kind::Keep) {
        for (int die = 1; die <= kDice; ++die)
            m_dieImage[die]->setHintMark(!best.hold[std::size_t(die - 1)]);
    } else {
        m_cells[hint->seat][strategy::boardRowOf(best)]->setHinted(true);
    }
    QString expected =
        QStringLiteral("Expected final total: %1").arg(best.expectedTotal, 0, 'f', 1);
    QString next;
    if (hint->nextBest) {
        next = QStringLiteral("Next best: %1 (%2)")
                   .arg(choiceText(dice, *hint->nextBest, Wording::Advice))
                   .arg(hint->nextBest->expectedTotal, 0, 'f', 1);
    }
    showHintText(QStringLiteral("<b>Hint</b><br>%1<br><br>%2<br>%3")
                     .arg(advice.toHtmlEscaped(), expected.toHtmlEscaped(), next.toHtmlEscaped()));
    lblHint->setAccessibleDescription(advice + QLatin1Char(' ') + expected + QStringLiteral(". ") +
                                      next);
    m_hintKey = positionKey();
    // Noted for the review as the person's help; the computer takes no hints.
    if (!m_computers->playsNow())
        m_advisor->hintShown();
}

void TForm1::clearHint()
{
    m_hintKey.clear();
    lblHint->hide();
    for (int die = 1; die <= kDice; ++die)
        m_dieImage[die]->setHintMark(false);
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int row = 1; row <= kRows; ++row)
            m_cells[seat][row]->setHinted(false);
    }
}

void TForm1::strategyProgress(double fraction)
{
    m_strategyProgress = fraction;
    if (lblComputer->isVisible())
        showComputerPanel();
    if (m_hintWanted)
        showHintText(QStringLiteral("Working out the best play: %1 %…").arg(int(fraction * 100)));
}

void TForm1::strategyReady()
{
    m_computers->setTable(m_advisor->strategy());
    showComputerAverages();
    if (lblComputer->isVisible())
        showComputerPanel();
    if (m_hintWanted) {
        if (Hint->isEnabled())
            showHint();
        else
            clearHint();
        m_hintWanted = false;
    }
    if (m_reviewWanted)
        openReview();
}

void TForm1::strategyFailed(const QString& reason)
{
    m_hintWanted = false;
    m_reviewWanted = false;
    showPlainMessage(this, QStringLiteral("The best play cannot be worked out: ") + reason);
}

void TForm1::showComputerPanel()
{
    const int seat = m_computers->playsNow() ? int(m_gs.currentPlayer) : 0;
    const auto level = m_computers->levelAt(seat);
    if (!level) {
        lblComputer->hide();
        return;
    }
    QString how;
    if (*level == strategy::ComputerLevel::Beginner)
        how = QStringLiteral("It plays by a rule of thumb.");
    else if (m_computers->playsByRuleOfThumb(seat))
        how = QStringLiteral("It plays by a rule of thumb until the best play is worked out "
                             "(%1 %).")
                  .arg(int(m_strategyProgress * 100));
    else if (*level == strategy::ComputerLevel::Expert)
        how = QStringLiteral("It plays the best play every time.");
    else
        how = QStringLiteral("It plays the best play most of the time, a near one otherwise.");
    // What it set out to do in this turn, step by step, under its level.
    const QStringList steps = m_computers->turnLog();
    QString told;
    for (const QString& line : steps)
        told += QStringLiteral("<br>") + line.toHtmlEscaped();
    lblComputer->setText(
        QStringLiteral("<b>%1</b><br>%2<br>%3")
            .arg(computerEntry(*level).toHtmlEscaped(), how.toHtmlEscaped(), told));
    lblComputer->setAccessibleDescription(
        computerEntry(*level) + QStringLiteral(": ") + how +
        (steps.isEmpty() ? QString() : QLatin1Char(' ') + steps.join(QLatin1Char(' '))));
    lblComputer->show();
    if (lblHint->isVisible())
        lblHint->raise();
}

void TForm1::showComputerAverages()
{
    for (int seat = 1; seat <= m_gs.playerCount && seat <= kSeats; ++seat) {
        if (m_computers->levelAt(seat))
            setAverageText(seat, averageText(seat));
    }
}

void TForm1::personActed()
{
    if (m_computers->acting() || m_computerCells.empty())
        return;
    m_computerCells.clear();
    showComputerCells();
}

void TForm1::showComputerCells()
{
    if (m_computerCellsGame != m_gs.gamesStarted) {
        m_computerCellsGame = m_gs.gamesStarted;
        m_computerCells.clear();
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int row = 1; row <= kRows; ++row) {
            const bool marked = std::find(m_computerCells.begin(), m_computerCells.end(),
                                          std::pair(seat, row)) != m_computerCells.end();
            m_cells[seat][row]->setComputerMark(marked);
        }
    }
}

void TForm1::showWinner()
{
    if (!isGameOver(m_gs) || m_gs.playerCount < 1) {
        lblWinner->hide();
        return;
    }
    const int seats = std::min(int(m_gs.playerCount), kSeats);
    std::int32_t best = m_gs.scores[1][RowGrand];
    for (int seat = 2; seat <= seats; ++seat)
        best = std::max(best, m_gs.scores[seat][RowGrand]);
    QStringList winners;
    for (int seat = 1; seat <= seats; ++seat) {
        if (m_gs.scores[seat][RowGrand] == best)
            winners << QString::fromLatin1(m_gs.playerNames[seat]);
    }
    const QString points =
        best == 1 ? QStringLiteral("1 point") : QStringLiteral("%1 points").arg(best);
    QString text;
    if (seats == 1) {
        text = QStringLiteral("%1 scores %2.").arg(winners.first(), points);
    } else if (winners.size() == 1) {
        text = QStringLiteral("%1 wins with %2.").arg(winners.first(), points);
    } else {
        const QString last = winners.takeLast();
        text = QStringLiteral("A tie: %1 and %2 with %3.")
                   .arg(winners.join(QStringLiteral(", ")), last, points);
    }
    lblWinner->setText(text);
    lblWinner->resize(lblWinner->width(),
                      std::max(44, lblWinner->heightForWidth(lblWinner->width())));
    lblWinner->setAccessibleDescription(text);
    lblWinner->show();
    lblWinner->raise();
}

bool TForm1::isCommandShortcut(QObject* receiver, const QKeyEvent* event) const
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != this)
        return false;
    const QKeySequence pressed(event->keyCombination());
    const QList<QAction*> actions = findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&](const QAction* action) {
        return !action->shortcut().isEmpty() && action->shortcut() == pressed;
    });
}

void TForm1::ReviewLastGameClick()
{
    if (m_advisor->lastGame().empty())
        return;
    if (!m_review)
        m_review = new ReviewWindow(this);
    if (m_advisor->strategy()) {
        openReview();
        return;
    }
    m_reviewWanted = true;
    m_advisor->requestStrategy();
    m_review->showWaiting();
}

void TForm1::openReview()
{
    m_reviewWanted = false;
    const std::optional<strategy::GameReview> review = m_advisor->reviewLastGame();
    if (!review) {
        showPlainMessage(this, QStringLiteral("The last game cannot be reviewed."));
        return;
    }
    m_review->showReview(*review, m_advisor->lastGameFinished());
}

void TForm1::moveHighlight(int step)
{
    const int seat = m_gs.currentPlayer;
    const auto preview = scorePreview(m_gs);
    // The open rows in board order; from none, Down starts at the top and Up at the bottom.
    std::vector<int> open;
    for (int row = 1; row <= kRows; ++row) {
        if (preview[row].shown)
            open.push_back(row);
    }
    if (open.empty() || seat < 1)
        return;
    const auto at = std::find(open.begin(), open.end(), m_highlightRow);
    int index = 0;
    if (at == open.end())
        index = step > 0 ? 0 : int(open.size()) - 1;
    else
        index = (int(at - open.begin()) + step + int(open.size())) % int(open.size());
    m_highlightRow = open[std::size_t(index)];
    m_highlightSeat = seat;
    m_highlightGame = m_gs.gamesStarted;
    refreshAnnotations();
}

void TForm1::refreshAnnotations()
{
    m_advisor->sync();
    if (!m_hintKey.isEmpty() && m_hintKey != positionKey())
        clearHint();
    const int current = m_gs.currentPlayer;
    const bool running = !m_gs.noGameRunning && isSeat(current);
    const auto preview = scorePreview(m_gs);
    if (!running || !preview[m_highlightRow].shown)
        m_highlightRow = 0;
    if (m_highlightSeat != current || m_highlightGame != m_gs.gamesStarted)
        m_highlightRow = 0; // the keyboard's row is the current player's only

    int yombaBonus = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int row = 1; row <= kRows; ++row) {
            ScoreCell* c = m_cells[seat][row];
            QString shown;
            if (seat == current && ShowPreview->isChecked() && preview[row].shown) {
                const int points = preview[row].score.points;
                shown = c->text().isEmpty() ? QString::number(points)
                                            : QStringLiteral("+%1").arg(points);
                yombaBonus = std::max(yombaBonus, preview[row].score.yombaBonus);
            }
            c->setPreview(shown);
            c->setDoubled(seat <= m_gs.playerCount && m_gs.doubledRow[seat] == row);
            c->setHighlighted(seat == current && row == m_highlightRow);
        }
    }
    // A click in a row that pays for five of a kind would also bring the Yomba bonus.
    if (yombaBonus > 0)
        m_cells[current][RowYomba]->setPreview(QStringLiteral("+%1").arg(yombaBonus));

    m_seatMark->setVisible(running);
    if (running) {
        m_seatMark->setGeometry(111 + kColumnStep * (current - 1) - 5, 21, 42, 389);
        m_seatMark->lower();
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        QFont f = m_nameCell[seat]->font();
        f.setBold(running && seat == current);
        m_nameCell[seat]->setFont(f);
    }
    // A person does not take back the computer's score.
    UndoScore->setEnabled(canUndoScore(m_gs) &&
                          !m_computers->levelAt(m_gs.undoPoint->currentPlayer));
    const bool over = isGameOver(m_gs);
    Hint->setEnabled(running && !over);
    ReviewLastGame->setEnabled(!m_advisor->lastGame().empty());
    btnReview->setVisible(over && !m_advisor->lastGame().empty());
    showComputerCells();
    showWinner();
    updateAccessibleNames();
    if (m_computers->wantsTable())
        m_advisor->requestStrategy();
    m_computers->sync();
}

void TForm1::updateAccessibleNames()
{
    static const char* const faceWords[7] = {"", "one", "two", "three", "four", "five", "six"};
    const int current = m_gs.currentPlayer;
    const auto preview = scorePreview(m_gs);
    const bool previewShown = ShowPreview->isChecked();
    for (int seat = 1; seat <= kSeats; ++seat) {
        QString player = QString::fromLatin1(m_gs.playerNames[seat]);
        if (player.isEmpty())
            player = QStringLiteral("Seat %1").arg(seat);
        for (int row = 1; row <= kRows; ++row) {
            ScoreCell* c = m_cells[seat][row];
            QString name = player + QStringLiteral(", ") + latin1(kRowLayouts[row].caption) +
                           QStringLiteral(": ");
            name += c->text().isEmpty() ? QStringLiteral("open") : c->text();
            if (seat == current && previewShown && preview[row].shown) {
                const RowScore& s = preview[row].score;
                name += c->text().isEmpty()
                            ? QStringLiteral(", %1 if scored now").arg(s.points)
                            : QStringLiteral(", %1 more if scored now").arg(s.points);
                if (s.yombaBonus > 0)
                    name += QStringLiteral(", with a Yomba bonus of %1").arg(s.yombaBonus);
            }
            if (c->isDoubled())
                name += QStringLiteral(", doubled");
            if (c->hasComputerMark())
                name += QStringLiteral(", the computer's last score");
            c->setAccessibleName(name);
        }
    }
    for (int die = 1; die <= kDice; ++die) {
        const int face = m_gs.dice[die];
        if (face < 1 || face > 6)
            continue;
        QString name =
            QStringLiteral("Die %1: %2, %3")
                .arg(die)
                .arg(latin1(faceWords[face]),
                     m_gs.dieColours[die] == 1 ? QStringLiteral("green") : QStringLiteral("pink"));
        if (!dieShown(m_gs, die))
            name += QStringLiteral(", to be rolled");
        m_dieImage[die]->setAccessibleName(name);
    }
    const int rollsLeft = m_gs.rollEnabled ? 3 - m_gs.rollsUsed : 0;
    btnRollDice->setAccessibleDescription(
        rollsLeft > 0 ? QStringLiteral("%1 rolls left").arg(rollsLeft)
                      : QStringLiteral("No rolls left: score a row on the board"));
    btnDoubler->setAccessibleDescription(m_gs.doublerPending
                                             ? QStringLiteral("Armed: the next score is doubled")
                                             : QStringLiteral("Doubles the next score, once"));
    lblCurrPl->setAccessibleName(QStringLiteral("Current player: ") + lblCurrPl->text());
}

void TForm1::btnDoublerClick()
{
    if (!personMayPlay())
        return;
    personActed();
    toggleDoubler(m_gs, *this);
    // The keys go on marking dice and rolling, as after a roll, when the mouse armed it.
    focusForKeys();
    refreshAnnotations();
}

void TForm1::dropPendingInput()
{
    m_droppingInput = true;
    QCoreApplication::processEvents();
    m_droppingInput = false;
}

void TForm1::imageClick(int die)
{
    if (!personMayPlay())
        return;
    personActed();
    markDieForRoll(m_gs, *this, die);
    refreshAnnotations();
}

void TForm1::imPlayerClick()
{
    const int seat = m_gs.currentPlayer;
    showPictureOf(isSeat(seat) ? QString::fromLatin1(m_gs.playerNames[seat]) : QString());
}

// Loads a picture only for a player other than the one whose picture it holds; one without a
// picture leaves it hidden and the held picture kept.
void TForm1::showPictureOf(const QString& name)
{
    m_pictureWanted = name;
    imPlayer->show();
    if (shownPicture == name)
        return;
    const PlayerPicture picture = PlayerPictures::instance().picture(name);
    if (picture.status == PlayerPicture::Ready) {
        imPlayer->setPicture(picture.image);
        shownPicture = name;
        return;
    }
    // No picture, one that cannot be shown, or one still decoding: pictureDecoded shows it.
    imPlayer->hide();
}

void TForm1::pictureDecoded(const QString& name)
{
    if (name != m_pictureWanted)
        return;
    const PlayerPicture picture = PlayerPictures::instance().picture(name);
    if (picture.status == PlayerPicture::Ready) {
        imPlayer->setPicture(picture.image);
        imPlayer->show();
        shownPicture = name;
    } else if (shownPicture == name) {
        // The file on screen no longer decodes (read again for a new game).
        shownPicture.clear();
        imPlayer->clearPicture();
        imPlayer->hide();
    }
}

void TForm1::New1Click()
{
    // A new game reads the pictures again. The one on screen stays while its file decodes
    // anew; a file that has gone takes it away.
    PlayerPictures& pictures = PlayerPictures::instance();
    pictures.forget();
    if (!shownPicture.isEmpty() && pictures.picture(shownPicture).status != PlayerPicture::Decoding)
        shownPicture.clear();
    askNewGame(m_gs, *this);
    refreshAnnotations();
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::AddaPlayer1Click()
{
    if (m_form3)
        m_form3->exec();
}

void TForm1::PickforPlay1Click()
{
    const RosterRead roster = readRoster();
    if (!roster.error.isEmpty()) {
        showPlainMessage(this, roster.error);
        return;
    }
    // A roster that is no regular file, or too large, is left alone: the lists get nothing
    // from it.
    if (!roster.refusal.isEmpty())
        showPlainMessage(this, roster.refusal);
    if (m_form2) {
        m_form2->mergeRoster(roster.names);
        m_form2->exec();
    }
    if (m_gs.playerCount == 0)
        showMessage(kPickPlayersMessage);
    else
        newGame(m_gs, *this);
    refreshAnnotations();
}

void TForm1::seatChosenPlayers(const SeatChoice& chosen)
{
    if (seatPlayers(m_gs, chosen) > 0)
        showSeatedPlayers();
}

void TForm1::showSeatedPlayers()
{
    New1->setEnabled(true);
    setRollState(m_gs, *this, true, m_gs.rollCaption);
    // The picture on screen may belong to an earlier choice; the new one is read anew.
    shownPicture.clear();
    QStringList refusals; // histories that are no regular file, or too large
    for (int seat = 1; seat <= kSeats; ++seat) {
        const std::string& name = m_gs.playerNames[seat];
        if (name.empty())
            continue;
        showName(m_nameCell[seat], QString::fromLatin1(name.substr(0, 6)));
        if (m_computers->levelAt(seat)) {
            setAverageText(seat, averageText(seat));
            continue;
        }
        QString refusal;
        const QString average = playerAverage(QString::fromLatin1(name), &refusal);
        setAverageText(seat, average.toLatin1().toStdString());
        if (!refusal.isEmpty() && !refusals.contains(refusal))
            refusals << refusal;
    }
    if (!refusals.isEmpty())
        showPlainMessage(this, refusals.join(QStringLiteral("\r\n")));
    setSeatChecked(1, true);
    btnRollDice->show();
    lblCurrPl->show();
    lblCP->show();
    imPlayer->show();
}

// The first six characters of a name, in a smaller size of the cell's font where they would
// not fit its width.
void TForm1::showName(QLineEdit* cell, const QString& name)
{
    QFont font = pixelFont("Arial", 12);
    const int room = cell->contentsRect().width() - 4;
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(name) > room)
        font.setPixelSize(font.pixelSize() - 1);
    cell->setFont(font);
    cell->setText(name);
    cell->home(false);
}

void TForm1::SoundOnClick()
{
    SoundOn->setChecked(true);
    SoundOff->setChecked(false);
}

void TForm1::SoundOffClick()
{
    SoundOn->setChecked(false);
    SoundOff->setChecked(true);
}

void TForm1::paintAllWindows(const QColor& colour)
{
    for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_form2),
                            static_cast<QWidget*>(m_form3), static_cast<QWidget*>(m_form4),
                            static_cast<QWidget*>(m_about)})
        setWindowColour(window, colour);
}

void TForm1::SColorClick()
{
    // The chooser opens with the colour last confirmed, whatever was picked before a cancel.
    QColorDialog* chooser = colorDialog();
    chooser->setCurrentColor(m_chosenColour);
    if (chooser->exec() != QDialog::Accepted)
        return;
    m_chosenColour = chooser->currentColor();
    paintAllWindows(m_chosenColour);
}

void TForm1::RColorClick()
{
    setDesignColour(this, YombaWindow::TForm1);
    setDesignColour(m_form2, YombaWindow::TForm2);
    setDesignColour(m_form3, YombaWindow::TForm3);
    setDesignColour(m_form4, YombaWindow::TForm4);
    setDesignColour(m_about, YombaWindow::TAboutBox);
}

void TForm1::DisplayStatBoardClick()
{
    // After the game is over it shows the last seat's game as the one just played, when that
    // game is on file; one whose record failed leaves the board as before it.
    const int seat = m_gs.currentPlayer;
    const bool onFile =
        !isSeat(seat) || m_unrecordedGame[seat] == 0 || m_unrecordedGame[seat] != m_gs.gamesStarted;
    showStatBoard(seat, m_gs.noGameRunning && onFile ? StatBoardMode::AfterGame
                                                     : StatBoardMode::DuringGame);
}

void TForm1::AboutClick()
{
    if (!m_about)
        return;
    m_about->setVersionText(QStringLiteral("Version: ") + m_version.FileVersion);
    if (m_about->isVisible()) {
        m_about->raise();
        m_about->activateWindow();
    } else {
        m_about->show();
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!mayClose(m_gs, *this)) {
        event->ignore();
        return;
    }
    m_computers->stop();
    // The windows go at once; the closing sound then plays to its end.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->hide();
    }
    playSound(Sound::Tyfpy);
    event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (m_droppingInput && isUserInput(event->type())) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this)
            return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (m_droppingInput && widget && widget->window() == this) {
            event->accept(); // no shortcut: its key press is dropped with the rest
            return true;
        }
        // The board's commands come before a text field's own keys (Ctrl+Z, letters): the
        // field that holds the focus for the keys would take them otherwise.
        if (isCommandShortcut(watched, static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress)
        return FormKeyPress(watched, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyRelease)
        m_lastKey = nullptr;
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::FormKeyPress(QObject* receiver, QKeyEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != this)
        return false;
    // A key that its first receiver ignored comes back here for each parent: handle it once.
    auto* first = qobject_cast<QWidget*>(m_lastKeyReceiver.data());
    if (event == m_lastKey && first && widget->isAncestorOf(first))
        return false;
    m_lastKey = event;
    m_lastKeyReceiver = receiver;

    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Roll Dice is the window's default button; a focused button takes Enter itself.
        if (qobject_cast<QAbstractButton*>(widget) || btnRollDice->isHidden() ||
            !btnRollDice->isEnabled())
            return false;
        btnRollDice->click();
        return true;
    }
    const QString text = event->text();
    if (m_keyPreview && text.size() == 1 && text[0] >= QLatin1Char('1') &&
        text[0] <= QLatin1Char('5') && personMayPlay()) {
        personActed();
        keyPressed(m_gs, *this, text[0].toLatin1());
        refreshAnnotations();
    }
    if (key == Qt::Key_H && !(event->modifiers() & ~Qt::KeypadModifier) && Hint->isEnabled()) {
        HintClick();
        return true;
    }
    // The rest of a turn from the keyboard: Up and Down choose a row, Space scores it, D arms
    // or disarms the doubler.
    if (!m_keyPreview || m_gs.noGameRunning || event->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (!personMayPlay())
        return false;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        moveHighlight(key == Qt::Key_Down ? 1 : -1);
        return true;
    }
    if (key == Qt::Key_Space && m_highlightRow != 0) {
        scoreFromBoard(m_gs.currentPlayer, m_highlightRow);
        return true;
    }
    if (key == Qt::Key_D && btnDoubler->isVisible()) {
        btnDoubler->click();
        return true;
    }
    return false;
}

} // namespace yomba
