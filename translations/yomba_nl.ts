<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BestGames</name>
    <message>
        <source>Yomba Best Games</source>
        <translation>Beste spellen van Yomba</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reading the histories...</source>
        <translation>De geschiedenissen worden gelezen...</translation>
    </message>
    <message>
        <source>There are no games on file yet.</source>
        <translation>Er zijn nog geen spellen opgeslagen.</translation>
    </message>
    <message>
        <source>1 history could not be read and is left out.</source>
        <translation>1 geschiedenis kon niet worden gelezen en is weggelaten.</translation>
    </message>
    <message>
        <source>%1 histories could not be read and are left out.</source>
        <translation>%1 geschiedenissen konden niet worden gelezen en zijn weggelaten.</translation>
    </message>
    <message>
        <source>&amp;Best Games</source>
        <translation>&amp;Beste spellen</translation>
    </message>
    <message>
        <source>A best game: %1 is number %2 of the ten best.</source>
        <translation>Een van de beste spellen: %1 staat op plaats %2 van de tien beste.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>You CAN&apos;T go here</source>
        <translation>Hier KUN je niets invullen</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Enen</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>ENEN</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Tweeën</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>TWEEËN</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Drieën</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>DRIEËN</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>VIEREN</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Vijven</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>VIJVEN</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Zessen</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>ZESSEN</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Som boven</translation>
    </message>
    <message>
        <source>3 of A Kind</source>
        <translation>3 gelijke</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Drie gelijke</translation>
    </message>
    <message>
        <source>4 of A Kind</source>
        <translation>4 gelijke</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Vier gelijke</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straat</translation>
    </message>
    <message>
        <source>Yomba</source>
        <translation>Yomba</translation>
    </message>
    <message>
        <source>YOMBA</source>
        <translation>YOMBA</translation>
    </message>
    <message>
        <source>Dumper</source>
        <translation>Dumper</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Som onder</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Eindtotaal</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Undo Score</source>
        <translation>Score &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>&amp;Laatste spel analyseren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pelers</translation>
    </message>
    <message>
        <source>&amp;Add to PlayerFile</source>
        <translation>&amp;Toevoegen aan spelersbestand</translation>
    </message>
    <message>
        <source>&amp;Pick for Play</source>
        <translation>&amp;Kiezen voor het spel</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Aan</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Uit</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Set &amp;Colors</source>
        <translation>&amp;Kleuren instellen</translation>
    </message>
    <message>
        <source>&amp;Restore Colors</source>
        <translation>Kleuren &amp;herstellen</translation>
    </message>
    <message>
        <source>&amp;Display Stat Board</source>
        <translation>&amp;Statistieken tonen</translation>
    </message>
    <message>
        <source>Show Score &amp;Preview</source>
        <translation>Score&amp;voorbeeld tonen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>Computer &amp;Speed</source>
        <translation>&amp;Computersnelheid</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langzaam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normaal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Snel</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Direct</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O&amp;ver</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>Spel&amp;regels</translation>
    </message>
    <message>
        <source>Yomba, A Dice Game of Skill and Luck</source>
        <translation>Yomba, dobbelen met kunde en geluk</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spelersnaam</translation>
    </message>
    <message>
        <source>Player Avg</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DUBBEL</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>Computerspeler</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Winnaar</translation>
    </message>
    <message>
        <source>&amp;Review this game</source>
        <translation>Dit spel &amp;analyseren</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Aan de beurt:</translation>
    </message>
    <message>
        <source>Dumpers Left</source>
        <translation>Dumpers over</translation>
    </message>
    <message>
        <source>&amp;Larger Board</source>
        <translation>&amp;Groter bord</translation>
    </message>
    <message>
        <source>S&amp;maller Board</source>
        <translation>K&amp;leiner bord</translation>
    </message>
    <message>
        <source>D&amp;esigned Size</source>
        <translation>&amp;Oorspronkelijke grootte</translation>
    </message>
    <message>
        <source>Play &amp;Online...</source>
        <translation>Online s&amp;pelen...</translation>
    </message>
</context>
<context>
    <name>BoardServices</name>
    <message>
        <source>%1 is played by the computer: its games are not recorded and it has no stat board.</source>
        <translation>%1 wordt door de computer gespeeld: zijn spellen worden niet vastgelegd en hij heeft geen statistieken.</translation>
    </message>
    <message>
        <source>End, Don&apos;t Record</source>
        <translation>Beëindigen, niet opslaan</translation>
    </message>
</context>
<context>
    <name>CardAnnotations</name>
    <message>
        <source>one</source>
        <translation>één</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Plaats %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>, %1 if scored now</source>
        <translation>, %1 als je nu scoort</translation>
    </message>
    <message>
        <source>, %1 more if scored now</source>
        <translation>, %1 erbij als je nu scoort</translation>
    </message>
    <message>
        <source>, with a Yomba bonus of %1</source>
        <translation>, met een Yomba-bonus van %1</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, verdubbeld</translation>
    </message>
    <message>
        <source>, the computer&apos;s last score</source>
        <translation>, de laatste score van de computer</translation>
    </message>
    <message>
        <source>Die %1: %2, %3</source>
        <translation>Steen %1: %2, %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>roze</translation>
    </message>
    <message>
        <source>, to be rolled</source>
        <translation>, wordt opnieuw gegooid</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls left</source>
        <translation>
            <numerusform>nog %n worp</numerusform>
            <numerusform>nog %n worpen</numerusform>
        </translation>
    </message>
    <message>
        <source>No rolls left: score a row on the board</source>
        <translation>Geen worpen meer: scoor een rij op het bord</translation>
    </message>
    <message>
        <source>Armed: the next score is doubled</source>
        <translation>Actief: de volgende score wordt verdubbeld</translation>
    </message>
    <message>
        <source>Doubles the next score, once</source>
        <translation>Verdubbelt één keer de volgende score</translation>
    </message>
    <message>
        <source>Current player: </source>
        <translation>Aan de beurt: </translation>
    </message>
</context>
<context>
    <name>ChoiceText</name>
    <message>
        <source>die </source>
        <translation>steen </translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>stenen %1 en %2</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, verdubbeld</translation>
    </message>
    <message>
        <source>rolled all five</source>
        <translation>alle vijf gegooid</translation>
    </message>
    <message>
        <source>roll all five</source>
        <translation>gooi alle vijf</translation>
    </message>
    <message>
        <source>rolled %1, kept %2</source>
        <translation>%1 gegooid, %2 gehouden</translation>
    </message>
    <message>
        <source>roll %1 again, keep %2</source>
        <translation>gooi %1 opnieuw, houd %2</translation>
    </message>
    <message>
        <source>Roll all five dice again.</source>
        <translation>Gooi alle vijf stenen opnieuw.</translation>
    </message>
    <message>
        <source>Roll %1 again, keep %2.</source>
        <translation>Gooi %1 opnieuw, houd %2.</translation>
    </message>
    <message>
        <source>arm the doubler, then score %1.</source>
        <translation>zet de verdubbelaar aan en scoor dan %1.</translation>
    </message>
    <message>
        <source>disarm the doubler, then score %1.</source>
        <translation>zet de verdubbelaar uit en scoor dan %1.</translation>
    </message>
    <message>
        <source>score %1, doubled.</source>
        <translation>scoor %1, verdubbeld.</translation>
    </message>
    <message>
        <source>score %1.</source>
        <translation>scoor %1.</translation>
    </message>
    <message>
        <source>Stand: </source>
        <translation>Gooi niet meer: </translation>
    </message>
    <message>
        <source>Stand and %1</source>
        <translation>Gooi niet meer en %1</translation>
    </message>
    <message>
        <source>g</source>
        <comment>a green die&apos;s letter after its face, as in 6g: the colour&apos;s initial</comment>
        <translation>g</translation>
    </message>
    <message>
        <source>p</source>
        <comment>a pink die&apos;s letter after its face, as in 6p: the colour&apos;s initial</comment>
        <translation>r</translation>
    </message>
