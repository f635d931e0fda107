<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BestGames</name>
    <message>
        <source>Yomba Best Games</source>
        <translation>Yomba-Bestenliste</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Punkte</translation>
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
        <translation>Die Verläufe werden gelesen...</translation>
    </message>
    <message>
        <source>There are no games on file yet.</source>
        <translation>Es sind noch keine Spiele aufgezeichnet.</translation>
    </message>
    <message>
        <source>1 history could not be read and is left out.</source>
        <translation>1 Verlauf konnte nicht gelesen werden und ist ausgelassen.</translation>
    </message>
    <message>
        <source>%1 histories could not be read and are left out.</source>
        <translation>%1 Verläufe konnten nicht gelesen werden und sind ausgelassen.</translation>
    </message>
    <message>
        <source>&amp;Best Games</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>A best game: %1 is number %2 of the ten best.</source>
        <translation>Ein Spiel für die Bestenliste: %1 steht auf Platz %2 der zehn besten.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>You CAN&apos;T go here</source>
        <translation>Hier kannst du NICHT eintragen</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>EINSER</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>ZWEIER</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>DREIER</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>VIERER</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>FÜNFER</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>SECHSER</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>3 of A Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 of A Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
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
        <translation>Unten</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Undo Score</source>
        <translation>Eintrag &amp;rückgängig</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>Letztes Spiel &amp;auswerten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <source>&amp;Add to PlayerFile</source>
        <translation>In Spielerdatei &amp;aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Pick for Play</source>
        <translation>Zum Spielen &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;An</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>A&amp;us</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Set &amp;Colors</source>
        <translation>&amp;Farben wählen</translation>
    </message>
    <message>
        <source>&amp;Restore Colors</source>
        <translation>Farben &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Display Stat Board</source>
        <translation>&amp;Statistik anzeigen</translation>
    </message>
    <message>
        <source>Show Score &amp;Preview</source>
        <translation>Punkte&amp;vorschau zeigen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Computer &amp;Speed</source>
        <translation>&amp;Computer-Tempo</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>Sc&amp;hnell</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Sofort</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>Spiel&amp;anleitung</translation>
    </message>
    <message>
        <source>Yomba, A Dice Game of Skill and Luck</source>
        <translation>Yomba, Würfeln mit Können und Glück</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player Avg</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOPPELN</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>&amp;Review this game</source>
        <translation>Spiel &amp;auswerten</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Am Zug:</translation>
    </message>
    <message>
        <source>Dumpers Left</source>
        <translation>Dumper übrig</translation>
    </message>
    <message>
        <source>&amp;Larger Board</source>
        <translation>&amp;Größere Tafel</translation>
    </message>
    <message>
        <source>S&amp;maller Board</source>
        <translation>&amp;Kleinere Tafel</translation>
    </message>
    <message>
        <source>D&amp;esigned Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Play &amp;Online...</source>
        <translation>&amp;Online spielen...</translation>
    </message>
</context>
<context>
    <name>BoardServices</name>
    <message>
        <source>%1 is played by the computer: its games are not recorded and it has no stat board.</source>
        <translation>%1 wird vom Computer gespielt: Seine Spiele werden nicht aufgezeichnet, und er hat keine Statistik.</translation>
    </message>
    <message>
        <source>End, Don&apos;t Record</source>
        <translation>Beenden, nicht aufzeichnen</translation>
    </message>
</context>
<context>
    <name>CardAnnotations</name>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>, %1 if scored now</source>
        <translation>, %1, wenn jetzt eingetragen</translation>
    </message>
    <message>
        <source>, %1 more if scored now</source>
        <translation>, %1 mehr, wenn jetzt eingetragen</translation>
    </message>
    <message>
        <source>, with a Yomba bonus of %1</source>
        <translation>, mit einem Yomba-Bonus von %1</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, verdoppelt</translation>
    </message>
    <message>
        <source>, the computer&apos;s last score</source>
        <translation>, der letzte Eintrag des Computers</translation>
    </message>
    <message>
        <source>Die %1: %2, %3</source>
        <translation>Würfel %1: %2, %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>, to be rolled</source>
        <translation>, wird neu geworfen</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls left</source>
        <translation>
            <numerusform>noch %n Wurf</numerusform>
            <numerusform>noch %n Würfe</numerusform>
        </translation>
    </message>
    <message>
        <source>No rolls left: score a row on the board</source>
        <translation>Kein Wurf mehr: trag eine Zeile auf der Tafel ein</translation>
    </message>
    <message>
        <source>Armed: the next score is doubled</source>
        <translation>Scharf: der nächste Eintrag wird verdoppelt</translation>
    </message>
    <message>
        <source>Doubles the next score, once</source>
        <translation>Verdoppelt den nächsten Eintrag, einmal pro Spiel</translation>
    </message>
    <message>
        <source>Current player: </source>
        <translation>Am Zug: </translation>
    </message>
</context>
<context>
    <name>ChoiceText</name>
    <message>
        <source>die </source>
        <translation>Würfel </translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>Würfel %1 und %2</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, verdoppelt</translation>
    </message>
    <message>
        <source>rolled all five</source>
        <translation>alle fünf geworfen</translation>
    </message>
    <message>
        <source>roll all five</source>
        <translation>wirf alle fünf</translation>
    </message>
    <message>
        <source>rolled %1, kept %2</source>
        <translation>%1 geworfen, %2 behalten</translation>
    </message>
    <message>
        <source>roll %1 again, keep %2</source>
        <translation>wirf %1 noch einmal, behalte %2</translation>
    </message>
    <message>
        <source>Roll all five dice again.</source>
        <translation>Wirf alle fünf Würfel noch einmal.</translation>
    </message>
    <message>
        <source>Roll %1 again, keep %2.</source>
        <translation>Wirf %1 noch einmal, behalte %2.</translation>
    </message>
    <message>
        <source>arm the doubler, then score %1.</source>
        <translation>mach den Doppler scharf und trag dann %1 ein.</translation>
    </message>
    <message>
        <source>disarm the doubler, then score %1.</source>
        <translation>entschärfe den Doppler und trag dann %1 ein.</translation>
    </message>
    <message>
        <source>score %1, doubled.</source>
        <translation>trag %1 verdoppelt ein.</translation>
    </message>
    <message>
        <source>score %1.</source>
        <translation>trag %1 ein.</translation>
    </message>
    <message>
        <source>Stand: </source>
        <translation>Würfle nicht weiter: </translation>
    </message>
    <message>
        <source>Stand and %1</source>
        <translation>Würfle nicht weiter und %1</translation>
    </message>
    <message>
        <source>g</source>
        <comment>a green die&apos;s letter after its face, as in 6g: the colour&apos;s initial</comment>
        <translation>g</translation>
    </message>
    <message>
        <source>p</source>
        <comment>a pink die&apos;s letter after its face, as in 6p: the colour&apos;s initial</comment>
        <translation>p</translation>
    </message>
