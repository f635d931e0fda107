/*
 * Creates the board's widgets at fixed pixel positions and hands them back unwired. Rows come from
 * one table, kRowLayouts, which serves both the labels and the score cells; columns come from the
 * seat number times kColumnStep. Each widget is a child of the client passed in, which therefore
 * owns it, and gets an object name built from its seat, row or die. The callers store the pointers
 * and connect the signals.
 */
#include "boardlayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "rules.h"
#include "scorecell.h"
#include "widgets.h"

namespace yomba {

namespace {

// One row of the score board: where its cells sit, its label to the left of seat 1 and the
// tooltip of its cells. The cell names come from rowSuffix().
struct RowLayout {
    // Shared by the cells of all seats in this row; their x comes from the seat alone.
    int cellY;
    const char* labelName;
    int labelX, labelY;
    const char* caption;
    int labelPixels; // 0: the window's default font
    bool bold;
    bool rightAligned;
    const char* tooltip;
};

// The tooltip of the two section totals, the bonus and the grand total.
const char kNoEntry[] = "You CAN'T go here";

// Indexed directly by row number, with an empty entry 0 so that row 1 is "Ones". The order has to
// agree with rowSuffix() and isCategory(), which are asked with the same number; moving an entry
// would put captions and tooltips on the wrong cells.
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

} // namespace

QString boardRowCaption(int row)
{
    // A row outside 1..kRows gives a null string rather than reading past the table.
    return row >= 1 && row <= kRows ? latin1(kRowLayouts[row].caption) : QString();
}

QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, const char* caption)
{
    auto* label = new QLabel(latin1(caption), parent);
    label->setObjectName(latin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

void makeRowLabels(QWidget* client)
{
    for (int row = 1; row <= kRows; ++row) {
        const RowLayout& rowLayout = kRowLayouts[row];
        QLabel* label = makeLabel(client, rowLayout.labelName, rowLayout.labelX, rowLayout.labelY,
                                  rowLayout.caption);
        // The label was sized for the default font when it was made, so a new font needs a second
        // adjustSize(), or the caption could be cut.
        if (rowLayout.labelPixels != 0) {
            label->setFont(pixelFont("MS Sans Serif", rowLayout.labelPixels, rowLayout.bold));
            label->adjustSize();
        }
        if (rowLayout.rightAligned)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

QRadioButton* makeSeatRadio(QWidget* client, int seat)
{
    auto* radio = new QRadioButton(client);
    radio->setObjectName(QStringLiteral("rbP%1").arg(seat));
    // Seat 1 stands at 120 and seat 3 at 120 + 52 * 2 = 224. Radio, name, average and score cells
    // use different left edges but share one centre line, 127 for seat 1.
    radio->setGeometry(120 + kColumnStep * (seat - 1), 24, 14, 14);
    // Checked only by the program, which unchecks the others itself.
    radio->setAutoExclusive(false);
    // Being disabled stops clicks and keys only; setChecked() from the program still works.
    radio->setEnabled(false);
    return radio;
}

QLineEdit* makeNameCell(QWidget* client, int seat)
{
    auto* name = new QLineEdit(client);
    name->setObjectName(QStringLiteral("P%1Name").arg(seat));
    // At 46 wide in a column step of 52, neighbouring names keep a gap of 6 pixels.
    name->setGeometry(104 + kColumnStep * (seat - 1), 39, 46, 17);
    name->setFrame(false);
    name->setReadOnly(true);
    name->setAlignment(Qt::AlignCenter);
    name->setFont(pixelFont("Arial", 12));
    // A click here must not take the keyboard focus away from the field that holds it during play.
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
    // The row is used as an index unchecked, so callers pass 1..kRows.
    const RowLayout& rowLayout = kRowLayouts[row];
    auto* cell = new ScoreCell(client);
    cell->setObjectName(QStringLiteral("P%1").arg(seat) + latin1(rowSuffix(row)));
    cell->setGeometry(111 + kColumnStep * (seat - 1), rowLayout.cellY, 32, 17);
    cell->setDesignTooltip(latin1(rowLayout.tooltip));
    if (!isCategory(row))
        cell->setFocusPolicy(Qt::NoFocus); // Tab passes over the totals
    return cell;
}

PictureBox* makeDieImage(QWidget* client, int die)
{
    // Three dice above and two below, set between them; entry 0 is a filler, and die must be
    // 1..kDice.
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

// A framed, hidden panel of text over the player's picture.
QLabel* makePanel(QWidget* client, const char* name, const QString& accessibleName,
                  const QColor& background)
{
    auto* panel = new QLabel(client);
    panel->setObjectName(latin1(name));
    // The same rectangle the board window gives the player's picture, so the panel covers it
    // exactly until a caller resizes it.
    panel->setGeometry(426, 252, 167, 165);
    panel->setWordWrap(true);
    panel->setFont(pixelFont("MS Sans Serif", 12));
    // A label paints no background by default, and the picture beneath would show through the
    // text.
    panel->setAutoFillBackground(true);
    panel->setFrameShape(QFrame::Box);
    QPalette palette = panel->palette();
    // Set on the panel's own palette, so these two roles no longer follow the parent's when the
    // window is given another colour.
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    panel->setAccessibleName(accessibleName);
    panel->hide();
    return panel;
}

} // namespace yomba