</context>
<context>
    <name>ComputerPanel</name>
    <message>
        <source>It plays by a rule of thumb.</source>
        <translation>Hij speelt op een vuistregel.</translation>
    </message>
    <message>
        <source>It plays by a rule of thumb until the best play is worked out (%1 %).</source>
        <translation>Hij speelt op een vuistregel tot de beste zet berekend is (%1 %).</translation>
    </message>
    <message>
        <source>It plays the best play every time.</source>
        <translation>Hij speelt altijd de beste zet.</translation>
    </message>
    <message>
        <source>It plays the best play most of the time, a near one otherwise.</source>
        <translation>Hij speelt meestal de beste zet, anders een die er dichtbij komt.</translation>
    </message>
</context>
<context>
    <name>ComputerSeats</name>
    <message>
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Computer (%1)</source>
        <translation>Computer (%1)</translation>
    </message>
    <message>
        <source>Rolls all five dice again.</source>
        <translation>Gooit alle vijf stenen opnieuw.</translation>
    </message>
    <message>
        <source>Keeps %1, rolls 1 die again.</source>
        <translation>Houdt %1, gooit 1 steen opnieuw.</translation>
    </message>
    <message numerus="yes">
        <source>Keeps %1, rolls %n dice again.</source>
        <translation>
            <numerusform>Houdt %1, gooit %n steen opnieuw.</numerusform>
            <numerusform>Houdt %1, gooit %n stenen opnieuw.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores %1</source>
        <translation>Scoort %1</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, verdubbeld</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>, and a Yomba bonus of %1</source>
        <translation>, plus een Yomba-bonus van %1</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Roll Dice</source>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Einde spel!</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dubbel</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>You can quit the game now, but your CURRENT scores will count against your statistics! Do you STILL wish to end the game now? </source>
        <translation>Je kunt het spel nu beëindigen, maar je HUIDIGE scores tellen mee in je statistieken! Wil je het spel TOCH nu beëindigen? </translation>
    </message>
    <message>
        <source>To play the game, pick some players: <byte value="xd"/>
Players|Pick for Play</source>
        <translation>Kies eerst spelers om het spel te spelen: <byte value="xd"/>
Spelers|Kiezen voor het spel</translation>
    </message>
    <message numerus="yes">
        <source>Roll Dice - %n turns left</source>
        <translation>
            <numerusform>Gooien - nog %n keer</numerusform>
            <numerusform>Gooien - nog %n keer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dumpers left</source>
        <translation>
            <numerusform>%n dumper over</numerusform>
            <numerusform>%n dumpers over</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;-- Board</source>
        <translation>&lt;-- Bord</translation>
    </message>