</context>
<context>
    <name>ComputerPanel</name>
    <message>
        <source>It plays by a rule of thumb.</source>
        <translation>Er spielt nach einer Faustregel.</translation>
    </message>
    <message>
        <source>It plays by a rule of thumb until the best play is worked out (%1 %).</source>
        <translation>Er spielt nach einer Faustregel, bis der beste Zug berechnet ist (%1 %).</translation>
    </message>
    <message>
        <source>It plays the best play every time.</source>
        <translation>Er spielt jedes Mal den besten Zug.</translation>
    </message>
    <message>
        <source>It plays the best play most of the time, a near one otherwise.</source>
        <translation>Er spielt meist den besten Zug, sonst einen knapp dahinter.</translation>
    </message>
</context>
<context>
    <name>ComputerSeats</name>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Computer (%1)</source>
        <translation>Computer (%1)</translation>
    </message>
    <message>
        <source>Rolls all five dice again.</source>
        <translation>Wirft alle fünf Würfel noch einmal.</translation>
    </message>
    <message>
        <source>Keeps %1, rolls 1 die again.</source>
        <translation>Behält %1, wirft 1 Würfel noch einmal.</translation>
    </message>
    <message numerus="yes">
        <source>Keeps %1, rolls %n dice again.</source>
        <translation>
            <numerusform>Behält %1, wirft %n Würfel noch einmal.</numerusform>
            <numerusform>Behält %1, wirft %n Würfel noch einmal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores %1</source>
        <translation>Trägt %1 ein</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, verdoppelt</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>, and a Yomba bonus of %1</source>
        <translation>, und einen Yomba-Bonus von %1</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Roll Dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppeln</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>You can quit the game now, but your CURRENT scores will count against your statistics! Do you STILL wish to end the game now? </source>
        <translation>Du kannst das Spiel jetzt beenden, aber deine AKTUELLEN Punkte zählen dann in deiner Statistik! Willst du das Spiel TROTZDEM jetzt beenden? </translation>
    </message>
    <message>
        <source>To play the game, pick some players: <byte value="xd"/>
Players|Pick for Play</source>
        <translation>Wähle zum Spielen Spieler aus: <byte value="xd"/>
Spieler|Zum Spielen wählen</translation>
    </message>
    <message numerus="yes">
        <source>Roll Dice - %n turns left</source>
        <translation>
            <numerusform>Würfeln - noch %n Zug</numerusform>
            <numerusform>Würfeln - noch %n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dumpers left</source>
        <translation>
            <numerusform>noch %n Dumper</numerusform>
            <numerusform>noch %n Dumper</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;-- Board</source>
        <translation>&lt;-- Tafel</translation>
    </message>
