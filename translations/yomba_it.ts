<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BestGames</name>
    <message>
        <source>Yomba Best Games</source>
        <translation>Migliori partite di Yomba</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reading the histories...</source>
        <translation>Lettura degli storici in corso...</translation>
    </message>
    <message>
        <source>There are no games on file yet.</source>
        <translation>Non ci sono ancora partite registrate.</translation>
    </message>
    <message>
        <source>1 history could not be read and is left out.</source>
        <translation>1 storico non è stato letto ed è stato escluso.</translation>
    </message>
    <message>
        <source>%1 histories could not be read and are left out.</source>
        <translation>%1 storici non sono stati letti e sono stati esclusi.</translation>
    </message>
    <message>
        <source>&amp;Best Games</source>
        <translation>M&amp;igliori partite</translation>
    </message>
    <message>
        <source>A best game: %1 is number %2 of the ten best.</source>
        <translation>Una delle migliori partite: %1 è al numero %2 delle dieci migliori.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>You CAN&apos;T go here</source>
        <translation>Qui NON puoi segnare</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>UNO</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>DUE</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>TRE</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>QUATTRO</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>CINQUE</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>SEI</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Totale sup.</translation>
    </message>
    <message>
        <source>3 of A Kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>4 of A Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Scala</translation>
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
        <translation>Scarto</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Totale inf.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;Undo Score</source>
        <translation>&amp;Annulla punteggio</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>&amp;Rivedi ultima partita</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Giocatori</translation>
    </message>
    <message>
        <source>&amp;Add to PlayerFile</source>
        <translation>&amp;Aggiungi al file giocatori</translation>
    </message>
    <message>
        <source>&amp;Pick for Play</source>
        <translation>&amp;Scegli chi gioca</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Attivati</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Disattivati</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Set &amp;Colors</source>
        <translation>Imposta &amp;colori</translation>
    </message>
    <message>
        <source>&amp;Restore Colors</source>
        <translation>&amp;Ripristina colori</translation>
    </message>
    <message>
        <source>&amp;Display Stat Board</source>
        <translation>&amp;Mostra statistiche</translation>
    </message>
    <message>
        <source>Show Score &amp;Preview</source>
        <translation>Mostra &amp;anteprima punteggi</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>Computer &amp;Speed</source>
        <translation>&amp;Velocità del computer</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Veloce</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Istantanea</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>Yomba, A Dice Game of Skill and Luck</source>
        <translation>Yomba, dadi tra abilità e fortuna</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Player Avg</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Lancia i dadi</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOPPIO</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>Giocatore computer</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vincitore</translation>
    </message>
    <message>
        <source>&amp;Review this game</source>
        <translation>&amp;Rivedi la partita</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Di turno:</translation>
    </message>
    <message>
        <source>Dumpers Left</source>
        <translation>Scarti rimasti</translation>
    </message>
    <message>
        <source>&amp;Larger Board</source>
        <translation>Tabellone più &amp;grande</translation>
    </message>
    <message>
        <source>S&amp;maller Board</source>
        <translation>Tabellone più &amp;piccolo</translation>
    </message>
    <message>
        <source>D&amp;esigned Size</source>
        <translation>&amp;Dimensione originale</translation>
    </message>
    <message>
        <source>Play &amp;Online...</source>
        <translation>Gioca &amp;online...</translation>
    </message>
</context>
<context>
    <name>BoardServices</name>
    <message>
        <source>%1 is played by the computer: its games are not recorded and it has no stat board.</source>
        <translation>%1 è giocato dal computer: le sue partite non vengono registrate e non ha statistiche.</translation>
    </message>
    <message>
        <source>End, Don&apos;t Record</source>
        <translation>Termina senza registrare</translation>
    </message>
</context>
<context>
    <name>CardAnnotations</name>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Posto %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libera</translation>
    </message>
    <message>
        <source>, %1 if scored now</source>
        <translation>, %1 se la segni ora</translation>
    </message>
    <message>
        <source>, %1 more if scored now</source>
        <translation>, %1 in più se la segni ora</translation>
    </message>
    <message>
        <source>, with a Yomba bonus of %1</source>
        <translation>, con un bonus Yomba di %1</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, raddoppiato</translation>
    </message>
    <message>
        <source>, the computer&apos;s last score</source>
        <translation>, l&apos;ultimo punteggio del computer</translation>
    </message>
    <message>
        <source>Die %1: %2, %3</source>
        <translation>Dado %1: %2, %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>, to be rolled</source>
        <translation>, da rilanciare</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls left</source>
        <translation>
            <numerusform>%n lancio rimasto</numerusform>
            <numerusform>%n lanci rimasti</numerusform>
        </translation>
    </message>
    <message>
        <source>No rolls left: score a row on the board</source>
        <translation>Nessun lancio rimasto: segna una riga sul tabellone</translation>
    </message>
    <message>
        <source>Armed: the next score is doubled</source>
        <translation>Attivo: il prossimo punteggio sarà raddoppiato</translation>
    </message>
    <message>
        <source>Doubles the next score, once</source>
        <translation>Raddoppia il prossimo punteggio, una sola volta</translation>
    </message>
    <message>
        <source>Current player: </source>
        <translation>Giocatore di turno: </translation>
    </message>