</context>
<context>
    <name>HintPanel</name>
    <message>
        <source>Working out the best play…</source>
        <translation>Beste zet wordt berekend…</translation>
    </message>
    <message>
        <source>There is no hint for this position.</source>
        <translation>Voor deze stand is er geen tip.</translation>
    </message>
    <message>
        <source>Expected final total: %1</source>
        <translation>Verwacht eindtotaal: %1</translation>
    </message>
    <message>
        <source>Next best: %1 (%2)</source>
        <translation>Op één na beste: %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;%2&lt;br&gt;%3</source>
        <translation>&lt;b&gt;Tip&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;%2&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Working out the best play: %1 %…</source>
        <translation>Beste zet wordt berekend: %1 %…</translation>
    </message>
    <message>
        <source>Chance to win: %1 %</source>
        <translation>Winkans: %1 %</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;br&gt;%3&lt;br&gt;%4</source>
        <translation>&lt;b&gt;Tip&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;br&gt;%3&lt;br&gt;%4</translation>
    </message>
    <message>
        <source>To win (%1 % chance): %2</source>
        <translation>Om te winnen (%1&#xa0;% kans): %2</translation>
    </message>
    <message>
        <source>For the most points (framed, expected %1): %2</source>
        <translation>Voor de meeste punten (omkaderd, verwacht %1): %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2</source>
        <translation>&lt;b&gt;Tip&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>Grand total of each game</source>
        <translation>Eindtotaal van elk spel</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Eindtotaal</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Spel %1: %2</translation>
    </message>
    <message>
        <source>Average of the last 10 games</source>
        <translation>Gemiddelde van de laatste 10 spellen</translation>
    </message>
    <message>
        <source>Game %1: average of the last 10 games %2</source>
        <translation>Spel %1: gemiddelde van de laatste 10 spellen %2</translation>
    </message>
    <message>
        <source>Best play&apos;s expected total (%1)</source>
        <translation>Verwacht totaal bij optimaal spel (%1)</translation>
    </message>
    <message>
        <source>Games by Grand total, beside the best play&apos;s</source>
        <translation>Spellen per eindtotaal, naast die van optimaal spel</translation>
    </message>
    <message>
        <source>Best play, as many games</source>
        <translation>Optimaal spel, evenveel spellen</translation>
    </message>
    <message>
        <source>%1, %2: %3 games</source>
        <translation>%1, %2: %3 spellen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Points lost to choices in the games reviewed</source>
        <translation>Punten verloren door keuzes in de geanalyseerde spellen</translation>
    </message>
    <message>
        <source>Reviewed game</source>
        <translation>Geanalyseerd spel</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verloren punten</translation>
    </message>
    <message>
        <source>Points lost to choices</source>
        <translation>Punten verloren door keuzes</translation>
    </message>
    <message>
        <source>Reviewed game %1: %2 points lost</source>
        <translation>Geanalyseerd spel %1: %2 punten verloren</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>C</source>
        <comment>the locale of this language&apos;s numbers: its language code, such as de</comment>
        <translation>nl</translation>
    </message>
</context>
<context>
    <name>PlayerSelection</name>
    <message>
        <source>The following pictures could not be located:</source>
        <translation>De volgende foto&apos;s zijn niet gevonden:</translation>
    </message>
    <message>
        <source>Simply copy a jpeg picture to the current directory, and name it the same as the player, like JANE.jpg.</source>
        <translation>Kopieer gewoon een JPEG-foto naar de huidige map en geef hem dezelfde naam als de speler, zoals JANE.jpg.</translation>
    </message>
    <message>
        <source>These pictures are there but cannot be shown:</source>
        <translation>Deze foto&apos;s zijn er wel, maar kunnen niet worden getoond:</translation>
    </message>
    <message>
        <source>Player &quot;%1&quot;: </source>
        <translation>Speler &quot;%1&quot;: </translation>
    </message>
    <message>
        <source>Games of such a player cannot be recorded, and no picture is shown for the player.</source>
        <translation>De spellen van zo&apos;n speler kunnen niet worden vastgelegd, en er wordt geen foto van de speler getoond.</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Expected final total after each decision; rings: best play where a decision cost points</source>
        <translation>Verwacht eindtotaal na elke beslissing; ringen: de beste zet waar een beslissing punten kostte</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Beurt</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Verwacht eindtotaal</translation>
    </message>
    <message>
        <source>: best play</source>
        <translation>: optimaal</translation>
    </message>
    <message>
        <source>Chance to win after each decision; rings: best to win where missed; stars: big swings</source>
        <translation>Winkans na elke beslissing; ringen: de beste zet om te winnen waar die gemist werd; sterren: grote omslagen</translation>
    </message>
    <message>
        <source>Chance to win (%)</source>
        <translation>Winkans (%)</translation>
    </message>
    <message>
        <source>: big swings</source>
        <translation>: grote omslagen</translation>
    </message>
</context>
<context>
    <name>ReviewLaunch</name>
    <message>
        <source>The last game cannot be reviewed.</source>
        <translation>Het laatste spel kan niet worden geanalyseerd.</translation>
    </message>
</context>
<context>
    <name>StrategyProvider</name>
    <message>
        <source>not enough memory</source>
        <translation>onvoldoende geheugen</translation>
    </message>
</context>
<context>
    <name>TableRequest</name>
    <message>
        <source>The server&apos;s port must be a number from 1 to 65535.</source>
        <translation>De poort van de server moet een getal van 1 tot 65535 zijn.</translation>
    </message>
    <message>
        <source>The server must be a host name, such as example.org.</source>
        <translation>De server moet een hostnaam zijn, zoals example.org.</translation>
    </message>
    <message>
        <source>The account must read name@server, such as alice@example.org.</source>
        <translation>Het account moet naam@server luiden, zoals alice@example.org.</translation>
    </message>
    <message>
        <source>The table must read name@service, such as t1@conference.example.org.</source>
        <translation>De tafel moet naam@dienst luiden, zoals t1@conference.example.org.</translation>
    </message>
    <message>
        <source>A name at the table has at most 10 characters.</source>
        <translation>Een naam aan tafel heeft hoogstens 10 tekens.</translation>
    </message>
    <message>
        <source>A table has 2 to 6 seats.</source>
        <translation>Een tafel heeft 2 tot 6 plaatsen.</translation>
    </message>
    <message>
        <source>%1 is not an account to invite.</source>
        <translation>%1 is geen account om uit te nodigen.</translation>
    </message>
    <message>
        <source>A seat needs a folder for its state.</source>
        <translation>Een plaats heeft een map nodig voor zijn stand.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
</context>
<context>
    <name>WinnerPanel</name>
    <message>
        <source>1 point</source>
        <translation>1 punt</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punt</numerusform>
            <numerusform>%n punten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 scores %2.</source>
        <translation>%1 scoort %2.</translation>
    </message>
    <message>
        <source>%1 wins with %2.</source>
        <translation>%1 wint met %2.</translation>
    </message>
    <message>
        <source>A tie: %1 and %2 with %3.</source>
        <translation>Gelijkspel: %1 en %2 met %3.</translation>
    </message>
</context>
<context>
    <name>yomba::Advisor</name>
    <message>
        <source>The strategy table could not be saved to %1, so it will be worked out again next time: %2</source>
        <translation>De strategietabel kon niet in %1 worden opgeslagen en wordt daarom de volgende keer opnieuw berekend: %2</translation>
    </message>
</context>
<context>
    <name>yomba::HistoryChartsWindow</name>
    <message>
        <source>Yomba Charts for %1</source>
        <translation>Yomba-grafieken van %1</translation>
    </message>
    <message>
        <source>The history could not be read to its end (%1); the charts show the games read before.</source>
        <translation>De geschiedenis kon niet tot het einde worden gelezen (%1); de grafieken tonen de eerder gelezen spellen.</translation>
    </message>
    <message>
        <source>1 line of the history could not be read and is left out.</source>
        <translation>1 regel van de geschiedenis kon niet worden gelezen en is weggelaten.</translation>
    </message>
    <message>
        <source>%1 lines of the history could not be read and are left out.</source>
        <translation>%1 regels van de geschiedenis konden niet worden gelezen en zijn weggelaten.</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their module is missing.</source>
        <translation>De grafieken kunnen niet worden getekend: hun module ontbreekt.</translation>
    </message>
</context>
<context>
    <name>yomba::HowToPlayWindow</name>
    <message>
        <source>How to Play Yomba</source>
        <translation>Zo speel je Yomba</translation>
    </message>
    <message>
        <source>The rules of Yomba</source>
        <translation>De regels van Yomba</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;Yomba: how to play&lt;/h2&gt;
&lt;p&gt;One to six players share the board, each with a column of his own; a seat can also be
played by the computer. The player with the highest Grand Total wins; every game of a person
also counts in his own statistics.&lt;/p&gt;

&lt;h3&gt;A turn&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Every turn starts with a roll of all five dice. Each die is green or pink.&lt;/li&gt;
&lt;li&gt;Mark the dice you want to throw again: click them, or press their keys (1 2 3 for the top
row of dice, 4 5 for the bottom row). A marked die disappears until the roll.&lt;/li&gt;
&lt;li&gt;Press &lt;b&gt;Roll Dice&lt;/b&gt; (or Enter). You have two such rolls; the button counts them down.&lt;/li&gt;
&lt;li&gt;Click one of your open rows to score the dice there, or choose it with Up and Down and press
Space. You may score after any roll; after the third you must.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;A row you score is filled for the rest of the game, also with 0. Each player fills twelve
rows once and the Dumper three times: fifteen turns. The game ends when the last seat has
finished; the button then reads &quot;Game Over!&quot;.&lt;/p&gt;

&lt;h3&gt;The score preview&lt;/h3&gt;
&lt;p&gt;While you choose, each of your open rows shows in light grey italics what the dice would
score there, doubled while the doubler is armed; a filled Dumper shows what it would add
(&quot;+23&quot;), and the Yomba cell shows &quot;+100&quot; when a five of a kind would bring the Yomba bonus.
Options &amp;gt; Show Score Preview switches it off and on. The column of the player whose turn it
is is framed.&lt;/p&gt;

&lt;h3&gt;What each row pays&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Ones, Twos, Threes, Fours, Fives, Sixes&lt;/td&gt;&lt;td&gt;the sum of the dice showing that
face&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Upper Total&lt;/td&gt;&lt;td&gt;Ones to Sixes added up&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;3 of A Kind&lt;/td&gt;&lt;td&gt;the sum of all five dice, when at least three show one face&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 of A Kind&lt;/td&gt;&lt;td&gt;the sum of all five dice, when at least four show one face&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full House&lt;/td&gt;&lt;td&gt;one and a half times the sum of all five (rounded down), for three of
one face and two of another or the same face&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Flush&lt;/td&gt;&lt;td&gt;25 for five dice of one colour; 65 when they are also a straight&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Straight&lt;/td&gt;&lt;td&gt;40 for 1-2-3-4-5 or 2-3-4-5-6; 65 when the dice are also all of one
colour&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Yomba&lt;/td&gt;&lt;td&gt;50 for five of a kind&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dumper&lt;/td&gt;&lt;td&gt;the sum of all five dice, whatever they show; scored three times, as a
running sum&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Lower Total&lt;/td&gt;&lt;td&gt;3 of A Kind to Dumper added up&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Bonus&lt;/td&gt;&lt;td&gt;the upper bonus (below)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Grand Total&lt;/td&gt;&lt;td&gt;Upper Total + Lower Total + Bonus&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;A row that the dice do not make scores 0. A straight of one colour scores 65 whether you
score it in Flush or in Straight.&lt;/p&gt;

&lt;h3&gt;Bonuses and the doubler&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Upper bonus:&lt;/b&gt; 35 when Ones to Sixes add up to 63 or more; 60 instead when every one
of them holds at least three dice of its face.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Yomba bonus:&lt;/b&gt; a further five of a kind, scored in another row while your Yomba row
holds more than 0, adds 100 to the Yomba row (the row you score it in must pay something for
it).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;The doubler:&lt;/b&gt; once per game, press &lt;b&gt;DOUBLE&lt;/b&gt; (or D; it reads &quot;Pending&quot;) before
you score: that row&apos;s points are doubled, and a Yomba bonus with it is 200. Press it again to
take it back. The cell that got the doubled score keeps a mark.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Undo&lt;/h3&gt;
&lt;p&gt;Game &amp;gt; Undo Score (Ctrl+Z) takes back your last score until a person next does anything
(marks a die, rolls, arms the doubler or scores). The next player&apos;s first roll stays the same.
The computer&apos;s seats do not count: their moves since your score are taken back with it, and
after your new choice they play their turns again. A score that finished a player&apos;s game cannot
be taken back, and no undo reaches back past one.&lt;/p&gt;

&lt;h3&gt;Computer opponents&lt;/h3&gt;
&lt;p&gt;In Players &amp;gt; Pick for Play every seat&apos;s list offers, after the names, the computer at
three levels: &lt;b&gt;Beginner&lt;/b&gt; plays a simple rule of thumb, &lt;b&gt;Casual&lt;/b&gt; plays like a fair
player (mostly the best play, sometimes one close to it), &lt;b&gt;Expert&lt;/b&gt; plays the best play
every time. On the board its seats are named &quot;PC/Beg&quot;, &quot;PC/Cas&quot; and &quot;PC/Exp&quot;; the panel over
the picture says what it does. It plays through the same board, with the same sounds; its
games are not recorded and it has no stat board. Options &amp;gt; Computer Speed sets the pause
between its steps: Slow, Normal, Fast or Instant. While it plays, clicks on the cells, the
dice and Roll Dice are ignored; the menus work.&lt;/p&gt;

&lt;h3&gt;The hint&lt;/h3&gt;
&lt;p&gt;Options &amp;gt; Hint (H) shows the best play for the dice on the board over your picture,
without changing anything: which dice to roll again (framed in red, by their places on the
board) and which to keep, or the row to score (framed green) and whether to arm the doubler
first; with the expected final total of the best choice and of the next best. In a game of
several seats it also gives your chance to win. Where the play for the most points and the play
to win differ, it gives both, each as a sentence: the play for points with its expected total,
the play to win with its chance; the frames show the play for points. The very first time it
works out the strategy table, and says how far it is.&lt;/p&gt;

&lt;h3&gt;The review&lt;/h3&gt;
&lt;p&gt;Game &amp;gt; Review Last Game, also offered as &lt;b&gt;Review this game&lt;/b&gt; when a game ends, shows
each player&apos;s decisions in the last game: the dice, what he kept or the row he took, the best
choice there and the expected points the decision cost (0 for a best one). Per player: his
score, the best play (what a new game is worth played perfectly), the points lost and his luck;
a chart draws each player&apos;s expected final total after every decision. A decision taken after a
hint is marked &quot;(hint followed)&quot; or &quot;(hint not followed)&quot;. In a game of several seats a second
chart draws each player&apos;s chance to win, and a column gives the chance his choices lost.
Nothing of it is written to the players&apos; files.&lt;/p&gt;

&lt;h3&gt;The stat board&lt;/h3&gt;
&lt;p&gt;When you finish a game it is recorded, and your stat board shows the score of this game,
your average before and after it, over the last ten games and over the last 30 days, the score
you need next time to raise your average to the next whole number, the rank of this game among
all yours with its percentile, the number of games, and your best and worst game.
Options &amp;gt; Display Stat Board shows it at any time. Its &lt;b&gt;Charts&lt;/b&gt; button draws your
history: the Grand Total of every game with the average of your last ten, your totals in steps
of 25 beside those of the best play, and the points your choices cost in each game reviewed
since the program was started.&lt;/p&gt;
&lt;p&gt;Ending a running game early (New or Exit) asks first: &lt;b&gt;Yes&lt;/b&gt; records the current score of
every player who has scored as a finished game (a seat that has scored nothing is never
recorded), &lt;b&gt;End, Don&apos;t Record&lt;/b&gt; ends the game without recording anything, &lt;b&gt;No&lt;/b&gt; plays
on.&lt;/p&gt;

&lt;h3&gt;The best games&lt;/h3&gt;
&lt;p&gt;Options &amp;gt; Best Games shows the ten best Grand Totals of every player in the game&apos;s folder,
with name, total and date, read from the players&apos; histories; computer seats are not in it. At
Game Over the panel over the picture names the winner and marks a game that has entered the
ten.&lt;/p&gt;

&lt;h3&gt;Players, pictures, sounds and colours&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Players &amp;gt; Add to PlayerFile adds names to the player file; Players &amp;gt; Pick for Play
seats the players of the next game.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Pictures:&lt;/b&gt; a JPEG named exactly like the player with &quot;.jpg&quot; (JANE.jpg for JANE), in
the game&apos;s folder, is shown at his turn and on his stat board.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Sounds:&lt;/b&gt; rolls, remarkable and failed scores, bonuses and the end of a game have
sounds of their own, played from the game&apos;s folder; Sounds &amp;gt; On and Off switch them.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Colours:&lt;/b&gt; Options &amp;gt; Set Colors paints every window in one colour of your choice;
Options &amp;gt; Restore Colors gives each its own colour back.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Keys&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;1 2 3&lt;/td&gt;&lt;td&gt;mark the top row of dice, left to right&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 5&lt;/td&gt;&lt;td&gt;mark the bottom row of dice, left to right&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Enter&lt;/td&gt;&lt;td&gt;Roll Dice&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Up, Down&lt;/td&gt;&lt;td&gt;choose one of your open rows&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Space&lt;/td&gt;&lt;td&gt;score the chosen row&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;D&lt;/td&gt;&lt;td&gt;arm or disarm the doubler&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Options &amp;gt; Hint&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Z&lt;/td&gt;&lt;td&gt;Game &amp;gt; Undo Score&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;Game &amp;gt; New&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;Game &amp;gt; Exit&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl++&lt;/td&gt;&lt;td&gt;Options &amp;gt; Larger Board (Ctrl+= too)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+-&lt;/td&gt;&lt;td&gt;Options &amp;gt; Smaller Board&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+0&lt;/td&gt;&lt;td&gt;Options &amp;gt; Designed Size&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation>
&lt;h2&gt;Yomba: zo speel je het&lt;/h2&gt;
&lt;p&gt;Eén tot zes spelers delen het bord, elk met een eigen kolom; een plaats kan ook door de
computer worden gespeeld. De speler met het hoogste eindtotaal wint; elk spel van een persoon
telt ook mee in zijn eigen statistieken.&lt;/p&gt;

&lt;h3&gt;Een beurt&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Elke beurt begint met een worp van alle vijf dobbelstenen. Elke steen is groen of roze.&lt;/li&gt;
&lt;li&gt;Markeer de stenen die je opnieuw wilt gooien: klik erop, of druk op hun toetsen (1 2 3 voor de
bovenste rij stenen, 4 5 voor de onderste rij). Een gemarkeerde steen verdwijnt tot de worp.&lt;/li&gt;
&lt;li&gt;Druk op &lt;b&gt;Gooien&lt;/b&gt; (of Enter). Je hebt twee van zulke worpen; de knop telt ze af.&lt;/li&gt;
&lt;li&gt;Klik op een van je open rijen om de stenen daar te scoren, of kies de rij met Omhoog en Omlaag
en druk op Spatie. Je mag na elke worp scoren; na de derde moet het.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Een rij die je scoort, is voor de rest van het spel ingevuld, ook met 0. Elke speler vult twaalf
rijen één keer en de Dumper drie keer: vijftien beurten. Het spel eindigt als de laatste plaats
klaar is; op de knop staat dan &quot;Einde spel!&quot;.&lt;/p&gt;

&lt;h3&gt;Het scorevoorbeeld&lt;/h3&gt;
&lt;p&gt;Terwijl je kiest, toont elk van je open rijen in lichtgrijze cursieve cijfers wat de stenen daar
zouden opleveren, verdubbeld zolang de verdubbelaar aan staat; een ingevulde Dumper toont wat hij
erbij zou tellen (&quot;+23&quot;), en de Yomba-cel toont &quot;+100&quot; als vijf gelijke de Yomba-bonus zouden
opleveren. Opties &amp;gt; Scorevoorbeeld tonen zet het uit en aan. De kolom van de speler die aan de
beurt is, heeft een kader.&lt;/p&gt;

&lt;h3&gt;Wat elke rij oplevert&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Enen, Tweeën, Drieën, Vieren, Vijven, Zessen&lt;/td&gt;&lt;td&gt;de som van de stenen met dat
aantal ogen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Som boven&lt;/td&gt;&lt;td&gt;Enen tot en met Zessen opgeteld&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;3 gelijke&lt;/td&gt;&lt;td&gt;de som van alle vijf stenen, als er minstens drie hetzelfde aantal ogen
tonen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 gelijke&lt;/td&gt;&lt;td&gt;de som van alle vijf stenen, als er minstens vier hetzelfde aantal ogen
tonen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full House&lt;/td&gt;&lt;td&gt;anderhalf keer de som van alle vijf (naar beneden afgerond), voor drie
van het ene aantal ogen en twee van een ander of hetzelfde aantal&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Kleur&lt;/td&gt;&lt;td&gt;25 voor vijf stenen van één kleur; 65 als ze ook een straat vormen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Straat&lt;/td&gt;&lt;td&gt;40 voor 1-2-3-4-5 of 2-3-4-5-6; 65 als de stenen ook allemaal van één
kleur zijn&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Yomba&lt;/td&gt;&lt;td&gt;50 voor vijf gelijke&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dumper&lt;/td&gt;&lt;td&gt;de som van alle vijf stenen, wat ze ook tonen; drie keer gescoord, als
oplopende som&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Som onder&lt;/td&gt;&lt;td&gt;3 gelijke tot en met Dumper opgeteld&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Bonus&lt;/td&gt;&lt;td&gt;de bonus boven (zie hieronder)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Eindtotaal&lt;/td&gt;&lt;td&gt;Som boven + Som onder + Bonus&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Een rij die de stenen niet vormen, levert 0 op. Een straat van één kleur levert 65 op, of je
hem nu in Kleur of in Straat scoort.&lt;/p&gt;

&lt;h3&gt;Bonussen en de verdubbelaar&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Bonus boven:&lt;/b&gt; 35 als Enen tot en met Zessen samen 63 of meer zijn; in plaats daarvan 60
als elk van die rijen minstens drie stenen met zijn aantal ogen bevat.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Yomba-bonus:&lt;/b&gt; nog eens vijf gelijke, gescoord in een andere rij terwijl je Yomba-rij
meer dan 0 bevat, telt 100 op bij de Yomba-rij (de rij waarin je ze scoort, moet er iets voor
opleveren).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;De verdubbelaar:&lt;/b&gt; druk één keer per spel op &lt;b&gt;DUBBEL&lt;/b&gt; (of D; er staat dan &quot;Actief&quot;)
voordat je scoort: de punten van die rij worden verdubbeld, en een Yomba-bonus erbij is dan 200.
Druk er nog eens op om het terug te draaien. De cel met de verdubbelde score houdt een teken.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Ongedaan maken&lt;/h3&gt;
&lt;p&gt;Spel &amp;gt; Score ongedaan maken (Ctrl+Z) draait je laatste score terug, tot er daarna een
mens iets doet (een steen markeert, gooit, de verdubbelaar aanzet of scoort). De eerste worp van
de volgende speler blijft dezelfde. De plaatsen van de computer tellen niet mee: zijn zetten
sinds jouw score worden met die score teruggedraaid, en na je nieuwe keuze speelt hij zijn
beurten opnieuw. Een score waarmee het spel van een speler eindigde, kan niet worden
teruggedraaid, en een score daarvoor ook niet meer.&lt;/p&gt;

&lt;h3&gt;Computertegenstanders&lt;/h3&gt;
&lt;p&gt;In Spelers &amp;gt; Kiezen voor het spel biedt de lijst van elke plaats, na de namen, de computer
op drie niveaus: &lt;b&gt;Beginner&lt;/b&gt; speelt met een eenvoudige vuistregel, &lt;b&gt;Amateur&lt;/b&gt; speelt als
een redelijke speler (meestal de beste zet, soms een die er dichtbij komt), &lt;b&gt;Expert&lt;/b&gt; speelt
altijd de beste zet. Op het bord heten zijn plaatsen &quot;PC/Beg&quot;, &quot;PC/Cas&quot; en &quot;PC/Exp&quot;; het vak
boven de foto zegt wat hij doet. Hij speelt op hetzelfde bord, met dezelfde geluiden; zijn spellen
worden niet vastgelegd en hij heeft geen statistieken. Opties &amp;gt; Computersnelheid stelt de pauze
tussen zijn stappen in: Langzaam, Normaal, Snel of Direct. Terwijl hij speelt, worden klikken op
de cellen, de stenen en Gooien genegeerd; de menu&apos;s werken.&lt;/p&gt;

&lt;h3&gt;De tip&lt;/h3&gt;
&lt;p&gt;Opties &amp;gt; Tip (H) toont boven je foto de beste zet voor de stenen op het bord, zonder iets te
veranderen: welke stenen je opnieuw gooit (rood omkaderd, op hun plaats op het bord) en welke je
houdt, of de rij die je scoort (groen omkaderd) en of je eerst de verdubbelaar aanzet; met het
verwachte eindtotaal van de beste keuze en van de op één na beste. In een spel met meerdere
plaatsen noemt hij ook je winkans. Waar de zet voor de meeste punten en de zet om te winnen
verschillen, geeft hij ze allebei, elk in een zin: de zet voor de punten met zijn verwachte
totaal, de zet om te winnen met zijn kans; de kaders tonen de zet voor de punten. De allereerste
keer berekent hij de strategietabel, en zegt hij hoe ver hij is.&lt;/p&gt;

&lt;h3&gt;De analyse&lt;/h3&gt;
&lt;p&gt;Spel &amp;gt; Laatste spel analyseren, ook aangeboden als &lt;b&gt;Dit spel analyseren&lt;/b&gt; als een spel
eindigt, toont de beslissingen van elke speler in het laatste spel: de stenen, wat hij hield of
de rij die hij nam, de beste keuze op dat moment en de verwachte punten die de beslissing kostte
(0 voor een beste). Per speler: zijn score, optimaal spel (wat een nieuw spel waard is als het
perfect gespeeld wordt), de verloren punten en zijn geluk; een grafiek toont het verwachte
eindtotaal van elke speler na elke beslissing. Bij een beslissing na een tip staat &quot;(tip gevolgd)&quot;
of &quot;(tip niet gevolgd)&quot;. In een spel met meerdere plaatsen toont een tweede grafiek de winkans
van elke speler, en een kolom de kans die zijn keuzes hem kostten. Niets daarvan wordt in de
bestanden van de spelers geschreven.&lt;/p&gt;

&lt;h3&gt;De statistieken&lt;/h3&gt;
&lt;p&gt;Als je een spel uitspeelt, wordt het vastgelegd, en je statistieken tonen de score van dit spel,
je gemiddelde ervoor en erna, over de laatste tien spellen en over de laatste 30 dagen, de score
die je de volgende keer nodig hebt om je gemiddelde naar het volgende hele getal te tillen, de
plaats van dit spel tussen al je spellen met zijn percentiel, het aantal spellen, en je beste en
slechtste spel. Opties &amp;gt; Statistieken tonen laat ze op elk moment zien. De knop
&lt;b&gt;Grafieken&lt;/b&gt; tekent je geschiedenis: het Eindtotaal van elk spel met het gemiddelde van je
laatste tien, je totalen in stappen van 25 naast die van optimaal spel, en de punten die je
keuzes kostten in elk spel dat is geanalyseerd sinds het programma werd gestart.&lt;/p&gt;
&lt;p&gt;Wie een lopend spel vroegtijdig beëindigt (Nieuw of Afsluiten), krijgt eerst een vraag:
&lt;b&gt;Ja&lt;/b&gt; legt de huidige score van elke speler die al iets heeft gescoord vast als een
uitgespeeld spel (een plaats die nog niets heeft gescoord, wordt nooit vastgelegd),
&lt;b&gt;Beëindigen, niet opslaan&lt;/b&gt; beëindigt het spel zonder iets vast te leggen, &lt;b&gt;Nee&lt;/b&gt; speelt
verder.&lt;/p&gt;

&lt;h3&gt;De beste spellen&lt;/h3&gt;
&lt;p&gt;Opties &amp;gt; Beste spellen toont de tien beste Eindtotalen van alle spelers in de map van het
spel, met naam, totaal en datum, gelezen uit de geschiedenissen van de spelers; de plaatsen van de
computer staan er niet in. Bij het einde van het spel noemt het vak boven de foto de winnaar en
vermeldt het een spel dat bij de tien beste is gekomen.&lt;/p&gt;

&lt;h3&gt;Spelers, foto&apos;s, geluiden en kleuren&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Spelers &amp;gt; Toevoegen aan spelersbestand voegt namen toe aan het spelersbestand; Spelers &amp;gt;
Kiezen voor het spel zet de spelers van het volgende spel aan tafel.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Foto&apos;s:&lt;/b&gt; een JPEG die precies zo heet als de speler, met &quot;.jpg&quot; (JANE.jpg voor JANE), in
de map van het spel, wordt getoond als hij aan de beurt is en in zijn statistieken.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Geluiden:&lt;/b&gt; worpen, opvallende en mislukte scores, bonussen en het einde van een spel
hebben hun eigen geluiden, afgespeeld uit de map van het spel; Geluid &amp;gt; Aan en Uit zetten ze
aan en uit.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Kleuren:&lt;/b&gt; Opties &amp;gt; Kleuren instellen geeft elk venster één kleur naar keuze;
Opties &amp;gt; Kleuren herstellen geeft elk venster zijn eigen kleur terug.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Toetsen&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;1 2 3&lt;/td&gt;&lt;td&gt;markeer de bovenste rij stenen, van links naar rechts&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 5&lt;/td&gt;&lt;td&gt;markeer de onderste rij stenen, van links naar rechts&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Enter&lt;/td&gt;&lt;td&gt;Gooien&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Omhoog, Omlaag&lt;/td&gt;&lt;td&gt;kies een van je open rijen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Spatie&lt;/td&gt;&lt;td&gt;scoor de gekozen rij&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;D&lt;/td&gt;&lt;td&gt;zet de verdubbelaar aan of uit&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Opties &amp;gt; Tip&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Z&lt;/td&gt;&lt;td&gt;Spel &amp;gt; Score ongedaan maken&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;Spel &amp;gt; Nieuw&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;Spel &amp;gt; Afsluiten&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl++&lt;/td&gt;&lt;td&gt;Opties &amp;gt; Groter bord (ook Ctrl+=)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+-&lt;/td&gt;&lt;td&gt;Opties &amp;gt; Kleiner bord&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+0&lt;/td&gt;&lt;td&gt;Opties &amp;gt; Oorspronkelijke grootte&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>
&lt;h3&gt;Playing online&lt;/h3&gt;
&lt;p&gt;Game &amp;gt; Play Online... seats you at a table with friends at their own computers, over an
XMPP account: give the server, your account and its password, the player who plays, and the
table. &lt;b&gt;Join Table&lt;/b&gt; takes a seat at a table a friend hosts; &lt;b&gt;Host Table&lt;/b&gt; opens one for
the number of seats given and invites the accounts listed. A line beside the dice says how the
table stands and whom it waits for. Undo Score is off at a table, and only your own games are
recorded on this computer.&lt;/p&gt;
</source>
        <translation>
&lt;h3&gt;Online spelen&lt;/h3&gt;
&lt;p&gt;Spel &amp;gt; Online spelen... zet u met vrienden aan hun eigen computer aan één tafel, via een
XMPP-account: geef de server, uw account en het wachtwoord ervan, de speler die speelt en de
tafel op. &lt;b&gt;Aan tafel gaan&lt;/b&gt; neemt een plaats in aan een tafel die een vriend heeft geopend;
&lt;b&gt;Tafel openen&lt;/b&gt; opent er een voor het opgegeven aantal plaatsen en nodigt de genoemde
accounts uit. Een regel naast de stenen zegt hoe het aan tafel staat en op wie de tafel wacht.
Score ongedaan maken staat aan tafel uit, en alleen uw eigen spellen worden op deze computer
opgeslagen.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>yomba::ReviewWindow</name>
    <message>
        <source>Review of the Last Game</source>
        <translation>Analyse van het laatste spel</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verloren punten</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Geluk</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Beurt</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Worp</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Stenen</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Beslissing</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Beste keuze</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>The last game, decision by decision.</source>
        <translation>Het laatste spel, beslissing voor beslissing.</translation>
    </message>
    <message>
        <source>The last game, up to where it was ended.</source>
        <translation>Het laatste spel, tot het punt waar het werd beëindigd.</translation>
    </message>
    <message>
        <source>Best play: what a new game is worth, played perfectly. Points lost (skill): the sum of what each decision cost in expected points, 0 for a best one. Luck: the score, less best play, plus the points lost%1. Dice: g green, p pink.</source>
        <translation>Optimaal: wat een nieuw spel waard is, perfect gespeeld. Verloren punten (vaardigheid): de som van wat elke beslissing aan verwachte punten kostte, 0 voor een beste. Geluk: de score, min optimaal, plus de verloren punten%1. Stenen: g groen, r roze.</translation>
    </message>
    <message>
        <source> (for a game not played out, the expected final total where it stopped stands for the score)</source>
        <translation> (bij een spel dat niet is uitgespeeld, geldt het verwachte eindtotaal waar het stopte als score)</translation>
    </message>
    <message>
        <source>the same</source>
        <translation>dezelfde</translation>
    </message>
    <message>
        <source>A new game under best play</source>
        <translation>Een nieuw spel, optimaal gespeeld</translation>
    </message>
    <message>
        <source>Working out the best play: the review follows in a moment.</source>
        <translation>De beste zet wordt berekend: de analyse volgt zo.</translation>
    </message>
    <message>
        <source> Chance lost: the sum of what each decision cost in chance to win against the best choice to win, in percentage points.</source>
        <translation> Verloren kans: de som van wat elke beslissing aan winkans kostte tegenover de beste keuze om te winnen, in procentpunten.</translation>
    </message>
    <message>
        <source>Chance lost</source>
        <translation>Verloren kans</translation>
    </message>
    <message>
        <source>Expected total</source>
        <translation>Verwacht totaal</translation>
    </message>
    <message>
        <source>Working out the chances to win…</source>
        <translation>Winkansen worden berekend…</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Winkans</translation>
    </message>
    <message>
        <source>An even chance</source>
        <translation>Gelijke kansen</translation>
    </message>
    <message>
        <source>The chances to win cannot be worked out.</source>
        <translation>De winkansen kunnen niet worden berekend.</translation>
    </message>
    <message>
        <source> (hint followed)</source>
        <translation> (tip gevolgd)</translation>
    </message>
    <message>
        <source> (hint not followed)</source>
        <translation> (tip niet gevolgd)</translation>
    </message>
</context>
<context>
    <name>yomba::ScoreCell</name>
    <message>
        <source>
Doubled score</source>
        <translation>
Verdubbelde score</translation>
    </message>
</context>
<context>
    <name>yomba::SeatAverages</name>
    <message>
        <source>Reading…</source>
        <translation>Bezig met lezen…</translation>
    </message>
</context>
<context>
    <name>yomba::TAboutBox</name>
    <message>
        <source>About Yomba</source>
        <translation>Over Yomba</translation>
    </message>
    <message>
        <source>Yomba, a Dice Game of Skill and Luck</source>
        <translation>Yomba, dobbelen met kunde en geluk</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>yomba::TForm1</name>
    <message>
        <source>The best play cannot be worked out: </source>
        <translation>De beste zet kan niet worden berekend: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versie: </translation>
    </message>
</context>
<context>
    <name>yomba::TForm2</name>
    <message>
        <source>Get player names</source>
        <translation>Spelers kiezen</translation>
    </message>
    <message>
        <source>Get Yomba Player Names</source>
        <translation>Yomba-spelers kiezen</translation>
    </message>
    <message>
        <source>&amp;Okay, I&apos;m done. </source>
        <translation>&amp;Oké, ik ben klaar. </translation>
    </message>
    <message>
        <source>Player &amp;%1</source>
        <translation>Speler &amp;%1</translation>
    </message>
    <message>
        <source>Choose the names of Yomba players from the combo boxes at the left.</source>
        <translation>Kies de namen van de Yomba-spelers in de keuzelijsten links.</translation>
    </message>
    <message>
        <source>To drop a player from this game, hit the DELETE button while the name is highlighted.</source>
        <translation>Om een speler uit dit spel te halen, druk je op DELETE terwijl de naam geselecteerd is.</translation>
    </message>
    <message>
        <source>Press the button below when done.</source>
        <translation>Druk op de knop hieronder als je klaar bent.</translation>
    </message>
</context>
<context>
    <name>yomba::TForm3</name>
    <message>
        <source>The names you added are not saved yet. Keep them?<byte value="xd"/>
<byte value="xd"/>
Yes saves them in the player file, as &quot;I am Done&quot; does; No leaves them unsaved.</source>
        <translation>De namen die je hebt toegevoegd, zijn nog niet opgeslagen. Bewaren?<byte value="xd"/>
<byte value="xd"/>
Ja slaat ze op in het spelersbestand, zoals &quot;Ik ben klaar&quot; doet; Nee laat ze onopgeslagen.</translation>
    </message>
    <message>
        <source>Add Yomba Player Names</source>
        <translation>Yomba-spelers toevoegen</translation>
    </message>
    <message>
        <source>Enter the name to add below, and then press the &quot;Add  this player&quot; button. </source>
        <translation>Typ hieronder de naam en klik op &quot;Toevoegen&quot;. </translation>
    </message>
    <message>
        <source>Player Name File</source>
        <translation>Spelersbestand</translation>
    </message>
    <message>
        <source>&amp;Add This Player</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>I am &amp;Done</source>
        <translation>Ik ben &amp;klaar</translation>
    </message>
    <message>
        <source>This name cannot be used as a player name.</source>
        <translation>Deze naam kan niet als spelersnaam worden gebruikt.</translation>
    </message>
</context>
<context>
    <name>yomba::TForm4</name>
    <message>
        <source>Yomba Stat Board</source>
        <translation>Yomba-statistieken</translation>
    </message>
    <message>
        <source>Yomba - Personal Stat Board for</source>
        <translation>Yomba - Persoonlijke statistieken van</translation>
    </message>
    <message>
        <source>This game score</source>
        <translation>Score dit spel</translation>
    </message>
    <message>
        <source>Average before this game</source>
        <translation>Gem. vóór dit spel</translation>
    </message>
    <message>
        <source>Average NOW</source>
        <translation>Gem. NU</translation>
    </message>
    <message>
        <source>Average over last ten games</source>
        <translation>Gem. laatste tien spellen</translation>
    </message>
    <message>
        <source>Average over last 30 days</source>
        <translation>Gem. laatste 30 dagen</translation>
    </message>
    <message>
        <source>Score needed in next game</source>
        <translation>Nodig in volgend spel</translation>
    </message>
    <message>
        <source>This game ranks #</source>
        <translation>Plaats nr.</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespeelde spellen</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>spellen</translation>
    </message>
    <message>
        <source>Per- centile</source>
        <translation>Per- centiel</translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation>Percentiel</translation>
    </message>
    <message>
        <source>High game</source>
        <translation>Hoogste</translation>
    </message>
    <message>
        <source>Date of the high game</source>
        <translation>Datum van het hoogste spel</translation>
    </message>
    <message>
        <source>Low game</source>
        <translation>Laagste</translation>
    </message>
    <message>
        <source>Date of the low game</source>
        <translation>Datum van het laagste spel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>There are no games on file for which to provide statistics. Check back after you complete a game.</source>
        <translation>Er zijn nog geen spellen opgeslagen om statistieken van te maken. Kijk nog eens als je een spel hebt uitgespeeld.</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Bezig met lezen…</translation>
    </message>
</context>
<context>
    <name>yomba::TPlayOnline</name>
    <message>
        <source>Enter the server: its host name, or host:port.</source>
        <translation>Geef de server op: zijn hostnaam, of host:poort.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; is no host name.</source>
        <translation>De server ‘%1’ is geen hostnaam.</translation>
    </message>
    <message>
        <source>The port of the server &quot;%1&quot; must be a number from 1 to 65535.</source>
        <translation>De poort van de server ‘%1’ moet een getal van 1 tot en met 65535 zijn.</translation>
    </message>
    <message>
        <source>Play Online</source>
        <translation>Online spelen</translation>
    </message>
    <message>
        <source>example.org or example.org:5222</source>
        <translation>example.org of example.org:5222</translation>
    </message>
    <message>
        <source>Remember the password</source>
        <translation>Wachtwoord onthouden</translation>
    </message>
    <message>
        <source>&amp;Join Table</source>
        <translation>Aan tafel &amp;gaan</translation>
    </message>
    <message>
        <source>&amp;Host Table</source>
        <translation>Tafel &amp;openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Account:</source>
        <translation>&amp;Account:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;Plays as:</source>
        <translation>Speelt a&amp;ls:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tafel:</translation>
    </message>
    <message>
        <source>A new table, hosted here:</source>
        <translation>Een nieuwe tafel, hier geopend:</translation>
    </message>
    <message>
        <source>S&amp;eats:</source>
        <translation>&amp;Plaatsen:</translation>
    </message>
    <message>
        <source>&amp;Invite:</source>
        <translation>&amp;Uitnodigen:</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s keyring...</source>
        <translation>Sleutelbos van het bureaublad zoeken...</translation>
    </message>
    <message>
        <source>Enter the account, such as ann@example.org.</source>
        <translation>Geef het account op, bijvoorbeeld ann@example.org.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; is no account: write it as name@server, such as ann@example.org.</source>
        <translation>‘%1’ is geen account: schrijf het als naam@server, bijvoorbeeld ann@example.org.</translation>
    </message>
    <message>
        <source>Enter the account&apos;s password.</source>
        <translation>Voer het wachtwoord van het account in.</translation>
    </message>
    <message>
        <source>Pick the player who plays at the table: add one to the player file first.</source>
        <translation>Kies wie aan tafel speelt: voeg eerst een speler toe aan het spelersbestand.</translation>
    </message>
    <message>
        <source>Enter the table, such as t1@conference.example.org.</source>
        <translation>Geef de tafel op, bijvoorbeeld t1@conference.example.org.</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; is no table: write it as name@server, such as t1@conference.example.org.</source>
        <translation>‘%1’ is geen tafel: schrijf haar als naam@server, bijvoorbeeld t1@conference.example.org.</translation>
    </message>
    <message>
        <source>The invitation &quot;%1&quot; is no account: write accounts as name@server, separated by commas or spaces.</source>
        <translation>De uitnodiging ‘%1’ is geen account: schrijf accounts als naam@server, gescheiden door komma’s of spaties.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Het wachtwoord wordt bewaard in de sleutelbos van het bureaublad.</translation>
    </message>
    <message>
        <source>No keyring of the desktop runs here: the password is not kept.</source>
        <translation>Hier draait geen sleutelbos van het bureaublad: het wachtwoord wordt niet bewaard.</translation>
    </message>
</context>
<context>
    <name>yomba::TablePanel</name>
    <message>
        <source>Online table</source>
        <translation>Online tafel</translation>
    </message>
    <message>
        <source>You are at an online table. Leave it for a new game at this board?</source>
        <translation>U zit aan een online tafel. Deze verlaten voor een nieuw spel op dit bord?</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbinden met %1...</translation>
    </message>
    <message>
        <source>Waiting for seats: %1 of %2.</source>
        <translation>Wachten op plaatsen: %1 van %2.</translation>
    </message>
    <message>
        <source>The game at the table has begun.</source>
        <translation>Het spel aan tafel is begonnen.</translation>
    </message>
    <message>
        <source>Waiting for %1 at the table.</source>
        <translation>De tafel wacht op %1.</translation>
    </message>
    <message>
        <source>Playing at the table.</source>
        <translation>Spel aan tafel.</translation>
    </message>
    <message>
        <source>%1 has dropped out. The table waits for a return.</source>
        <translation>%1 is weggevallen. De tafel wacht op de terugkeer.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 is terug aan tafel.</translation>
    </message>
    <message>
        <source>The table has ended.</source>
        <translation>De tafel is beëindigd.</translation>
    </message>
    <message>
        <source>The game at the table is over.</source>
        <translation>Het spel aan tafel is afgelopen.</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Plaats %1</translation>
    </message>
</context>
<context>
    <name>yomba::TableSeats</name>
    <message>
        <source>The server %1 cannot be reached: %2</source>
        <translation>De server %1 is niet bereikbaar: %2</translation>
    </message>
    <message>
        <source>The server %1 refused the login of %2: %3</source>
        <translation>De server %1 heeft de aanmelding van %2 geweigerd: %3</translation>
    </message>
    <message>
        <source>The server %1 cannot be trusted: %2</source>
        <translation>De server %1 is niet te vertrouwen: %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: %2</source>
        <translation>De verbinding met %1 is verbroken: %2</translation>
    </message>
    <message>
        <source>The table %1 does not exist.</source>
        <translation>De tafel %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The table %1 is closed to %2.</source>
        <translation>De tafel %1 is gesloten voor %2.</translation>
    </message>
    <message>
        <source>The table %1 is full.</source>
        <translation>De tafel %1 is vol.</translation>
    </message>
    <message>
        <source>The table %1 cannot be joined: %2</source>
        <translation>Aan de tafel %1 kan niet worden aangeschoven: %2</translation>
    </message>
    <message>
        <source>%1 broke the rules and the game ends: %2</source>
        <translation>%1 heeft de regels overtreden en het spel eindigt: %2</translation>
    </message>
    <message>
        <source>The table %1 has no seat for %2.</source>
        <translation>Aan de tafel %1 is geen plaats voor %2.</translation>
    </message>
    <message>
        <source>The game on this board went apart from the table&apos;s.</source>
        <translation>Het spel op dit bord wijkt af van dat van de tafel.</translation>
    </message>
    <message>
        <source>%1 did not play within %2 seconds and forfeits the game.</source>
        <translation>%1 heeft niet binnen %2 seconden gespeeld en verliest het spel reglementair.</translation>
    </message>
    <message>
        <source>%1 asks you to a game of Yomba.</source>
        <translation>%1 nodigt u uit voor een potje Yomba.</translation>
    </message>
</context>
</TS>
