/*
 * Shows the rules of the game as a fixed page of HTML in a dialog of its own: the constructor puts
 * the text of rulesText into a scrolling view above a Close button. The page takes no figure from
 * the scoring code, so a changed rule, key or menu name has to be changed here by hand as well.
 */
#include "howtoplay.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "widgets.h"

namespace yomba {

// The figures in the page hang together, so change them together: twelve rows once and the Dumper
// three times give the fifteen turns, 25 and 40 give the 65 of a Flush or Straight, and 63 is
// three dice of each face, 3 x (1+2+3+4+5+6). A Full House of 3-3-3-5-5 adds up to 19 and pays 28,
// one and a half times that rounded down.
QString HowToPlayWindow::rulesText()
{
    // A raw string, so quotes and line breaks stand as they are, but a closing parenthesis
    // directly followed by a double quote would end it early. The view reads the text as HTML: a
    // literal ampersand or angle bracket has to be written as an entity, as in the menu paths.
    return QStringLiteral(R"(
<h2>Yomba: how to play</h2>
<p>One to six players share the board, each with a column of his own. The player with the
highest Grand Total wins; every game also counts in each player's own statistics.</p>

<h3>A turn</h3>
<ol>
<li>Every turn starts with a roll of all five dice.</li>
<li>Mark the dice you want to throw again: click them, or press their keys. A marked die
disappears until the roll.</li>
<li>Press <b>Roll Dice</b> (or Enter). You have two such rolls; the button counts them down.</li>
<li>Click one of your open rows to score the dice there. You may score after any roll; after the
third you must.</li>
</ol>
<p>While you choose, each of your open rows shows in light grey what the dice would score
there (Options &gt; Show Score Preview). A row you score is filled for the rest of the game,
also with 0. Each player fills twelve rows once and the Dumper three times: fifteen turns. The
game ends when the last seat has finished.</p>

<h3>What each row pays</h3>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td>Ones &hellip; Sixes</td><td>the sum of the dice showing that face</td></tr>
<tr><td>3 of A Kind</td><td>the sum of all five dice, when at least three show one face</td></tr>
<tr><td>4 of A Kind</td><td>the sum of all five dice, when at least four show one face</td></tr>
<tr><td>Full House</td><td>one and a half times the sum of all five (rounded down), for three of
one face and two of another or the same face</td></tr>
<tr><td>Flush</td><td>25 for five dice of one colour (each die is green or pink)</td></tr>
<tr><td>Straight</td><td>40 for 1-2-3-4-5 or 2-3-4-5-6</td></tr>
<tr><td>Flush or Straight</td><td>65 when the dice are both: a straight in one colour</td></tr>
<tr><td>Yomba</td><td>50 for five of a kind</td></tr>
<tr><td>Dumper</td><td>the sum of all five dice, whatever they show; scored three times, as a
running sum</td></tr>
</table>
<p>A row that the dice do not make scores 0.</p>

<h3>Bonuses and the doubler</h3>
<ul>
<li><b>Upper bonus:</b> 35 when Ones to Sixes add up to 63 or more; 60 instead when every one
of them holds at least three dice of its face.</li>
<li><b>Yomba bonus:</b> a further five of a kind, scored in another row while your Yomba row
holds more than 0, adds 100 to the Yomba row (the row you score it in must pay something for
it).</li>
<li><b>The doubler:</b> once per game, press <b>DOUBLE</b> (it reads "Pending") before you
score: that row's points are doubled, and a Yomba bonus with it is 200. Press it again to take
it back. The cell that got the doubled score keeps a mark.</li>
<li>Grand Total = Upper Total + Lower Total + Bonus.</li>
</ul>

<h3>Undo</h3>
<p>Game &gt; Undo Score (Ctrl+Z) takes back a misclick until the next player does anything.
The next player's first roll stays the same. A score that finished a player's game cannot be
taken back.</p>

<h3>The stat board</h3>
<p>When you finish a game it is recorded, and your stat board shows the score of this game,
your average before and after it, over the last ten games and over the last 30 days, the score
you need next time to raise your average to the next whole number, the rank of this game among
all yours with its percentile, the number of games, and your best and worst game.
Options &gt; Display Stat Board shows it at any time. Ending a running game early (New or
Exit, answered Yes) records every player's current score as a finished game.</p>

<h3>Keys</h3>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td>1 2 3</td><td>mark the top row of dice, left to right</td></tr>
<tr><td>4 5</td><td>mark the bottom row of dice, left to right</td></tr>
<tr><td>Enter</td><td>Roll Dice</td></tr>
<tr><td>Up, Down</td><td>choose one of your open rows</td></tr>
<tr><td>Space</td><td>score the chosen row</td></tr>
<tr><td>D</td><td>arm or disarm the doubler</td></tr>
<tr><td>Ctrl+Z</td><td>Undo Score</td></tr>
<tr><td>Ctrl+N, Ctrl+Q</td><td>Game &gt; New, Game &gt; Exit</td></tr>
</table>
)");
}

HowToPlayWindow::HowToPlayWindow(QWidget* parent) : QDialog(parent, kDialogFrame)
{
    setObjectName(QStringLiteral("HowToPlayWindow"));
    setWindowTitle(QStringLiteral("How to Play Yomba"));
    resize(560, 640);
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("Rules"));
    text->setHtml(rulesText());
    text->setAccessibleName(QStringLiteral("The rules of Yomba"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    // Enter presses a dialog's default button, so the page can be left from the keyboard; the
    // ampersand in the label adds Alt+C.
    close->setDefault(true);
    // Hidden, not destroyed: a pointer to the window stays good and it can be shown again without
    // being rebuilt.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    // The alignment keeps the button at its own width; without it the layout would stretch it
    // across the window. The spare height goes to the text view.
    layout->addWidget(close, 0, Qt::AlignRight);
    keepOnScreen(this);
}

} // namespace yomba