</context>
<context>
    <name>ChoiceText</name>
    <message>
        <source>die </source>
        <translation>il dado </translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>i dadi %1 e %2</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, raddoppiato</translation>
    </message>
    <message>
        <source>rolled all five</source>
        <translation>rilanciati tutti e cinque</translation>
    </message>
    <message>
        <source>roll all five</source>
        <translation>rilancia tutti e cinque</translation>
    </message>
    <message>
        <source>rolled %1, kept %2</source>
        <translation>rilanciato %1, tenuto %2</translation>
    </message>
    <message>
        <source>roll %1 again, keep %2</source>
        <translation>rilancia %1, tieni %2</translation>
    </message>
    <message>
        <source>Roll all five dice again.</source>
        <translation>Rilancia tutti e cinque i dadi.</translation>
    </message>
    <message>
        <source>Roll %1 again, keep %2.</source>
        <translation>Rilancia %1, tieni %2.</translation>
    </message>
    <message>
        <source>arm the doubler, then score %1.</source>
        <translation>attiva il raddoppio, poi segna %1.</translation>
    </message>
    <message>
        <source>disarm the doubler, then score %1.</source>
        <translation>disattiva il raddoppio, poi segna %1.</translation>
    </message>
    <message>
        <source>score %1, doubled.</source>
        <translation>segna %1, raddoppiato.</translation>
    </message>
    <message>
        <source>score %1.</source>
        <translation>segna %1.</translation>
    </message>
    <message>
        <source>Stand: </source>
        <translation>Fermati: </translation>
    </message>
    <message>
        <source>Stand and %1</source>
        <translation>Fermati e %1</translation>
    </message>
    <message>
        <source>g</source>
        <comment>a green die&apos;s letter after its face, as in 6g: the colour&apos;s initial</comment>
        <translation>v</translation>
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
        <translation>Gioca secondo una semplice regola pratica.</translation>
    </message>
    <message>
        <source>It plays by a rule of thumb until the best play is worked out (%1 %).</source>
        <translation>Gioca secondo una semplice regola pratica finché non ha calcolato il gioco ottimale (%1 %).</translation>
    </message>
    <message>
        <source>It plays the best play every time.</source>
        <translation>Fa sempre la mossa migliore.</translation>
    </message>
    <message>
        <source>It plays the best play most of the time, a near one otherwise.</source>
        <translation>Quasi sempre fa la mossa migliore, altrimenti una di poco inferiore.</translation>
    </message>
</context>
<context>
    <name>ComputerSeats</name>
    <message>
        <source>Beginner</source>
        <translation>Novizio</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Amatore</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Computer (%1)</source>
        <translation>Computer (%1)</translation>
    </message>
    <message>
        <source>Rolls all five dice again.</source>
        <translation>Rilancia tutti e cinque i dadi.</translation>
    </message>
    <message>
        <source>Keeps %1, rolls 1 die again.</source>
        <translation>Tiene %1, rilancia 1 dado.</translation>
    </message>
    <message numerus="yes">
        <source>Keeps %1, rolls %n dice again.</source>
        <translation>
            <numerusform>Tiene %1, rilancia %n dado.</numerusform>
            <numerusform>Tiene %1, rilancia %n dadi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores %1</source>
        <translation>Segna %1</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, raddoppiato</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>, and a Yomba bonus of %1</source>
        <translation>, più un bonus Yomba di %1</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Roll Dice</source>
        <translation>Lancia i dadi</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppio</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>You can quit the game now, but your CURRENT scores will count against your statistics! Do you STILL wish to end the game now? </source>
        <translation>Puoi abbandonare la partita adesso, ma i tuoi punteggi ATTUALI verranno contati nelle tue statistiche! Vuoi DAVVERO terminare la partita adesso? </translation>
    </message>
    <message>
        <source>To play the game, pick some players: <byte value="xd"/>
Players|Pick for Play</source>
        <translation>Per giocare, scegli dei giocatori: <byte value="xd"/>
Giocatori|Scegli chi gioca</translation>
    </message>
    <message numerus="yes">
        <source>Roll Dice - %n turns left</source>
        <translation>
            <numerusform>Lancia - ancora %n</numerusform>
            <numerusform>Lancia - ancora %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dumpers left</source>
        <translation>
            <numerusform>%n scarto rimasto</numerusform>
            <numerusform>%n scarti rimasti</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;-- Board</source>
        <translation>&lt;-- Tabellone</translation>
    </message>