</context>
<context>
    <name>HintPanel</name>
    <message>
        <source>Working out the best play…</source>
        <translation>Der beste Zug wird berechnet …</translation>
    </message>
    <message>
        <source>There is no hint for this position.</source>
        <translation>Für diese Stellung gibt es keinen Tipp.</translation>
    </message>
    <message>
        <source>Expected final total: %1</source>
        <translation>Erwartete Endsumme: %1</translation>
    </message>
    <message>
        <source>Next best: %1 (%2)</source>
        <translation>Zweitbester: %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;%2&lt;br&gt;%3</source>
        <translation>&lt;b&gt;Tipp&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;%2&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Working out the best play: %1 %…</source>
        <translation>Der beste Zug wird berechnet: %1 % …</translation>
    </message>
    <message>
        <source>Chance to win: %1 %</source>
        <translation>Gewinnchance: %1 %</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;br&gt;%3&lt;br&gt;%4</source>
        <translation>&lt;b&gt;Tipp&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;br&gt;%3&lt;br&gt;%4</translation>
    </message>
    <message>
        <source>To win (%1 % chance): %2</source>
        <translation>Zum Gewinnen (Chance %1&#xa0;%): %2</translation>
    </message>
    <message>
        <source>For the most points (framed, expected %1): %2</source>
        <translation>Für die meisten Punkte (umrahmt, erwartet %1): %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2</source>
        <translation>&lt;b&gt;Tipp&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>Grand total of each game</source>
        <translation>Gesamtsumme jedes Spiels</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Spiel %1: %2</translation>
    </message>
    <message>
        <source>Average of the last 10 games</source>
        <translation>Durchschnitt der letzten 10 Spiele</translation>
    </message>
    <message>
        <source>Game %1: average of the last 10 games %2</source>
        <translation>Spiel %1: Durchschnitt der letzten 10 Spiele %2</translation>
    </message>
    <message>
        <source>Best play&apos;s expected total (%1)</source>
        <translation>Erwartete Summe bei bestem Spiel (%1)</translation>
    </message>
    <message>
        <source>Games by Grand total, beside the best play&apos;s</source>
        <translation>Spiele nach Gesamtsumme, neben denen des besten Spiels</translation>
    </message>
    <message>
        <source>Best play, as many games</source>
        <translation>Bestes Spiel, ebenso viele Spiele</translation>
    </message>
    <message>
        <source>%1, %2: %3 games</source>
        <translation>%1, %2: %3 Spiele</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Points lost to choices in the games reviewed</source>
        <translation>Durch Entscheidungen verlorene Punkte in den analysierten Spielen</translation>
    </message>
    <message>
        <source>Reviewed game</source>
        <translation>Analysiertes Spiel</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verlorene Punkte</translation>
    </message>
    <message>
        <source>Points lost to choices</source>
        <translation>Durch Entscheidungen verlorene Punkte</translation>
    </message>
    <message>
        <source>Reviewed game %1: %2 points lost</source>
        <translation>Analysiertes Spiel %1: %2 Punkte verloren</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>C</source>
        <comment>the locale of this language&apos;s numbers: its language code, such as de</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>PlayerSelection</name>
    <message>
        <source>The following pictures could not be located:</source>
        <translation>Diese Bilder wurden nicht gefunden:</translation>
    </message>
    <message>
        <source>Simply copy a jpeg picture to the current directory, and name it the same as the player, like JANE.jpg.</source>
        <translation>Kopiere einfach ein JPEG-Bild in den aktuellen Ordner und benenne es wie den Spieler, etwa JANE.jpg.</translation>
    </message>
    <message>
        <source>These pictures are there but cannot be shown:</source>
        <translation>Diese Bilder sind da, lassen sich aber nicht zeigen:</translation>
    </message>
    <message>
        <source>Player &quot;%1&quot;: </source>
        <translation>Spieler „%1“: </translation>
    </message>
    <message>
        <source>Games of such a player cannot be recorded, and no picture is shown for the player.</source>
        <translation>Spiele eines solchen Spielers können nicht aufgezeichnet werden, und für ihn wird kein Bild gezeigt.</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Expected final total after each decision; rings: best play where a decision cost points</source>
        <translation>Erwartete Endsumme nach jeder Entscheidung; Ringe: bester Zug, wo eine Entscheidung Punkte kostete</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Erwartete Endsumme</translation>
    </message>
    <message>
        <source>: best play</source>
        <translation>: bester Zug</translation>
    </message>
    <message>
        <source>Chance to win after each decision; rings: best to win where missed; stars: big swings</source>
        <translation>Gewinnchance nach jeder Entscheidung; Ringe: bester Zug zum Gewinnen, wo verfehlt; Sterne: große Umschwünge</translation>
    </message>
    <message>
        <source>Chance to win (%)</source>
        <translation>Gewinnchance (%)</translation>
    </message>
    <message>
        <source>: big swings</source>
        <translation>: große Umschwünge</translation>
    </message>
</context>
<context>
    <name>ReviewLaunch</name>
    <message>
        <source>The last game cannot be reviewed.</source>
        <translation>Das letzte Spiel lässt sich nicht auswerten.</translation>
    </message>
</context>
<context>
    <name>StrategyProvider</name>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>TableRequest</name>
    <message>
        <source>The server&apos;s port must be a number from 1 to 65535.</source>
        <translation>Der Port des Servers muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>The server must be a host name, such as example.org.</source>
        <translation>Der Server muss ein Hostname sein, etwa example.org.</translation>
    </message>
    <message>
        <source>The account must read name@server, such as alice@example.org.</source>
        <translation>Das Konto muss name@server lauten, etwa alice@example.org.</translation>
    </message>
    <message>
        <source>The table must read name@service, such as t1@conference.example.org.</source>
        <translation>Der Tisch muss name@dienst lauten, etwa t1@conference.example.org.</translation>
    </message>
    <message>
        <source>A name at the table has at most 10 characters.</source>
        <translation>Ein Name am Tisch hat höchstens 10 Zeichen.</translation>
    </message>
    <message>
        <source>A table has 2 to 6 seats.</source>
        <translation>Ein Tisch hat 2 bis 6 Plätze.</translation>
    </message>
    <message>
        <source>%1 is not an account to invite.</source>
        <translation>%1 ist kein Konto, das eingeladen werden kann.</translation>
    </message>
    <message>
        <source>A seat needs a folder for its state.</source>
        <translation>Ein Platz braucht einen Ordner für seinen Stand.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>WinnerPanel</name>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 scores %2.</source>
        <translation>%1 erzielt %2.</translation>
    </message>
    <message>
        <source>%1 wins with %2.</source>
        <translation>%1 gewinnt mit %2.</translation>
    </message>
    <message>
        <source>A tie: %1 and %2 with %3.</source>
        <translation>Gleichstand: %1 und %2 mit %3.</translation>
    </message>
</context>
<context>
    <name>yomba::Advisor</name>
    <message>
        <source>The strategy table could not be saved to %1, so it will be worked out again next time: %2</source>
        <translation>Die Strategietabelle konnte nicht unter %1 gespeichert werden und wird deshalb beim nächsten Mal neu berechnet: %2</translation>
    </message>
</context>
<context>
    <name>yomba::HistoryChartsWindow</name>
    <message>
        <source>Yomba Charts for %1</source>
        <translation>Yomba-Diagramme für %1</translation>
    </message>
    <message>
        <source>The history could not be read to its end (%1); the charts show the games read before.</source>
        <translation>Der Verlauf konnte nicht bis zum Ende gelesen werden (%1); die Diagramme zeigen die zuvor gelesenen Spiele.</translation>
    </message>
    <message>
        <source>1 line of the history could not be read and is left out.</source>
        <translation>1 Zeile des Verlaufs konnte nicht gelesen werden und ist ausgelassen.</translation>
    </message>
    <message>
        <source>%1 lines of the history could not be read and are left out.</source>
        <translation>%1 Zeilen des Verlaufs konnten nicht gelesen werden und sind ausgelassen.</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their module is missing.</source>
        <translation>Die Diagramme können nicht gezeichnet werden: ihr Modul fehlt.</translation>
    </message>
</context>
<context>
    <name>yomba::HowToPlayWindow</name>
    <message>
        <source>How to Play Yomba</source>
        <translation>Yomba: Spielanleitung</translation>
    </message>
    <message>
        <source>The rules of Yomba</source>
        <translation>Die Regeln von Yomba</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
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
&lt;h2&gt;Yomba: so wird gespielt&lt;/h2&gt;
&lt;p&gt;Ein bis sechs Spieler teilen sich die Tafel, jeder mit einer eigenen Spalte; einen Platz kann
auch der Computer spielen. Wer am Ende in der Zeile Gesamt am meisten hat, gewinnt; jedes Spiel eines Menschen
zählt außerdem in seiner eigenen Statistik.&lt;/p&gt;

&lt;h3&gt;Ein Zug&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Jeder Zug beginnt mit einem Wurf aller fünf Würfel. Jeder Würfel ist grün oder pink.&lt;/li&gt;
&lt;li&gt;Markiere die Würfel, die du noch einmal werfen willst: klicke sie an oder drücke ihre Tasten
(1 2 3 für die obere Reihe der Würfel, 4 5 für die untere). Ein markierter Würfel verschwindet
bis zum Wurf.&lt;/li&gt;
&lt;li&gt;Drücke &lt;b&gt;Würfeln&lt;/b&gt; (oder Enter). Du hast zwei solche Würfe; die Schaltfläche zählt sie
herunter.&lt;/li&gt;
&lt;li&gt;Klicke eine deiner offenen Zeilen an, um die Würfel dort einzutragen, oder wähle sie mit
Auf und Ab und drücke die Leertaste. Eintragen darfst du nach jedem Wurf, nach dem dritten
musst du.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Eine eingetragene Zeile bleibt für den Rest des Spiels belegt, auch mit 0. Jeder Spieler
füllt zwölf Zeilen einmal und den Dumper dreimal: fünfzehn Züge. Das Spiel endet, wenn der
letzte Platz fertig ist; die Schaltfläche zeigt dann „Spiel vorbei!“.&lt;/p&gt;

&lt;h3&gt;Die Punktevorschau&lt;/h3&gt;
&lt;p&gt;Während du wählst, zeigt jede deiner offenen Zeilen in hellgrauer Schrägschrift, was die
Würfel dort bringen würden, verdoppelt, solange der Doppler scharf ist; ein belegter Dumper
zeigt, was er hinzufügen würde („+23“), und die Yomba-Zelle zeigt „+100“, wenn ein Fünferpasch
den Yomba-Bonus bringen würde. Optionen &amp;gt; Punktevorschau zeigen schaltet sie aus und ein.
Die Spalte des Spielers, der am Zug ist, ist umrahmt.&lt;/p&gt;

&lt;h3&gt;Was jede Zeile bringt&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Einser, Zweier, Dreier, Vierer, Fünfer, Sechser&lt;/td&gt;&lt;td&gt;die Summe der Würfel mit dieser
Augenzahl&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Oben&lt;/td&gt;&lt;td&gt;Einser bis Sechser zusammengezählt&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dreierpasch&lt;/td&gt;&lt;td&gt;die Summe aller fünf Würfel, wenn mindestens drei dieselbe Augenzahl
zeigen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Viererpasch&lt;/td&gt;&lt;td&gt;die Summe aller fünf Würfel, wenn mindestens vier dieselbe
Augenzahl zeigen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full House&lt;/td&gt;&lt;td&gt;das Anderthalbfache der Summe aller fünf (abgerundet), für drei
gleiche und zwei andere oder ebenfalls gleiche&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Flush&lt;/td&gt;&lt;td&gt;25 für fünf Würfel einer Farbe; 65, wenn sie zugleich eine Straße
sind&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Straße&lt;/td&gt;&lt;td&gt;40 für 1-2-3-4-5 oder 2-3-4-5-6; 65, wenn die Würfel zugleich alle eine
Farbe haben&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Yomba&lt;/td&gt;&lt;td&gt;50 für einen Fünferpasch&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dumper&lt;/td&gt;&lt;td&gt;die Summe aller fünf Würfel, was sie auch zeigen; dreimal eingetragen, als
laufende Summe&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Unten&lt;/td&gt;&lt;td&gt;Dreierpasch bis Dumper zusammengezählt&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Bonus&lt;/td&gt;&lt;td&gt;der Bonus oben (siehe unten)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Gesamt&lt;/td&gt;&lt;td&gt;Oben + Unten + Bonus&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Eine Zeile, die die Würfel nicht erfüllen, bringt 0. Eine einfarbige Straße bringt 65, ob du
sie bei Flush oder bei Straße einträgst.&lt;/p&gt;

&lt;h3&gt;Boni und der Doppler&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Bonus oben:&lt;/b&gt; 35, wenn Einser bis Sechser zusammen 63 oder mehr ergeben; stattdessen
60, wenn jede dieser Zeilen mindestens drei Würfel ihrer Augenzahl enthält.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Yomba-Bonus:&lt;/b&gt; ein weiterer Fünferpasch, in einer anderen Zeile eingetragen, während
deine Yomba-Zeile mehr als 0 enthält, bringt der Yomba-Zeile 100 dazu (die Zeile, in die du ihn
einträgst, muss dafür etwas bringen).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Der Doppler:&lt;/b&gt; einmal pro Spiel drückst du vor dem Eintragen &lt;b&gt;DOPPELN&lt;/b&gt; (oder D;
dann steht dort „Scharf“): Die Punkte dieser Zeile werden verdoppelt, und ein Yomba-Bonus dazu
ist 200. Drücke noch einmal, um es zurückzunehmen. Die Zelle mit dem verdoppelten Eintrag
behält eine Markierung.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Rückgängig&lt;/h3&gt;
&lt;p&gt;Spiel &amp;gt; Eintrag rückgängig (Strg+Z) nimmt deinen letzten Eintrag zurück, bis als Nächstes
ein Mensch irgendetwas tut (einen Würfel markiert, würfelt, den Doppler scharf macht oder
einträgt). Der erste Wurf des nächsten Spielers bleibt derselbe. Die Plätze des Computers zählen
dabei nicht: Seine Züge seit deinem Eintrag werden mit ihm zurückgenommen, und nach deiner neuen
Wahl spielt er seine Züge noch einmal. Ein Eintrag, der das Spiel eines Spielers beendet hat,
lässt sich nicht zurücknehmen, ebenso wenig einer davor.&lt;/p&gt;

&lt;h3&gt;Computergegner&lt;/h3&gt;
&lt;p&gt;Unter Spieler &amp;gt; Zum Spielen wählen bietet die Liste jedes Platzes nach den Namen den
Computer in drei Stufen an: &lt;b&gt;Anfänger&lt;/b&gt; spielt nach einer einfachen Faustregel,
&lt;b&gt;Amateur&lt;/b&gt; spielt wie ein ordentlicher Spieler (meist den besten Zug, manchmal einen
knapp dahinter), &lt;b&gt;Experte&lt;/b&gt; spielt jedes Mal den besten Zug. Auf der Tafel heißen seine
Plätze „PC/Beg“, „PC/Cas“ und „PC/Exp“; die Anzeige über dem Bild sagt, was er tut. Er spielt
auf derselben Tafel, mit denselben Tönen; seine Spiele werden nicht aufgezeichnet, und er hat
keine Statistik. Optionen &amp;gt; Computer-Tempo stellt die Pause zwischen seinen Schritten ein:
Langsam, Normal, Schnell oder Sofort. Während er spielt, werden Klicks auf die Zellen, die
Würfel und Würfeln übergangen; die Menüs funktionieren.&lt;/p&gt;

&lt;h3&gt;Der Tipp&lt;/h3&gt;
&lt;p&gt;Optionen &amp;gt; Tipp (H) zeigt über deinem Bild den besten Zug für die Würfel auf der Tafel,
ohne etwas zu ändern: welche Würfel du noch einmal werfen (rot umrahmt, nach ihrem Platz auf
der Tafel) und welche du behalten sollst, oder die Zeile zum Eintragen (grün umrahmt) und ob du
vorher den Doppler scharf machen sollst; dazu die erwartete Endsumme der besten Wahl und der
zweitbesten. In einem Spiel mit mehreren Plätzen nennt er auch deine Gewinnchance. Wo der Zug
für die meisten Punkte und der Zug zum Gewinnen verschieden sind, nennt er beide, jeden in einem
Satz: den Zug für die Punkte mit seiner erwarteten Endsumme, den Zug zum Gewinnen mit seiner
Chance; die Rahmen zeigen den Zug für die Punkte. Beim allerersten Mal berechnet er die
Strategietabelle und sagt, wie weit er ist.&lt;/p&gt;

&lt;h3&gt;Die Auswertung&lt;/h3&gt;
&lt;p&gt;Spiel &amp;gt; Letztes Spiel auswerten, am Ende eines Spiels auch als &lt;b&gt;Spiel auswerten&lt;/b&gt;
angeboten, zeigt die Entscheidungen jedes Spielers im letzten Spiel: die Würfel, was er behielt
oder welche Zeile er nahm, die beste Wahl dort und die erwarteten Punkte, die die Entscheidung
gekostet hat (0 für eine beste). Je Spieler: seine Punkte, das beste Spiel (was ein neues
Spiel bei perfektem Spiel wert ist), die verlorenen Punkte und sein Glück; ein Diagramm zeichnet
für jeden Spieler die erwartete Endsumme nach jeder Entscheidung. Eine Entscheidung nach einem
Tipp trägt den Vermerk „(Tipp befolgt)“ oder „(Tipp nicht befolgt)“. In einem Spiel mit
mehreren Plätzen zeichnet ein zweites Diagramm die Gewinnchance jedes Spielers, und eine Spalte
nennt die Chance, die ihn seine Entscheidungen gekostet haben. Nichts davon wird in die Dateien
der Spieler geschrieben.&lt;/p&gt;

&lt;h3&gt;Die Statistik&lt;/h3&gt;
&lt;p&gt;Wenn du ein Spiel beendest, wird es aufgezeichnet, und deine Statistik zeigt die Punkte
dieses Spiels, deinen Schnitt davor und danach, über die letzten zehn Spiele und über die
letzten 30 Tage, die Punktzahl, die du beim nächsten Mal brauchst, um deinen Schnitt auf die
nächste ganze Zahl zu heben, den Rang dieses Spiels unter all deinen mit seinem Perzentil, die
Zahl der Spiele und dein bestes und schlechtestes Spiel. Optionen &amp;gt; Statistik anzeigen zeigt
sie jederzeit. Ihre Schaltfläche &lt;b&gt;Diagramme&lt;/b&gt; zeichnet deinen Verlauf: die Punkte in Gesamt
für jedes Spiel mit dem Durchschnitt deiner letzten zehn, deine Ergebnisse in Stufen von 25
neben denen des besten Spiels und die Punkte, die dich deine Entscheidungen in jedem seit dem
Start des Programms ausgewerteten Spiel gekostet haben.&lt;/p&gt;
&lt;p&gt;Wer ein laufendes Spiel vorzeitig beendet (Neu oder Beenden), wird zuerst gefragt: &lt;b&gt;Ja&lt;/b&gt;
zeichnet die aktuellen Punkte jedes Spielers, der schon etwas eingetragen hat, als beendetes
Spiel auf (ein Platz ohne Eintrag wird nie aufgezeichnet), &lt;b&gt;Beenden, nicht aufzeichnen&lt;/b&gt;
beendet das Spiel, ohne etwas aufzuzeichnen, &lt;b&gt;Nein&lt;/b&gt; spielt weiter.&lt;/p&gt;

&lt;h3&gt;Die Bestenliste&lt;/h3&gt;
&lt;p&gt;Optionen &amp;gt; Bestenliste zeigt die zehn besten Ergebnisse in Gesamt aller Spieler im Ordner
des Spiels, mit Name, Punkten und Datum, gelesen aus den Verläufen der Spieler; die Plätze des
Computers kommen darin nicht vor. Bei Spielende nennt die Anzeige über dem Bild den Sieger und
vermerkt ein Spiel, das in die Bestenliste gekommen ist.&lt;/p&gt;

&lt;h3&gt;Spieler, Bilder, Töne und Farben&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Spieler &amp;gt; In Spielerdatei aufnehmen fügt der Spielerdatei Namen hinzu; Spieler &amp;gt; Zum
Spielen wählen setzt die Spieler des nächsten Spiels an die Tafel.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Bilder:&lt;/b&gt; ein JPEG, genau wie der Spieler benannt, mit „.jpg“ (JANE.jpg für JANE), im
Ordner des Spiels, wird bei seinem Zug und in seiner Statistik gezeigt.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Töne:&lt;/b&gt; Würfe, bemerkenswerte und missglückte Einträge, Boni und das Ende eines Spiels
haben eigene Töne, die aus dem Ordner des Spiels gespielt werden; Töne &amp;gt; An und Aus schalten
sie.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Farben:&lt;/b&gt; Optionen &amp;gt; Farben wählen färbt jedes Fenster in einer Farbe deiner Wahl;
Optionen &amp;gt; Farben zurücksetzen gibt jedem seine eigene Farbe zurück.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Tasten&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;1 2 3&lt;/td&gt;&lt;td&gt;markiere die obere Reihe der Würfel, von links nach rechts&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 5&lt;/td&gt;&lt;td&gt;markiere die untere Reihe der Würfel, von links nach rechts&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Enter&lt;/td&gt;&lt;td&gt;Würfeln&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Auf, Ab&lt;/td&gt;&lt;td&gt;wähle eine deiner offenen Zeilen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Leertaste&lt;/td&gt;&lt;td&gt;trag die gewählte Zeile ein&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;D&lt;/td&gt;&lt;td&gt;mach den Doppler scharf oder entschärfe ihn&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Optionen &amp;gt; Tipp&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+Z&lt;/td&gt;&lt;td&gt;Spiel &amp;gt; Eintrag rückgängig&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+N&lt;/td&gt;&lt;td&gt;Spiel &amp;gt; Neu&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+Q&lt;/td&gt;&lt;td&gt;Spiel &amp;gt; Beenden&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg++&lt;/td&gt;&lt;td&gt;Optionen &amp;gt; Größere Tafel (auch Strg+=)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+-&lt;/td&gt;&lt;td&gt;Optionen &amp;gt; Kleinere Tafel&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+0&lt;/td&gt;&lt;td&gt;Optionen &amp;gt; Originalgröße&lt;/td&gt;&lt;/tr&gt;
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
&lt;h3&gt;Online spielen&lt;/h3&gt;
&lt;p&gt;Spiel &amp;gt; Online spielen... setzt Sie mit Freunden an ihren eigenen Computern an einen Tisch,
über ein XMPP-Konto: Geben Sie den Server, Ihr Konto und sein Passwort, den Spieler, der spielt,
und den Tisch an. &lt;b&gt;Tisch beitreten&lt;/b&gt; nimmt einen Platz an einem Tisch ein, den ein Freund
eröffnet hat; &lt;b&gt;Tisch eröffnen&lt;/b&gt; eröffnet einen für die angegebene Zahl von Plätzen und lädt
die genannten Konten ein. Eine Zeile neben den Würfeln sagt, wie es am Tisch steht und auf wen er
wartet. Eintrag rückgängig ist an einem Tisch aus, und nur Ihre eigenen Spiele werden auf diesem
Computer aufgezeichnet.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>yomba::ReviewWindow</name>
    <message>
        <source>Review of the Last Game</source>
        <translation>Auswertung des letzten Spiels</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Bestes Spiel</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Beste Wahl</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The last game, decision by decision.</source>
        <translation>Das letzte Spiel, Entscheidung für Entscheidung.</translation>
    </message>
    <message>
        <source>The last game, up to where it was ended.</source>
        <translation>Das letzte Spiel, bis dorthin, wo es beendet wurde.</translation>
    </message>
    <message>
        <source>Best play: what a new game is worth, played perfectly. Points lost (skill): the sum of what each decision cost in expected points, 0 for a best one. Luck: the score, less best play, plus the points lost%1. Dice: g green, p pink.</source>
        <translation>Bestes Spiel: was ein neues Spiel bei perfektem Spiel wert ist. Verloren (Können): die Summe dessen, was jede Entscheidung an erwarteten Punkten kostete, 0 für eine beste. Glück: die Punkte, weniger bestes Spiel, plus die verlorenen Punkte%1. Würfel: g grün, p pink.</translation>
    </message>
    <message>
        <source> (for a game not played out, the expected final total where it stopped stands for the score)</source>
        <translation> (bei einem nicht zu Ende gespielten Spiel steht die erwartete Endsumme beim Abbruch für die Punkte)</translation>
    </message>
    <message>
        <source>the same</source>
        <translation>dieselbe</translation>
    </message>
    <message>
        <source>A new game under best play</source>
        <translation>Ein neues Spiel mit bestem Zug</translation>
    </message>
    <message>
        <source>Working out the best play: the review follows in a moment.</source>
        <translation>Der beste Zug wird berechnet: Die Auswertung folgt gleich.</translation>
    </message>
    <message>
        <source> Chance lost: the sum of what each decision cost in chance to win against the best choice to win, in percentage points.</source>
        <translation> Chance verloren: die Summe dessen, was jede Entscheidung an Gewinnchance gegenüber der besten Wahl zum Gewinnen kostete, in Prozentpunkten.</translation>
    </message>
    <message>
        <source>Chance lost</source>
        <translation>Chance verloren</translation>
    </message>
    <message>
        <source>Expected total</source>
        <translation>Erwartete Summe</translation>
    </message>
    <message>
        <source>Working out the chances to win…</source>
        <translation>Die Gewinnchancen werden berechnet…</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Gewinnchance</translation>
    </message>
    <message>
        <source>An even chance</source>
        <translation>Gleiche Chancen</translation>
    </message>
    <message>
        <source>The chances to win cannot be worked out.</source>
        <translation>Die Gewinnchancen können nicht berechnet werden.</translation>
    </message>
    <message>
        <source> (hint followed)</source>
        <translation> (Tipp befolgt)</translation>
    </message>
    <message>
        <source> (hint not followed)</source>
        <translation> (Tipp nicht befolgt)</translation>
    </message>
</context>
<context>
    <name>yomba::ScoreCell</name>
    <message>
        <source>
Doubled score</source>
        <translation>
Verdoppelter Eintrag</translation>
    </message>
</context>
<context>
    <name>yomba::SeatAverages</name>
    <message>
        <source>Reading…</source>
        <translation>Wird gelesen …</translation>
    </message>
</context>
<context>
    <name>yomba::TAboutBox</name>
    <message>
        <source>About Yomba</source>
        <translation>Über Yomba</translation>
    </message>
    <message>
        <source>Yomba, a Dice Game of Skill and Luck</source>
        <translation>Yomba, Würfeln mit Können und Glück</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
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
        <translation>Der beste Zug lässt sich nicht berechnen: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
</context>
<context>
    <name>yomba::TForm2</name>
    <message>
        <source>Get player names</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>Get Yomba Player Names</source>
        <translation>Yomba-Spieler wählen</translation>
    </message>
    <message>
        <source>&amp;Okay, I&apos;m done. </source>
        <translation>&amp;Fertig, los geht&apos;s. </translation>
    </message>
    <message>
        <source>Player &amp;%1</source>
        <translation>Spieler &amp;%1</translation>
    </message>
    <message>
        <source>Choose the names of Yomba players from the combo boxes at the left.</source>
        <translation>Wähle die Namen der Spieler aus den Listen links.</translation>
    </message>
    <message>
        <source>To drop a player from this game, hit the DELETE button while the name is highlighted.</source>
        <translation>Um einen Spieler aus diesem Spiel zu nehmen, drücke ENTF, während sein Name markiert ist.</translation>
    </message>
    <message>
        <source>Press the button below when done.</source>
        <translation>Drücke danach die Schaltfläche unten.</translation>
    </message>
</context>
<context>
    <name>yomba::TForm3</name>
    <message>
        <source>The names you added are not saved yet. Keep them?<byte value="xd"/>
<byte value="xd"/>
Yes saves them in the player file, as &quot;I am Done&quot; does; No leaves them unsaved.</source>
        <translation>Die hinzugefügten Namen sind noch nicht gespeichert. Behalten?<byte value="xd"/>
<byte value="xd"/>
Ja speichert sie in der Spielerdatei, wie „Fertig“ es tut; Nein lässt sie ungespeichert.</translation>
    </message>
    <message>
        <source>Add Yomba Player Names</source>
        <translation>Yomba-Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Enter the name to add below, and then press the &quot;Add  this player&quot; button. </source>
        <translation>Gib unten den neuen Namen ein und drücke dann „Hinzufügen“. </translation>
    </message>
    <message>
        <source>Player Name File</source>
        <translation>Spielerdatei</translation>
    </message>
    <message>
        <source>&amp;Add This Player</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>I am &amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>This name cannot be used as a player name.</source>
        <translation>Dieser Name kann nicht als Spielername dienen.</translation>
    </message>
</context>
<context>
    <name>yomba::TForm4</name>
    <message>
        <source>Yomba Stat Board</source>
        <translation>Yomba-Statistik</translation>
    </message>
    <message>
        <source>Yomba - Personal Stat Board for</source>
        <translation>Yomba - Persönliche Statistik für</translation>
    </message>
    <message>
        <source>This game score</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Average before this game</source>
        <translation>Schnitt vor diesem Spiel</translation>
    </message>
    <message>
        <source>Average NOW</source>
        <translation>Schnitt JETZT</translation>
    </message>
    <message>
        <source>Average over last ten games</source>
        <translation>Schnitt letzte zehn Spiele</translation>
    </message>
    <message>
        <source>Average over last 30 days</source>
        <translation>Schnitt letzte 30 Tage</translation>
    </message>
    <message>
        <source>Score needed in next game</source>
        <translation>Nötig im nächsten Spiel</translation>
    </message>
    <message>
        <source>This game ranks #</source>
        <translation>Spiel auf Platz</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Per- centile</source>
        <translation>Per- zentil</translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation>Perzentil</translation>
    </message>
    <message>
        <source>High game</source>
        <translation>Höchstes</translation>
    </message>
    <message>
        <source>Date of the high game</source>
        <translation>Datum des besten Spiels</translation>
    </message>
    <message>
        <source>Low game</source>
        <translation>Tiefstes</translation>
    </message>
    <message>
        <source>Date of the low game</source>
        <translation>Datum des schlechtesten Spiels</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>There are no games on file for which to provide statistics. Check back after you complete a game.</source>
        <translation>Es sind noch keine Spiele aufgezeichnet, für die es eine Statistik gäbe. Schau wieder vorbei, wenn du ein Spiel beendet hast.</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Wird gelesen …</translation>
    </message>
</context>
<context>
    <name>yomba::TPlayOnline</name>
    <message>
        <source>Enter the server: its host name, or host:port.</source>
        <translation>Geben Sie den Server an: seinen Hostnamen oder Host:Port.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; is no host name.</source>
        <translation>Der Server „%1“ ist kein Hostname.</translation>
    </message>
    <message>
        <source>The port of the server &quot;%1&quot; must be a number from 1 to 65535.</source>
        <translation>Der Port des Servers „%1“ muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>Play Online</source>
        <translation>Online spielen</translation>
    </message>
    <message>
        <source>example.org or example.org:5222</source>
        <translation>example.org oder example.org:5222</translation>
    </message>
    <message>
        <source>Remember the password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>&amp;Join Table</source>
        <translation>Tisch &amp;beitreten</translation>
    </message>
    <message>
        <source>&amp;Host Table</source>
        <translation>Tisch er&amp;öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Account:</source>
        <translation>&amp;Konto:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>&amp;Plays as:</source>
        <translation>Spie&amp;ler:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tisch:</translation>
    </message>
    <message>
        <source>A new table, hosted here:</source>
        <translation>Ein neuer Tisch, hier eröffnet:</translation>
    </message>
    <message>
        <source>S&amp;eats:</source>
        <translation>&amp;Plätze:</translation>
    </message>
    <message>
        <source>&amp;Invite:</source>
        <translation>&amp;Einladen:</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s keyring...</source>
        <translation>Schlüsselbund des Desktops wird gesucht...</translation>
    </message>
    <message>
        <source>Enter the account, such as ann@example.org.</source>
        <translation>Geben Sie das Konto an, etwa ann@example.org.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; is no account: write it as name@server, such as ann@example.org.</source>
        <translation>„%1“ ist kein Konto: Schreiben Sie es als name@server, etwa ann@example.org.</translation>
    </message>
    <message>
        <source>Enter the account&apos;s password.</source>
        <translation>Geben Sie das Passwort des Kontos ein.</translation>
    </message>
    <message>
        <source>Pick the player who plays at the table: add one to the player file first.</source>
        <translation>Wählen Sie, wer am Tisch spielt: Nehmen Sie zuerst einen Spieler in die Spielerdatei auf.</translation>
    </message>
    <message>
        <source>Enter the table, such as t1@conference.example.org.</source>
        <translation>Geben Sie den Tisch an, etwa t1@conference.example.org.</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; is no table: write it as name@server, such as t1@conference.example.org.</source>
        <translation>„%1“ ist kein Tisch: Schreiben Sie ihn als name@server, etwa t1@conference.example.org.</translation>
    </message>
    <message>
        <source>The invitation &quot;%1&quot; is no account: write accounts as name@server, separated by commas or spaces.</source>
        <translation>Die Einladung „%1“ ist kein Konto: Schreiben Sie Konten als name@server, getrennt durch Kommas oder Leerzeichen.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Das Passwort wird im Schlüsselbund des Desktops aufbewahrt.</translation>
    </message>
    <message>
        <source>No keyring of the desktop runs here: the password is not kept.</source>
        <translation>Hier läuft kein Schlüsselbund des Desktops: Das Passwort wird nicht aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>yomba::TablePanel</name>
    <message>
        <source>Online table</source>
        <translation>Online-Tisch</translation>
    </message>
    <message>
        <source>You are at an online table. Leave it for a new game at this board?</source>
        <translation>Sie sitzen an einem Online-Tisch. Verlassen Sie ihn für ein neues Spiel an diesem Brett?</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbindung mit %1...</translation>
    </message>
    <message>
        <source>Waiting for seats: %1 of %2.</source>
        <translation>Warten auf Plätze: %1 von %2.</translation>
    </message>
    <message>
        <source>The game at the table has begun.</source>
        <translation>Das Spiel am Tisch hat begonnen.</translation>
    </message>
    <message>
        <source>Waiting for %1 at the table.</source>
        <translation>Der Tisch wartet auf %1.</translation>
    </message>
    <message>
        <source>Playing at the table.</source>
        <translation>Spiel am Tisch.</translation>
    </message>
    <message>
        <source>%1 has dropped out. The table waits for a return.</source>
        <translation>%1 ist weg. Der Tisch wartet auf die Rückkehr.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 ist wieder am Tisch.</translation>
    </message>
    <message>
        <source>The table has ended.</source>
        <translation>Der Tisch ist beendet.</translation>
    </message>
    <message>
        <source>The game at the table is over.</source>
        <translation>Das Spiel am Tisch ist zu Ende.</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Platz %1</translation>
    </message>
</context>
<context>
    <name>yomba::TableSeats</name>
    <message>
        <source>The server %1 cannot be reached: %2</source>
        <translation>Der Server %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The server %1 refused the login of %2: %3</source>
        <translation>Der Server %1 hat die Anmeldung von %2 abgelehnt: %3</translation>
    </message>
    <message>
        <source>The server %1 cannot be trusted: %2</source>
        <translation>Dem Server %1 kann nicht vertraut werden: %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: %2</source>
        <translation>Die Verbindung zu %1 ist abgebrochen: %2</translation>
    </message>
    <message>
        <source>The table %1 does not exist.</source>
        <translation>Den Tisch %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The table %1 is closed to %2.</source>
        <translation>Der Tisch %1 ist für %2 geschlossen.</translation>
    </message>
    <message>
        <source>The table %1 is full.</source>
        <translation>Der Tisch %1 ist voll.</translation>
    </message>
    <message>
        <source>The table %1 cannot be joined: %2</source>
        <translation>Am Tisch %1 kann kein Platz genommen werden: %2</translation>
    </message>
    <message>
        <source>%1 broke the rules and the game ends: %2</source>
        <translation>%1 hat gegen die Regeln verstoßen, das Spiel endet: %2</translation>
    </message>
    <message>
        <source>The table %1 has no seat for %2.</source>
        <translation>Am Tisch %1 ist kein Platz für %2.</translation>
    </message>
    <message>
        <source>The game on this board went apart from the table&apos;s.</source>
        <translation>Das Spiel auf diesem Brett weicht von dem des Tisches ab.</translation>
    </message>
    <message>
        <source>%1 did not play within %2 seconds and forfeits the game.</source>
        <translation>%1 hat nicht innerhalb von %2 Sekunden gespielt und verliert das Spiel kampflos.</translation>
    </message>
    <message>
        <source>%1 asks you to a game of Yomba.</source>
        <translation>%1 lädt Sie zu einer Partie Yomba ein.</translation>
    </message>
</context>
</TS>
