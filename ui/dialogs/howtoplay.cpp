/*
 * Shows the rules and the help for the whole program in a window with one scrolling text and a
 * Close button. The constructor fills the text once from rulesText(), and closing only hides the
 * window, so a later showing finds the same text again. The scores, menu names and keys in it are
 * written out by hand and not taken from the code that applies them. A change to a score, a
 * shortcut or a menu entry elsewhere therefore has to be made in this text too.
 */
#include "howtoplay.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "widgets.h"

namespace yomba {

// Static and without side effects, so the text can be had without creating a window; each call
// builds the string anew. It is made of two separately translated pieces joined by +, the second
// holding only the section on playing online. tr() looks up a piece by its entire source text:
// changing a single character in it means that an existing translation no longer matches, and that
// piece appears in the source language until it is translated again. An edit to one piece leaves
// the translation of the other valid.
QString HowToPlayWindow::rulesText()
{
    // In the raw string quotes need no escaping, and it ends only at the closing parenthesis
    // followed by html and a quote. Line breaks count as spaces in HTML, but a literal ampersand
    // or angle bracket must be written as an entity, as in the menu paths. The figures can be
    // checked by hand: 5 5 5 2 2 adds up to 19, so a Full House pays 28. Three dice of each face
    // give 3 x 21 = 63, the bonus threshold; four Sixes with one Three and three of each other
    // face also reach 63, but earn 35, not 60.
    return tr(R"html(
<h2>Yomba: how to play</h2>
<p>One to six players share the board, each with a column of his own; a seat can also be
played by the computer. The player with the highest Grand Total wins; every game of a person
also counts in his own statistics.</p>

<h3>A turn</h3>
<ol>
<li>Every turn starts with a roll of all five dice. Each die is green or pink.</li>
<li>Mark the dice you want to throw again: click them, or press their keys (1 2 3 for the top
row of dice, 4 5 for the bottom row). A marked die disappears until the roll.</li>
<li>Press <b>Roll Dice</b> (or Enter). You have two such rolls; the button counts them down.</li>
<li>Click one of your open rows to score the dice there, or choose it with Up and Down and press
Space. You may score after any roll; after the third you must.</li>
</ol>
<p>A row you score is filled for the rest of the game, also with 0. Each player fills twelve
rows once and the Dumper three times: fifteen turns. The game ends when the last seat has
finished; the button then reads "Game Over!".</p>

<h3>The score preview</h3>
<p>While you choose, each of your open rows shows in light grey italics what the dice would
score there, doubled while the doubler is armed; a filled Dumper shows what it would add
("+23"), and the Yomba cell shows "+100" when a five of a kind would bring the Yomba bonus.
Options &gt; Show Score Preview switches it off and on. The column of the player whose turn it
is is framed.</p>

<h3>What each row pays</h3>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td>Ones, Twos, Threes, Fours, Fives, Sixes</td><td>the sum of the dice showing that
face</td></tr>
<tr><td>Upper Total</td><td>Ones to Sixes added up</td></tr>
<tr><td>3 of A Kind</td><td>the sum of all five dice, when at least three show one face</td></tr>
<tr><td>4 of A Kind</td><td>the sum of all five dice, when at least four show one face</td></tr>
<tr><td>Full House</td><td>one and a half times the sum of all five (rounded down), for three of
one face and two of another or the same face</td></tr>
<tr><td>Flush</td><td>25 for five dice of one colour; 65 when they are also a straight</td></tr>
<tr><td>Straight</td><td>40 for 1-2-3-4-5 or 2-3-4-5-6; 65 when the dice are also all of one
colour</td></tr>
<tr><td>Yomba</td><td>50 for five of a kind</td></tr>
<tr><td>Dumper</td><td>the sum of all five dice, whatever they show; scored three times, as a
running sum</td></tr>
<tr><td>Lower Total</td><td>3 of A Kind to Dumper added up</td></tr>
<tr><td>Bonus</td><td>the upper bonus (below)</td></tr>
<tr><td>Grand Total</td><td>Upper Total + Lower Total + Bonus</td></tr>
</table>
<p>A row that the dice do not make scores 0. A straight of one colour scores 65 whether you
score it in Flush or in Straight.</p>

<h3>Bonuses and the doubler</h3>
<ul>
<li><b>Upper bonus:</b> 35 when Ones to Sixes add up to 63 or more; 60 instead when every one
of them holds at least three dice of its face.</li>
<li><b>Yomba bonus:</b> a further five of a kind, scored in another row while your Yomba row
holds more than 0, adds 100 to the Yomba row (the row you score it in must pay something for
it).</li>
<li><b>The doubler:</b> once per game, press <b>DOUBLE</b> (or D; it reads "Pending") before
you score: that row's points are doubled, and a Yomba bonus with it is 200. Press it again to
take it back. The cell that got the doubled score keeps a mark.</li>
</ul>

<h3>Undo</h3>
<p>Game &gt; Undo Score (Ctrl+Z) takes back your last score until a person next does anything
(marks a die, rolls, arms the doubler or scores). The next player's first roll stays the same.
The computer's seats do not count: their moves since your score are taken back with it, and
after your new choice they play their turns again. A score that finished a player's game cannot
be taken back, and no undo reaches back past one.</p>

<h3>Computer opponents</h3>
<p>In Players &gt; Pick for Play every seat's list offers, after the names, the computer at
three levels: <b>Beginner</b> plays a simple rule of thumb, <b>Casual</b> plays like a fair
player (mostly the best play, sometimes one close to it), <b>Expert</b> plays the best play
every time. On the board its seats are named "PC/Beg", "PC/Cas" and "PC/Exp"; the panel over
the picture says what it does. It plays through the same board, with the same sounds; its
games are not recorded and it has no stat board. Options &gt; Computer Speed sets the pause
between its steps: Slow, Normal, Fast or Instant. While it plays, clicks on the cells, the
dice and Roll Dice are ignored; the menus work.</p>

<h3>The hint</h3>
<p>Options &gt; Hint (H) shows the best play for the dice on the board over your picture,
without changing anything: which dice to roll again (framed in red, by their places on the
board) and which to keep, or the row to score (framed green) and whether to arm the doubler
first; with the expected final total of the best choice and of the next best. In a game of
several seats it also gives your chance to win. Where the play for the most points and the play
to win differ, it gives both, each as a sentence: the play for points with its expected total,
the play to win with its chance; the frames show the play for points. The very first time it
works out the strategy table, and says how far it is.</p>

<h3>The review</h3>
<p>Game &gt; Review Last Game, also offered as <b>Review this game</b> when a game ends, shows
each player's decisions in the last game: the dice, what he kept or the row he took, the best
choice there and the expected points the decision cost (0 for a best one). Per player: his
score, the best play (what a new game is worth played perfectly), the points lost and his luck;
a chart draws each player's expected final total after every decision. A decision taken after a
hint is marked "(hint followed)" or "(hint not followed)". In a game of several seats a second
chart draws each player's chance to win, and a column gives the chance his choices lost.
Nothing of it is written to the players' files.</p>

<h3>The stat board</h3>
<p>When you finish a game it is recorded, and your stat board shows the score of this game,
your average before and after it, over the last ten games and over the last 30 days, the score
you need next time to raise your average to the next whole number, the rank of this game among
all yours with its percentile, the number of games, and your best and worst game.
Options &gt; Display Stat Board shows it at any time. Its <b>Charts</b> button draws your
history: the Grand Total of every game with the average of your last ten, your totals in steps
of 25 beside those of the best play, and the points your choices cost in each game reviewed
since the program was started.</p>
<p>Ending a running game early (New or Exit) asks first: <b>Yes</b> records the current score of
every player who has scored as a finished game (a seat that has scored nothing is never
recorded), <b>End, Don't Record</b> ends the game without recording anything, <b>No</b> plays
on.</p>

<h3>The best games</h3>
<p>Options &gt; Best Games shows the ten best Grand Totals of every player in the game's folder,
with name, total and date, read from the players' histories; computer seats are not in it. At
Game Over the panel over the picture names the winner and marks a game that has entered the
ten.</p>

<h3>Players, pictures, sounds and colours</h3>
<ul>
<li>Players &gt; Add to PlayerFile adds names to the player file; Players &gt; Pick for Play
seats the players of the next game.</li>
<li><b>Pictures:</b> a JPEG named exactly like the player with ".jpg" (JANE.jpg for JANE), in
the game's folder, is shown at his turn and on his stat board.</li>
<li><b>Sounds:</b> rolls, remarkable and failed scores, bonuses and the end of a game have
sounds of their own, played from the game's folder; Sounds &gt; On and Off switch them.</li>
<li><b>Colours:</b> Options &gt; Set Colors paints every window in one colour of your choice;
Options &gt; Restore Colors gives each its own colour back.</li>
</ul>

<h3>Keys</h3>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td>1 2 3</td><td>mark the top row of dice, left to right</td></tr>
<tr><td>4 5</td><td>mark the bottom row of dice, left to right</td></tr>
<tr><td>Enter</td><td>Roll Dice</td></tr>
<tr><td>Up, Down</td><td>choose one of your open rows</td></tr>
<tr><td>Space</td><td>score the chosen row</td></tr>
<tr><td>D</td><td>arm or disarm the doubler</td></tr>
<tr><td>H</td><td>Options &gt; Hint</td></tr>
<tr><td>Ctrl+Z</td><td>Game &gt; Undo Score</td></tr>
<tr><td>Ctrl+N</td><td>Game &gt; New</td></tr>
<tr><td>Ctrl+Q</td><td>Game &gt; Exit</td></tr>
<tr><td>Ctrl++</td><td>Options &gt; Larger Board (Ctrl+= too)</td></tr>
<tr><td>Ctrl+-</td><td>Options &gt; Smaller Board</td></tr>
<tr><td>Ctrl+0</td><td>Options &gt; Designed Size</td></tr>
</table>
)html") + tr(R"html(
<h3>Playing online</h3>
<p>Game &gt; Play Online... seats you at a table with friends at their own computers, over an
XMPP account: give the server, your account and its password, the player who plays, and the
table. <b>Join Table</b> takes a seat at a table a friend hosts; <b>Host Table</b> opens one for
the number of seats given and invites the accounts listed. A line beside the dice says how the
table stands and whom it waits for. Undo Score is off at a table, and only your own games are
recorded on this computer.</p>
)html");
}

// The parent owns the window, and the window owns its children, so nothing is deleted by hand.
// Modality is not set here; it depends on how the caller shows the window. All texts are
// translated at this point, so a translator installed later does not change a window that already
// exists.
HowToPlayWindow::HowToPlayWindow(QWidget* parent) : QDialog(parent, kDialogFrame)
{
    // Object names are identifiers for finding widgets in code or style sheets; unlike the title
    // they are not translated and should stay stable.
    setObjectName(QStringLiteral("HowToPlayWindow"));
    setWindowTitle(tr("How to Play Yomba"));
    // A starting size only; the layout below shares out whatever size the window has.
    resize(560, 640);
    // QTextBrowser is read-only and scrolls by itself, which the rules need, being much longer
    // than the window is high.
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("Rules"));
    // The text must go in as HTML, since as plain text the tags would be shown. Qt renders only a
    // subset of HTML, so new markup in the rules has to stay within it.
    text->setHtml(rulesText());
    // No label stands beside the text, so this is the name a screen reader announces for it.
    text->setAccessibleName(tr("The rules of Yomba"));
    // The ampersand makes C the button's shortcut letter; a translation has to place its own.
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    // Enter presses Close, unless the widget with the focus uses the key itself.
    close->setDefault(true);
    // hide() neither sets a result nor emits finished(), accepted() or rejected(), so code that
    // must notice the closing cannot rely on those signals for this button. The object and its
    // loaded text survive and can be shown again without parsing the HTML anew.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    // Passing the window installs the layout on it; the widgets are then stacked in the order they
    // are added.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    // The alignment keeps the button at its natural width on the right instead of stretching it
    // across the window; extra height goes to the text above.
    layout->addWidget(close, 0, Qt::AlignRight);
    // Comes after resize(), so that the window already has its intended size and not the default
    // one when its place on the screen is dealt with.
    keepOnScreen(this);
}

} // namespace yomba