</context>
<context>
    <name>HintPanel</name>
    <message>
        <source>Working out the best play…</source>
        <translation>Calcolo del gioco ottimale…</translation>
    </message>
    <message>
        <source>There is no hint for this position.</source>
        <translation>Nessun suggerimento per questa posizione.</translation>
    </message>
    <message>
        <source>Expected final total: %1</source>
        <translation>Totale finale atteso: %1</translation>
    </message>
    <message>
        <source>Next best: %1 (%2)</source>
        <translation>Seconda scelta: %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;%2&lt;br&gt;%3</source>
        <translation>&lt;b&gt;Suggerimento&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;%2&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Working out the best play: %1 %…</source>
        <translation>Calcolo del gioco ottimale: %1 %…</translation>
    </message>
    <message>
        <source>Chance to win: %1 %</source>
        <translation>Probabilità di vincere: %1 %</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;br&gt;%3&lt;br&gt;%4</source>
        <translation>&lt;b&gt;Suggerimento&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;br&gt;%3&lt;br&gt;%4</translation>
    </message>
    <message>
        <source>To win (%1 % chance): %2</source>
        <translation>Per vincere (%1&#xa0;% di probabilità): %2</translation>
    </message>
    <message>
        <source>For the most points (framed, expected %1): %2</source>
        <translation>Per più punti (incorniciata, totale atteso %1): %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2</source>
        <translation>&lt;b&gt;Suggerimento&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>Grand total of each game</source>
        <translation>Totale di ogni partita</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Partita %1: %2</translation>
    </message>
    <message>
        <source>Average of the last 10 games</source>
        <translation>Media delle ultime 10 partite</translation>
    </message>
    <message>
        <source>Game %1: average of the last 10 games %2</source>
        <translation>Partita %1: media delle ultime 10 partite %2</translation>
    </message>
    <message>
        <source>Best play&apos;s expected total (%1)</source>
        <translation>Totale atteso del gioco ottimale (%1)</translation>
    </message>
    <message>
        <source>Games by Grand total, beside the best play&apos;s</source>
        <translation>Partite per totale, accanto a quelle del gioco ottimale</translation>
    </message>
    <message>
        <source>Best play, as many games</source>
        <translation>Gioco ottimale, tante partite</translation>
    </message>
    <message>
        <source>%1, %2: %3 games</source>
        <translation>%1, %2: %3 partite</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Points lost to choices in the games reviewed</source>
        <translation>Punti persi con le scelte nelle partite analizzate</translation>
    </message>
    <message>
        <source>Reviewed game</source>
        <translation>Partita analizzata</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Punti persi</translation>
    </message>
    <message>
        <source>Points lost to choices</source>
        <translation>Punti persi con le scelte</translation>
    </message>
    <message>
        <source>Reviewed game %1: %2 points lost</source>
        <translation>Partita analizzata %1: %2 punti persi</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>C</source>
        <comment>the locale of this language&apos;s numbers: its language code, such as de</comment>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>PlayerSelection</name>
    <message>
        <source>The following pictures could not be located:</source>
        <translation>Non è stato possibile trovare queste immagini:</translation>
    </message>
    <message>
        <source>Simply copy a jpeg picture to the current directory, and name it the same as the player, like JANE.jpg.</source>
        <translation>Basta copiare un&apos;immagine JPEG nella cartella corrente e darle lo stesso nome del giocatore, come JANE.jpg.</translation>
    </message>
    <message>
        <source>These pictures are there but cannot be shown:</source>
        <translation>Queste immagini ci sono, ma non possono essere mostrate:</translation>
    </message>
    <message>
        <source>Player &quot;%1&quot;: </source>
        <translation>Giocatore &quot;%1&quot;: </translation>
    </message>
    <message>
        <source>Games of such a player cannot be recorded, and no picture is shown for the player.</source>
        <translation>Le partite di un giocatore con questo nome non possono essere registrate, e per lui non viene mostrata nessuna immagine.</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Expected final total after each decision; rings: best play where a decision cost points</source>
        <translation>Totale finale atteso dopo ogni decisione; cerchi: la mossa migliore dove una decisione è costata punti</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Totale finale atteso</translation>
    </message>
    <message>
        <source>: best play</source>
        <translation>: gioco ottimale</translation>
    </message>
    <message>
        <source>Chance to win after each decision; rings: best to win where missed; stars: big swings</source>
        <translation>Probabilità di vincere dopo ogni decisione; cerchi: la mossa migliore per vincere dove è mancata; stelle: grandi svolte</translation>
    </message>
    <message>
        <source>Chance to win (%)</source>
        <translation>Probabilità di vincere (%)</translation>
    </message>
    <message>
        <source>: big swings</source>
        <translation>: grandi svolte</translation>
    </message>
</context>
<context>
    <name>ReviewLaunch</name>
    <message>
        <source>The last game cannot be reviewed.</source>
        <translation>L&apos;ultima partita non può essere rivista.</translation>
    </message>
</context>
<context>
    <name>StrategyProvider</name>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
</context>
<context>
    <name>TableRequest</name>
    <message>
        <source>The server&apos;s port must be a number from 1 to 65535.</source>
        <translation>La porta del server deve essere un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>The server must be a host name, such as example.org.</source>
        <translation>Il server deve essere un nome host, come example.org.</translation>
    </message>
    <message>
        <source>The account must read name@server, such as alice@example.org.</source>
        <translation>L&apos;account deve avere la forma nome@server, come alice@example.org.</translation>
    </message>
    <message>
        <source>The table must read name@service, such as t1@conference.example.org.</source>
        <translation>Il tavolo deve avere la forma nome@servizio, come t1@conference.example.org.</translation>
    </message>
    <message>
        <source>A name at the table has at most 10 characters.</source>
        <translation>Un nome al tavolo ha al massimo 10 caratteri.</translation>
    </message>
    <message>
        <source>A table has 2 to 6 seats.</source>
        <translation>Un tavolo ha da 2 a 6 posti.</translation>
    </message>
    <message>
        <source>%1 is not an account to invite.</source>
        <translation>%1 non è un account da invitare.</translation>
    </message>
    <message>
        <source>A seat needs a folder for its state.</source>
        <translation>Un posto ha bisogno di una cartella per il suo stato.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>La cartella %1 non può essere creata.</translation>
    </message>
</context>
<context>
    <name>WinnerPanel</name>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 scores %2.</source>
        <translation>%1 totalizza %2.</translation>
    </message>
    <message>
        <source>%1 wins with %2.</source>
        <translation>%1 vince con %2.</translation>
    </message>
    <message>
        <source>A tie: %1 and %2 with %3.</source>
        <translation>Pareggio: %1 e %2 con %3.</translation>
    </message>
</context>
<context>
    <name>yomba::Advisor</name>
    <message>
        <source>The strategy table could not be saved to %1, so it will be worked out again next time: %2</source>
        <translation>Non è stato possibile salvare la tabella della strategia in %1, quindi la prossima volta verrà calcolata di nuovo: %2</translation>
    </message>
</context>
<context>
    <name>yomba::HistoryChartsWindow</name>
    <message>
        <source>Yomba Charts for %1</source>
        <translation>Grafici Yomba di %1</translation>
    </message>
    <message>
        <source>The history could not be read to its end (%1); the charts show the games read before.</source>
        <translation>Non è stato possibile leggere lo storico fino alla fine (%1); i grafici mostrano le partite lette prima.</translation>
    </message>
    <message>
        <source>1 line of the history could not be read and is left out.</source>
        <translation>1 riga dello storico non è leggibile ed è stata omessa.</translation>
    </message>
    <message>
        <source>%1 lines of the history could not be read and are left out.</source>
        <translation>%1 righe dello storico non sono leggibili e sono state omesse.</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their module is missing.</source>
        <translation>Impossibile disegnare i grafici: manca il loro modulo.</translation>
    </message>
</context>
<context>
    <name>yomba::HowToPlayWindow</name>
    <message>
        <source>How to Play Yomba</source>
        <translation>Come si gioca a Yomba</translation>
    </message>
    <message>
        <source>The rules of Yomba</source>
        <translation>Le regole di Yomba</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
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
&lt;h2&gt;Yomba: come si gioca&lt;/h2&gt;
&lt;p&gt;Da uno a sei giocatori condividono il tabellone, ognuno con una propria colonna; un posto può
anche essere giocato dal computer. Vince chi ha il Totale più alto; ogni partita di una
persona conta anche nelle sue statistiche personali.&lt;/p&gt;

&lt;h3&gt;Un turno&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Ogni turno comincia con un lancio di tutti e cinque i dadi. Ogni dado è verde o rosa.&lt;/li&gt;
&lt;li&gt;Seleziona i dadi che vuoi lanciare di nuovo: cliccali, o premi i loro tasti (1 2 3 per la fila
in alto, 4 5 per la fila in basso). Un dado selezionato scompare fino al lancio.&lt;/li&gt;
&lt;li&gt;Premi &lt;b&gt;Lancia i dadi&lt;/b&gt; (o Invio). Hai due di questi lanci; il pulsante li conta alla rovescia.&lt;/li&gt;
&lt;li&gt;Clicca una delle tue righe libere per segnarvi i dadi, oppure sceglila con Su e Giù e premi
Spazio. Puoi segnare dopo qualsiasi lancio; dopo il terzo devi farlo.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Una riga segnata resta occupata per il resto della partita, anche con 0. Ogni giocatore
riempie dodici righe una volta e lo Scarto tre volte: quindici turni. La partita finisce quando
l&apos;ultimo posto ha terminato; il pulsante mostra allora &quot;Partita finita!&quot;.&lt;/p&gt;

&lt;h3&gt;L&apos;anteprima dei punteggi&lt;/h3&gt;
&lt;p&gt;Mentre scegli, ognuna delle tue righe libere mostra in corsivo grigio chiaro quanto farebbero
lì i dadi, raddoppiato mentre il raddoppio è attivo; uno Scarto già segnato mostra quanto
aggiungerebbe (&quot;+23&quot;), e la casella Yomba mostra &quot;+100&quot; quando un cinque
uguali porterebbe il bonus Yomba. Opzioni &amp;gt; Mostra anteprima punteggi la spegne e la
riaccende. La colonna del giocatore di turno è incorniciata.&lt;/p&gt;

&lt;h3&gt;Quanto vale ogni riga&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Uno, Due, Tre, Quattro, Cinque, Sei&lt;/td&gt;&lt;td&gt;la somma dei dadi che mostrano quella
faccia&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Totale sup.&lt;/td&gt;&lt;td&gt;la somma delle righe da Uno a Sei&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Tris&lt;/td&gt;&lt;td&gt;la somma di tutti e cinque i dadi, quando almeno tre mostrano la stessa faccia&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Poker&lt;/td&gt;&lt;td&gt;la somma di tutti e cinque i dadi, quando almeno quattro mostrano la stessa faccia&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full&lt;/td&gt;&lt;td&gt;una volta e mezza la somma di tutti e cinque (arrotondata per difetto), per tre
dadi di una faccia e due di un&apos;altra o della stessa&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Colore&lt;/td&gt;&lt;td&gt;25 per cinque dadi dello stesso colore; 65 se formano anche una scala&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Scala&lt;/td&gt;&lt;td&gt;40 per 1-2-3-4-5 o 2-3-4-5-6; 65 se i dadi sono anche tutti dello stesso
colore&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Yomba&lt;/td&gt;&lt;td&gt;50 per cinque dadi uguali&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Scarto&lt;/td&gt;&lt;td&gt;la somma di tutti e cinque i dadi, qualunque cosa mostrino; si segna tre volte,
come somma progressiva&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Totale inf.&lt;/td&gt;&lt;td&gt;la somma delle righe da Tris a Scarto&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Bonus&lt;/td&gt;&lt;td&gt;il bonus della parte superiore (vedi sotto)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Totale&lt;/td&gt;&lt;td&gt;Totale sup. + Totale inf. + Bonus&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Una riga che i dadi non realizzano vale 0. Una scala dello stesso colore vale 65 sia che tu
la segni in Colore sia in Scala.&lt;/p&gt;

&lt;h3&gt;I bonus e il raddoppio&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Bonus superiore:&lt;/b&gt; 35 quando le righe da Uno a Sei sommano 63 o più; invece 60 quando
ognuna di esse contiene almeno tre dadi della sua faccia.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Bonus Yomba:&lt;/b&gt; un ulteriore cinque uguali, segnato in un&apos;altra riga mentre la tua riga
Yomba vale più di 0, aggiunge 100 alla riga Yomba (la riga in cui lo segni deve dargli qualche
punto).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Il raddoppio:&lt;/b&gt; una volta per partita, premi &lt;b&gt;DOPPIO&lt;/b&gt; (o D; diventa &quot;Attivo&quot;)
prima di segnare: i punti di quella riga sono raddoppiati, e un bonus Yomba ottenuto insieme
vale 200. Premilo di nuovo per annullarlo. La casella che ha ricevuto il punteggio raddoppiato
conserva un segno.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Annullare&lt;/h3&gt;
&lt;p&gt;Partita &amp;gt; Annulla punteggio (Ctrl+Z) annulla il tuo ultimo punteggio finché nessuna persona
fa nulla dopo di te (seleziona un dado, lancia, attiva il raddoppio o segna). Il primo lancio
del giocatore successivo resta lo stesso. I posti del computer non contano: le sue mosse dal tuo
punteggio in poi vengono annullate insieme a esso, e dopo la tua nuova scelta il computer rigioca
i suoi turni. Un punteggio che ha concluso la partita di un giocatore non può essere annullato, e
nemmeno uno precedente.&lt;/p&gt;

&lt;h3&gt;Avversari al computer&lt;/h3&gt;
&lt;p&gt;In Giocatori &amp;gt; Scegli chi gioca l&apos;elenco di ogni posto offre, dopo i nomi, il computer a
tre livelli: &lt;b&gt;Novizio&lt;/b&gt; segue una semplice regola pratica, &lt;b&gt;Amatore&lt;/b&gt; gioca come
un giocatore discreto (quasi sempre la mossa migliore, a volte una di poco inferiore),
&lt;b&gt;Esperto&lt;/b&gt; fa sempre la mossa migliore. Sul tabellone i suoi posti si chiamano
&quot;PC/Beg&quot;, &quot;PC/Cas&quot; e &quot;PC/Exp&quot;; il riquadro sopra l&apos;immagine dice
cosa fa. Gioca sullo stesso tabellone, con gli stessi suoni; le sue partite non vengono
registrate e non ha statistiche. Opzioni &amp;gt; Velocità del computer imposta la pausa tra
una sua mossa e l&apos;altra: Lenta, Normale, Veloce o Istantanea. Mentre gioca, i clic sulle
caselle, sui dadi e su Lancia i dadi vengono ignorati; i menu funzionano.&lt;/p&gt;

&lt;h3&gt;Il suggerimento&lt;/h3&gt;
&lt;p&gt;Opzioni &amp;gt; Suggerimento (H) mostra sopra la tua immagine la mossa migliore per i dadi sul
tabellone, senza cambiare nulla: quali dadi rilanciare (incorniciati in rosso, secondo la loro
posizione sul tabellone) e quali tenere, oppure la riga da segnare (incorniciata in verde) e se
attivare prima il raddoppio; con il totale finale atteso della scelta migliore e della seconda
migliore. In una partita con più posti indica anche la tua probabilità di vincere. Dove la mossa
per più punti e la mossa per vincere sono diverse, le indica entrambe, ognuna in una frase: la
mossa per i punti con il suo totale atteso, la mossa per vincere con la sua probabilità; le
cornici mostrano la mossa per i punti. La primissima volta calcola la tabella della strategia e
mostra a che punto è.&lt;/p&gt;

&lt;h3&gt;La revisione&lt;/h3&gt;
&lt;p&gt;Partita &amp;gt; Rivedi ultima partita, offerta anche come &lt;b&gt;Rivedi la partita&lt;/b&gt; alla fine di
una partita, mostra le decisioni di ogni giocatore nell&apos;ultima partita: i dadi, cosa ha tenuto o
la riga che ha scelto, la scelta migliore in quel punto e i punti attesi che la decisione è
costata (0 per una decisione migliore). Per ogni giocatore: il suo punteggio, il gioco ottimale
(quanto vale una nuova partita giocata alla perfezione), i punti persi e la sua fortuna; un
grafico traccia il totale finale atteso di ogni giocatore dopo ogni decisione. Una decisione presa
dopo un suggerimento porta la nota &quot;(suggerimento seguito)&quot; o &quot;(suggerimento non seguito)&quot;. In una
partita con più posti un secondo grafico traccia la probabilità di vincere di ogni giocatore, e
una colonna indica la probabilità che gli sono costate le sue scelte. Nulla di tutto ciò viene
scritto nei file dei giocatori.&lt;/p&gt;

&lt;h3&gt;Le statistiche&lt;/h3&gt;
&lt;p&gt;Quando finisci una partita, questa viene registrata, e la tua scheda delle statistiche mostra
il punteggio di questa partita, la tua media prima e dopo, sulle ultime dieci partite e sugli
ultimi 30 giorni, il punteggio che ti serve la prossima volta per portare la media al numero
intero successivo, la posizione di questa partita fra tutte le tue con il suo percentile, il
numero di partite, e la tua partita migliore e peggiore. Opzioni &amp;gt; Mostra statistiche la
mostra in qualsiasi momento. Il suo pulsante &lt;b&gt;Grafici&lt;/b&gt; traccia il tuo storico: il Totale di
ogni partita con la media delle tue ultime dieci, i tuoi totali a intervalli di 25 accanto a
quelli del gioco ottimale, e i punti che ti sono costate le tue scelte in ogni partita rivista da
quando il programma è stato avviato.&lt;/p&gt;
&lt;p&gt;Terminare in anticipo una partita in corso (Nuova o Esci) chiede prima conferma: &lt;b&gt;Sì&lt;/b&gt;
registra come partita conclusa il punteggio attuale di ogni giocatore che ha già segnato (un posto
che non ha segnato nulla non viene mai registrato), &lt;b&gt;Termina senza registrare&lt;/b&gt; chiude la
partita senza registrare nulla, &lt;b&gt;No&lt;/b&gt; continua a giocare.&lt;/p&gt;

&lt;h3&gt;Le migliori partite&lt;/h3&gt;
&lt;p&gt;Opzioni &amp;gt; Migliori partite mostra i dieci migliori Totali di tutti i giocatori nella cartella
del gioco, con nome, totale e data, letti dagli storici dei giocatori; i posti del computer non ci
sono. A fine partita il riquadro sopra l&apos;immagine nomina il vincitore e segnala una partita
entrata fra le dieci migliori.&lt;/p&gt;

&lt;h3&gt;Giocatori, immagini, suoni e colori&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Giocatori &amp;gt; Aggiungi al file giocatori aggiunge nomi al file dei giocatori; Giocatori
&amp;gt; Scegli chi gioca fa sedere i giocatori della prossima partita.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Immagini:&lt;/b&gt; un JPEG chiamato esattamente come il giocatore, con &quot;.jpg&quot;
(JANE.jpg per JANE), nella cartella del gioco, viene mostrato al suo turno e nelle sue
statistiche.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Suoni:&lt;/b&gt; i lanci, i punteggi notevoli e quelli mancati, i bonus e la fine della partita
hanno suoni propri, riprodotti dalla cartella del gioco; Suoni &amp;gt; Attivati e Disattivati li
accendono e li spengono.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Colori:&lt;/b&gt; Opzioni &amp;gt; Imposta colori dipinge ogni finestra con un colore a tua
scelta; Opzioni &amp;gt; Ripristina colori restituisce a ciascuna il proprio colore.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Tasti&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;1 2 3&lt;/td&gt;&lt;td&gt;seleziona i dadi della fila in alto, da sinistra a destra&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 5&lt;/td&gt;&lt;td&gt;seleziona i dadi della fila in basso, da sinistra a destra&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Invio&lt;/td&gt;&lt;td&gt;Lancia i dadi&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Su, Giù&lt;/td&gt;&lt;td&gt;scegli una delle tue righe libere&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Spazio&lt;/td&gt;&lt;td&gt;segna la riga scelta&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;D&lt;/td&gt;&lt;td&gt;attiva o disattiva il raddoppio&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Opzioni &amp;gt; Suggerimento&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Z&lt;/td&gt;&lt;td&gt;Partita &amp;gt; Annulla punteggio&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;Partita &amp;gt; Nuova&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;Partita &amp;gt; Esci&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl++&lt;/td&gt;&lt;td&gt;Opzioni &amp;gt; Tabellone più grande (anche Ctrl+=)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+-&lt;/td&gt;&lt;td&gt;Opzioni &amp;gt; Tabellone più piccolo&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+0&lt;/td&gt;&lt;td&gt;Opzioni &amp;gt; Dimensione originale&lt;/td&gt;&lt;/tr&gt;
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
&lt;h3&gt;Giocare online&lt;/h3&gt;
&lt;p&gt;Partita &amp;gt; Gioca online... ti fa sedere a un tavolo con amici ai loro computer, tramite un
account XMPP: indica il server, il tuo account e la sua password, il giocatore che gioca e il
tavolo. &lt;b&gt;Unisciti al tavolo&lt;/b&gt; prende un posto a un tavolo aperto da un amico; &lt;b&gt;Apri un
tavolo&lt;/b&gt; ne apre uno per il numero di posti indicato e invita gli account elencati. Una riga
accanto ai dadi dice come sta il tavolo e chi aspetta. Annulla punteggio è disattivato al tavolo,
e sul computer vengono registrate solo le tue partite.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>yomba::ReviewWindow</name>
    <message>
        <source>Review of the Last Game</source>
        <translation>Revisione dell&apos;ultima partita</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Gioco ottimale</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Punti persi</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Fortuna</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancio</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dadi</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Decisione</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Scelta migliore</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>The last game, decision by decision.</source>
        <translation>L&apos;ultima partita, decisione per decisione.</translation>
    </message>
    <message>
        <source>The last game, up to where it was ended.</source>
        <translation>L&apos;ultima partita, fino al punto in cui è stata interrotta.</translation>
    </message>
    <message>
        <source>Best play: what a new game is worth, played perfectly. Points lost (skill): the sum of what each decision cost in expected points, 0 for a best one. Luck: the score, less best play, plus the points lost%1. Dice: g green, p pink.</source>
        <translation>Gioco ottimale: quanto vale una nuova partita giocata alla perfezione. Punti persi (abilità): la somma di quanto è costata ogni decisione in punti attesi, 0 per una decisione migliore. Fortuna: il punteggio, meno il gioco ottimale, più i punti persi%1. Dadi: v verde, r rosa.</translation>
    </message>
    <message>
        <source> (for a game not played out, the expected final total where it stopped stands for the score)</source>
        <translation> (per una partita non finita, al posto del punteggio conta il totale finale atteso nel punto in cui si è fermata)</translation>
    </message>
    <message>
        <source>the same</source>
        <translation>la stessa</translation>
    </message>
    <message>
        <source>A new game under best play</source>
        <translation>Una nuova partita con gioco ottimale</translation>
    </message>
    <message>
        <source>Working out the best play: the review follows in a moment.</source>
        <translation>Calcolo del gioco ottimale: la revisione arriva tra un momento.</translation>
    </message>
    <message>
        <source> Chance lost: the sum of what each decision cost in chance to win against the best choice to win, in percentage points.</source>
        <translation> Probabilità persa: la somma di quanto ogni decisione è costata in probabilità di vincere rispetto alla scelta migliore per vincere, in punti percentuali.</translation>
    </message>
    <message>
        <source>Chance lost</source>
        <translation>Probabilità persa</translation>
    </message>
    <message>
        <source>Expected total</source>
        <translation>Totale atteso</translation>
    </message>
    <message>
        <source>Working out the chances to win…</source>
        <translation>Calcolo delle probabilità di vincere…</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Probabilità di vincere</translation>
    </message>
    <message>
        <source>An even chance</source>
        <translation>Probabilità pari</translation>
    </message>
    <message>
        <source>The chances to win cannot be worked out.</source>
        <translation>Non è possibile calcolare le probabilità di vincere.</translation>
    </message>
    <message>
        <source> (hint followed)</source>
        <translation> (suggerimento seguito)</translation>
    </message>
    <message>
        <source> (hint not followed)</source>
        <translation> (suggerimento non seguito)</translation>
    </message>
</context>
<context>
    <name>yomba::ScoreCell</name>
    <message>
        <source>
Doubled score</source>
        <translation>
Punteggio raddoppiato</translation>
    </message>
</context>
<context>
    <name>yomba::SeatAverages</name>
    <message>
        <source>Reading…</source>
        <translation>Lettura in corso…</translation>
    </message>
</context>
<context>
    <name>yomba::TAboutBox</name>
    <message>
        <source>About Yomba</source>
        <translation>Informazioni su Yomba</translation>
    </message>
    <message>
        <source>Yomba, a Dice Game of Skill and Luck</source>
        <translation>Yomba, dadi tra abilità e fortuna</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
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
        <translation>Non è possibile calcolare il gioco ottimale: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
</context>
<context>
    <name>yomba::TForm2</name>
    <message>
        <source>Get player names</source>
        <translation>Scelta dei giocatori</translation>
    </message>
    <message>
        <source>Get Yomba Player Names</source>
        <translation>Scegli i giocatori di Yomba</translation>
    </message>
    <message>
        <source>&amp;Okay, I&apos;m done. </source>
        <translation>&amp;Ok, ho finito. </translation>
    </message>
    <message>
        <source>Player &amp;%1</source>
        <translation>Giocatore &amp;%1</translation>
    </message>
    <message>
        <source>Choose the names of Yomba players from the combo boxes at the left.</source>
        <translation>Scegli i nomi dei giocatori di Yomba dagli elenchi a sinistra.</translation>
    </message>
    <message>
        <source>To drop a player from this game, hit the DELETE button while the name is highlighted.</source>
        <translation>Per togliere un giocatore da questa partita, premi il tasto CANC mentre il nome è evidenziato.</translation>
    </message>
    <message>
        <source>Press the button below when done.</source>
        <translation>Quando hai finito, premi il pulsante qui sotto.</translation>
    </message>
</context>
<context>
    <name>yomba::TForm3</name>
    <message>
        <source>The names you added are not saved yet. Keep them?<byte value="xd"/>
<byte value="xd"/>
Yes saves them in the player file, as &quot;I am Done&quot; does; No leaves them unsaved.</source>
        <translation>I nomi che hai aggiunto non sono ancora salvati. Vuoi tenerli?<byte value="xd"/>
<byte value="xd"/>
Sì li salva nel file dei giocatori, come fa &quot;Ho finito&quot;; No li lascia non salvati.</translation>
    </message>
    <message>
        <source>Add Yomba Player Names</source>
        <translation>Aggiungi giocatori di Yomba</translation>
    </message>
    <message>
        <source>Enter the name to add below, and then press the &quot;Add  this player&quot; button. </source>
        <translation>Scrivi qui sotto il nome da aggiungere, poi premi il pulsante &quot;Aggiungi&quot;. </translation>
    </message>
    <message>
        <source>Player Name File</source>
        <translation>File giocatori</translation>
    </message>
    <message>
        <source>&amp;Add This Player</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>I am &amp;Done</source>
        <translation>&amp;Ho finito</translation>
    </message>
    <message>
        <source>This name cannot be used as a player name.</source>
        <translation>Questo nome non può essere usato come nome di un giocatore.</translation>
    </message>
</context>
<context>
    <name>yomba::TForm4</name>
    <message>
        <source>Yomba Stat Board</source>
        <translation>Statistiche di Yomba</translation>
    </message>
    <message>
        <source>Yomba - Personal Stat Board for</source>
        <translation>Yomba - Statistiche personali di</translation>
    </message>
    <message>
        <source>This game score</source>
        <translation>Questa partita</translation>
    </message>
    <message>
        <source>Average before this game</source>
        <translation>Media prima della partita</translation>
    </message>
    <message>
        <source>Average NOW</source>
        <translation>Media ORA</translation>
    </message>
    <message>
        <source>Average over last ten games</source>
        <translation>Media ultime dieci partite</translation>
    </message>
    <message>
        <source>Average over last 30 days</source>
        <translation>Media ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Score needed in next game</source>
        <translation>Obiettivo prossima partita</translation>
    </message>
    <message>
        <source>This game ranks #</source>
        <translation>Posizione n.</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>partite giocate</translation>
    </message>
    <message>
        <source>Per- centile</source>
        <translation>Per- centile</translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation>Percentile</translation>
    </message>
    <message>
        <source>High game</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Date of the high game</source>
        <translation>Data della partita migliore</translation>
    </message>
    <message>
        <source>Low game</source>
        <translation>Peggiore</translation>
    </message>
    <message>
        <source>Date of the low game</source>
        <translation>Data della partita peggiore</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>There are no games on file for which to provide statistics. Check back after you complete a game.</source>
        <translation>Non ci sono partite registrate su cui calcolare le statistiche. Torna a controllare dopo aver completato una partita.</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lettura in corso…</translation>
    </message>
</context>
<context>
    <name>yomba::TPlayOnline</name>
    <message>
        <source>Enter the server: its host name, or host:port.</source>
        <translation>Indica il server: il suo nome host, oppure host:porta.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; is no host name.</source>
        <translation>Il server «%1» non è un nome host.</translation>
    </message>
    <message>
        <source>The port of the server &quot;%1&quot; must be a number from 1 to 65535.</source>
        <translation>La porta del server «%1» deve essere un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>Play Online</source>
        <translation>Gioca online</translation>
    </message>
    <message>
        <source>example.org or example.org:5222</source>
        <translation>example.org o example.org:5222</translation>
    </message>
    <message>
        <source>Remember the password</source>
        <translation>Ricorda la password</translation>
    </message>
    <message>
        <source>&amp;Join Table</source>
        <translation>&amp;Unisciti al tavolo</translation>
    </message>
    <message>
        <source>&amp;Host Table</source>
        <translation>Apri un ta&amp;volo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <source>&amp;Plays as:</source>
        <translation>&amp;Gioca come:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tavolo:</translation>
    </message>
    <message>
        <source>A new table, hosted here:</source>
        <translation>Un nuovo tavolo, aperto qui:</translation>
    </message>
    <message>
        <source>S&amp;eats:</source>
        <translation>&amp;Posti:</translation>
    </message>
    <message>
        <source>&amp;Invite:</source>
        <translation>&amp;Invita:</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s keyring...</source>
        <translation>Ricerca del portachiavi del desktop...</translation>
    </message>
    <message>
        <source>Enter the account, such as ann@example.org.</source>
        <translation>Indica l’account, per esempio ann@example.org.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; is no account: write it as name@server, such as ann@example.org.</source>
        <translation>«%1» non è un account: scrivilo come nome@server, per esempio ann@example.org.</translation>
    </message>
    <message>
        <source>Enter the account&apos;s password.</source>
        <translation>Inserisci la password dell’account.</translation>
    </message>
    <message>
        <source>Pick the player who plays at the table: add one to the player file first.</source>
        <translation>Scegli chi gioca al tavolo: prima aggiungi un giocatore al file giocatori.</translation>
    </message>
    <message>
        <source>Enter the table, such as t1@conference.example.org.</source>
        <translation>Indica il tavolo, per esempio t1@conference.example.org.</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; is no table: write it as name@server, such as t1@conference.example.org.</source>
        <translation>«%1» non è un tavolo: scrivilo come nome@server, per esempio t1@conference.example.org.</translation>
    </message>
    <message>
        <source>The invitation &quot;%1&quot; is no account: write accounts as name@server, separated by commas or spaces.</source>
        <translation>L’invito «%1» non è un account: scrivi gli account come nome@server, separati da virgole o spazi.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>La password è conservata nel portachiavi del desktop.</translation>
    </message>
    <message>
        <source>No keyring of the desktop runs here: the password is not kept.</source>
        <translation>Qui non è attivo alcun portachiavi del desktop: la password non viene conservata.</translation>
    </message>
</context>
<context>
    <name>yomba::TablePanel</name>
    <message>
        <source>Online table</source>
        <translation>Tavolo online</translation>
    </message>
    <message>
        <source>You are at an online table. Leave it for a new game at this board?</source>
        <translation>Sei a un tavolo online. Lo lasci per una nuova partita su questo tabellone?</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connessione a %1...</translation>
    </message>
    <message>
        <source>Waiting for seats: %1 of %2.</source>
        <translation>In attesa dei posti: %1 di %2.</translation>
    </message>
    <message>
        <source>The game at the table has begun.</source>
        <translation>La partita al tavolo è iniziata.</translation>
    </message>
    <message>
        <source>Waiting for %1 at the table.</source>
        <translation>Il tavolo aspetta %1.</translation>
    </message>
    <message>
        <source>Playing at the table.</source>
        <translation>Partita al tavolo.</translation>
    </message>
    <message>
        <source>%1 has dropped out. The table waits for a return.</source>
        <translation>%1 si è disconnesso. Il tavolo aspetta il ritorno.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 è di nuovo al tavolo.</translation>
    </message>
    <message>
        <source>The table has ended.</source>
        <translation>Il tavolo è terminato.</translation>
    </message>
    <message>
        <source>The game at the table is over.</source>
        <translation>La partita al tavolo è finita.</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Posto %1</translation>
    </message>
</context>
<context>
    <name>yomba::TableSeats</name>
    <message>
        <source>The server %1 cannot be reached: %2</source>
        <translation>Il server %1 non è raggiungibile: %2</translation>
    </message>
    <message>
        <source>The server %1 refused the login of %2: %3</source>
        <translation>Il server %1 ha rifiutato l&apos;accesso di %2: %3</translation>
    </message>
    <message>
        <source>The server %1 cannot be trusted: %2</source>
        <translation>Il server %1 non è affidabile: %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: %2</source>
        <translation>La connessione con %1 si è interrotta: %2</translation>
    </message>
    <message>
        <source>The table %1 does not exist.</source>
        <translation>Il tavolo %1 non esiste.</translation>
    </message>
    <message>
        <source>The table %1 is closed to %2.</source>
        <translation>Il tavolo %1 è chiuso a %2.</translation>
    </message>
    <message>
        <source>The table %1 is full.</source>
        <translation>Il tavolo %1 è al completo.</translation>
    </message>
    <message>
        <source>The table %1 cannot be joined: %2</source>
        <translation>Non è possibile unirsi al tavolo %1: %2</translation>
    </message>
    <message>
        <source>%1 broke the rules and the game ends: %2</source>
        <translation>%1 ha violato le regole e la partita finisce: %2</translation>
    </message>
    <message>
        <source>The table %1 has no seat for %2.</source>
        <translation>Il tavolo %1 non ha posto per %2.</translation>
    </message>
    <message>
        <source>The game on this board went apart from the table&apos;s.</source>
        <translation>La partita di questo tabellone non corrisponde più a quella del tavolo.</translation>
    </message>
    <message>
        <source>%1 did not play within %2 seconds and forfeits the game.</source>
        <translation>%1 non ha giocato entro %2 secondi e perde la partita a tavolino.</translation>
    </message>
    <message>
        <source>%1 asks you to a game of Yomba.</source>
        <translation>%1 ti invita a una partita di Yomba.</translation>
    </message>
</context>
</TS>
