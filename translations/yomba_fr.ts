<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BestGames</name>
    <message>
        <source>Yomba Best Games</source>
        <translation>Meilleures parties Yomba</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reading the histories...</source>
        <translation>Lecture des historiques...</translation>
    </message>
    <message>
        <source>There are no games on file yet.</source>
        <translation>Aucune partie enregistrée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>1 history could not be read and is left out.</source>
        <translation>1 historique n&apos;a pas pu être lu et est laissé de côté.</translation>
    </message>
    <message>
        <source>%1 histories could not be read and are left out.</source>
        <translation>%1 historiques n&apos;ont pas pu être lus et sont laissés de côté.</translation>
    </message>
    <message>
        <source>&amp;Best Games</source>
        <translation>&amp;Meilleures parties</translation>
    </message>
    <message>
        <source>A best game: %1 is number %2 of the ten best.</source>
        <translation>Une des meilleures parties&#xa0;: %1 est numéro %2 des dix meilleures.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>You CAN&apos;T go here</source>
        <translation>Vous NE POUVEZ PAS jouer ici</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>As</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>DEUX</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>TROIS</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>QUATRE</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>CINQ</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>SIX</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Total haut</translation>
    </message>
    <message>
        <source>3 of A Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>4 of A Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Suite</translation>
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
        <translation>Chance</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Total bas</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total final</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>&amp;Undo Score</source>
        <translation>&amp;Annuler le score</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>Analyser la &amp;dernière partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>&amp;Add to PlayerFile</source>
        <translation>&amp;Ajouter au fichier des joueurs</translation>
    </message>
    <message>
        <source>&amp;Pick for Play</source>
        <translation>&amp;Choisir pour la partie</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Activés</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Désactivés</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Set &amp;Colors</source>
        <translation>Choisir les co&amp;uleurs</translation>
    </message>
    <message>
        <source>&amp;Restore Colors</source>
        <translation>&amp;Rétablir les couleurs</translation>
    </message>
    <message>
        <source>&amp;Display Stat Board</source>
        <translation>Afficher les &amp;statistiques</translation>
    </message>
    <message>
        <source>Show Score &amp;Preview</source>
        <translation>Afficher l&apos;&amp;aperçu des scores</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>Computer &amp;Speed</source>
        <translation>&amp;Vitesse de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Instantanée</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À p&amp;ropos</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>Yomba, A Dice Game of Skill and Luck</source>
        <translation>Yomba, un jeu de dés de stratégie et de chance</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Player Avg</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOUBLE</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>Joueur ordinateur</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gagnant</translation>
    </message>
    <message>
        <source>&amp;Review this game</source>
        <translation>&amp;Analyser cette partie</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Joueur actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Dumpers Left</source>
        <translation>Chances restantes</translation>
    </message>
    <message>
        <source>&amp;Larger Board</source>
        <translation>&amp;Grille plus grande</translation>
    </message>
    <message>
        <source>S&amp;maller Board</source>
        <translation>Grille plus &amp;petite</translation>
    </message>
    <message>
        <source>D&amp;esigned Size</source>
        <translation>&amp;Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Play &amp;Online...</source>
        <translation>Jouer en &amp;ligne...</translation>
    </message>
</context>
<context>
    <name>BoardServices</name>
    <message>
        <source>%1 is played by the computer: its games are not recorded and it has no stat board.</source>
        <translation>%1 est joué par l&apos;ordinateur&#xa0;: ses parties ne sont pas enregistrées et il n&apos;a pas de statistiques.</translation>
    </message>
    <message>
        <source>End, Don&apos;t Record</source>
        <translation>Terminer sans enregistrer</translation>
    </message>
</context>
<context>
    <name>CardAnnotations</name>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>, %1 if scored now</source>
        <translation>, %1 si marqué maintenant</translation>
    </message>
    <message>
        <source>, %1 more if scored now</source>
        <translation>, %1 de plus si marqué maintenant</translation>
    </message>
    <message>
        <source>, with a Yomba bonus of %1</source>
        <translation>, avec un bonus Yomba de %1</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, doublé</translation>
    </message>
    <message>
        <source>, the computer&apos;s last score</source>
        <translation>, dernier score de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Die %1: %2, %3</source>
        <translation>Dé %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>, to be rolled</source>
        <translation>, à relancer</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls left</source>
        <translation>
            <numerusform>%n lancer restant</numerusform>
            <numerusform>%n lancers restants</numerusform>
        </translation>
    </message>
    <message>
        <source>No rolls left: score a row on the board</source>
        <translation>Plus de lancer&#xa0;: marquez une ligne de la grille</translation>
    </message>
    <message>
        <source>Armed: the next score is doubled</source>
        <translation>Armé&#xa0;: le prochain score est doublé</translation>
    </message>
    <message>
        <source>Doubles the next score, once</source>
        <translation>Double le prochain score, une seule fois</translation>
    </message>
    <message>
        <source>Current player: </source>
        <translation>Joueur actuel&#xa0;: </translation>
    </message>
</context>
<context>
    <name>ChoiceText</name>
    <message>
        <source>die </source>
        <translation>le dé </translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>les dés %1 et %2</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, doublé</translation>
    </message>
    <message>
        <source>rolled all five</source>
        <translation>relancé les cinq</translation>
    </message>
    <message>
        <source>roll all five</source>
        <translation>relancez les cinq</translation>
    </message>
    <message>
        <source>rolled %1, kept %2</source>
        <translation>relancé %1, gardé %2</translation>
    </message>
    <message>
        <source>roll %1 again, keep %2</source>
        <translation>relancez %1, gardez %2</translation>
    </message>
    <message>
        <source>Roll all five dice again.</source>
        <translation>Relancez les cinq dés.</translation>
    </message>
    <message>
        <source>Roll %1 again, keep %2.</source>
        <translation>Relancez %1, gardez %2.</translation>
    </message>
    <message>
        <source>arm the doubler, then score %1.</source>
        <translation>armez le doubleur, puis marquez %1.</translation>
    </message>
    <message>
        <source>disarm the doubler, then score %1.</source>
        <translation>désarmez le doubleur, puis marquez %1.</translation>
    </message>
    <message>
        <source>score %1, doubled.</source>
        <translation>marquez %1, doublé.</translation>
    </message>
    <message>
        <source>score %1.</source>
        <translation>marquez %1.</translation>
    </message>
    <message>
        <source>Stand: </source>
        <translation>Ne relancez plus&#xa0;: </translation>
    </message>
    <message>
        <source>Stand and %1</source>
        <translation>Ne relancez plus et %1</translation>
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
        <translation>Il suit une règle simple.</translation>
    </message>
    <message>
        <source>It plays by a rule of thumb until the best play is worked out (%1 %).</source>
        <translation>Il suit une règle simple en attendant le calcul du meilleur jeu (%1&#xa0;%).</translation>
    </message>
    <message>
        <source>It plays the best play every time.</source>
        <translation>Il joue le meilleur coup à chaque fois.</translation>
    </message>
    <message>
        <source>It plays the best play most of the time, a near one otherwise.</source>
        <translation>Il joue le meilleur coup la plupart du temps, sinon un coup proche.</translation>
    </message>
</context>
<context>
    <name>ComputerSeats</name>
    <message>
        <source>Beginner</source>
        <translation>Novice</translation>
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
        <translation>Ordinateur (%1)</translation>
    </message>
    <message>
        <source>Rolls all five dice again.</source>
        <translation>Relance les cinq dés.</translation>
    </message>
    <message>
        <source>Keeps %1, rolls 1 die again.</source>
        <translation>Garde %1, relance 1 dé.</translation>
    </message>
    <message numerus="yes">
        <source>Keeps %1, rolls %n dice again.</source>
        <translation>
            <numerusform>Garde %1, relance %n dé.</numerusform>
            <numerusform>Garde %1, relance %n dés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores %1</source>
        <translation>Marque %1</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, doublé</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation>&#xa0;: %1</translation>
    </message>
    <message>
        <source>, and a Yomba bonus of %1</source>
        <translation>, et un bonus Yomba de %1</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Roll Dice</source>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Armé</translation>
    </message>
    <message>
        <source>You can quit the game now, but your CURRENT scores will count against your statistics! Do you STILL wish to end the game now? </source>
        <translation>Vous pouvez quitter la partie maintenant, mais vos scores ACTUELS compteront dans vos statistiques&#xa0;! Voulez-vous VRAIMENT terminer la partie maintenant&#xa0;? </translation>
    </message>
    <message>
        <source>To play the game, pick some players: <byte value="xd"/>
Players|Pick for Play</source>
        <translation>Pour jouer, choisissez des joueurs&#xa0;: <byte value="xd"/>
Joueurs|Choisir pour la partie</translation>
    </message>
    <message numerus="yes">
        <source>Roll Dice - %n turns left</source>
        <translation>
            <numerusform>Lancer - %n restant</numerusform>
            <numerusform>Lancer - %n restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dumpers left</source>
        <translation>
            <numerusform>%n chance restante</numerusform>
            <numerusform>%n chances restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;-- Board</source>
        <translation>&lt;-- Grille</translation>
    </message>
</context>
<context>
    <name>HintPanel</name>
    <message>
        <source>Working out the best play…</source>
        <translation>Calcul du meilleur jeu…</translation>
    </message>
    <message>
        <source>There is no hint for this position.</source>
        <translation>Aucun conseil pour cette position.</translation>
    </message>
    <message>
        <source>Expected final total: %1</source>
        <translation>Total final attendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next best: %1 (%2)</source>
        <translation>Deuxième choix&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;%2&lt;br&gt;%3</source>
        <translation>&lt;b&gt;Conseil&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;%2&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Working out the best play: %1 %…</source>
        <translation>Calcul du meilleur jeu&#xa0;: %1&#xa0;%…</translation>
    </message>
    <message>
        <source>Chance to win: %1 %</source>
        <translation>Chances de gagner&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;br&gt;%3&lt;br&gt;%4</source>
        <translation>&lt;b&gt;Conseil&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;br&gt;%3&lt;br&gt;%4</translation>
    </message>
    <message>
        <source>To win (%1 % chance): %2</source>
        <translation>Pour gagner (%1&#xa0;% de chances)&#xa0;: %2</translation>
    </message>
    <message>
        <source>For the most points (framed, expected %1): %2</source>
        <translation>Pour le plus de points (encadré, total attendu %1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2</source>
        <translation>&lt;b&gt;Conseil&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>Grand total of each game</source>
        <translation>Total final de chaque partie</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Total final</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Partie %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Average of the last 10 games</source>
        <translation>Moyenne des 10 dernières parties</translation>
    </message>
    <message>
        <source>Game %1: average of the last 10 games %2</source>
        <translation>Partie %1&#xa0;: moyenne des 10 dernières parties %2</translation>
    </message>
    <message>
        <source>Best play&apos;s expected total (%1)</source>
        <translation>Total attendu du jeu parfait (%1)</translation>
    </message>
    <message>
        <source>Games by Grand total, beside the best play&apos;s</source>
        <translation>Parties par total final, à côté de celles du jeu parfait</translation>
    </message>
    <message>
        <source>Best play, as many games</source>
        <translation>Jeu parfait, autant de parties</translation>
    </message>
    <message>
        <source>%1, %2: %3 games</source>
        <translation>%1, %2&#xa0;: %3 parties</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Points lost to choices in the games reviewed</source>
        <translation>Points perdus par les choix dans les parties analysées</translation>
    </message>
    <message>
        <source>Reviewed game</source>
        <translation>Partie analysée</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Points lost to choices</source>
        <translation>Points perdus par les choix</translation>
    </message>
    <message>
        <source>Reviewed game %1: %2 points lost</source>
        <translation>Partie analysée %1&#xa0;: %2 points perdus</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>C</source>
        <comment>the locale of this language&apos;s numbers: its language code, such as de</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>PlayerSelection</name>
    <message>
        <source>The following pictures could not be located:</source>
        <translation>Les images suivantes sont introuvables&#xa0;:</translation>
    </message>
    <message>
        <source>Simply copy a jpeg picture to the current directory, and name it the same as the player, like JANE.jpg.</source>
        <translation>Copiez simplement une image JPEG dans le dossier courant, nommée comme le joueur, par exemple JANE.jpg.</translation>
    </message>
    <message>
        <source>These pictures are there but cannot be shown:</source>
        <translation>Ces images sont présentes mais ne peuvent pas être affichées&#xa0;:</translation>
    </message>
    <message>
        <source>Player &quot;%1&quot;: </source>
        <translation>Joueur «&#xa0;%1&#xa0;»&#xa0;: </translation>
    </message>
    <message>
        <source>Games of such a player cannot be recorded, and no picture is shown for the player.</source>
        <translation>Les parties d&apos;un tel joueur ne peuvent pas être enregistrées, et aucune image n&apos;est affichée pour lui.</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Expected final total after each decision; rings: best play where a decision cost points</source>
        <translation>Total final attendu après chaque décision&#xa0;; cercles&#xa0;: meilleur coup là où une décision a coûté des points</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Total final attendu</translation>
    </message>
    <message>
        <source>: best play</source>
        <translation>&#xa0;: jeu parfait</translation>
    </message>
    <message>
        <source>Chance to win after each decision; rings: best to win where missed; stars: big swings</source>
        <translation>Chances de gagner après chaque décision&#xa0;; cercles&#xa0;: meilleur coup pour gagner là où il a été manqué&#xa0;; étoiles&#xa0;: grands revirements</translation>
    </message>
    <message>
        <source>Chance to win (%)</source>
        <translation>Chances de gagner (%)</translation>
    </message>
    <message>
        <source>: big swings</source>
        <translation>&#xa0;: grands revirements</translation>
    </message>
</context>
<context>
    <name>ReviewLaunch</name>
    <message>
        <source>The last game cannot be reviewed.</source>
        <translation>La dernière partie ne peut pas être analysée.</translation>
    </message>
</context>
<context>
    <name>StrategyProvider</name>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>TableRequest</name>
    <message>
        <source>The server&apos;s port must be a number from 1 to 65535.</source>
        <translation>Le port du serveur doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>The server must be a host name, such as example.org.</source>
        <translation>Le serveur doit être un nom d&apos;hôte, par exemple example.org.</translation>
    </message>
    <message>
        <source>The account must read name@server, such as alice@example.org.</source>
        <translation>Le compte doit s&apos;écrire nom@serveur, par exemple alice@example.org.</translation>
    </message>
    <message>
        <source>The table must read name@service, such as t1@conference.example.org.</source>
        <translation>La table doit s&apos;écrire nom@service, par exemple t1@conference.example.org.</translation>
    </message>
    <message>
        <source>A name at the table has at most 10 characters.</source>
        <translation>Un nom à la table a 10 caractères au plus.</translation>
    </message>
    <message>
        <source>A table has 2 to 6 seats.</source>
        <translation>Une table a de 2 à 6 places.</translation>
    </message>
    <message>
        <source>%1 is not an account to invite.</source>
        <translation>%1 n&apos;est pas un compte que l&apos;on peut inviter.</translation>
    </message>
    <message>
        <source>A seat needs a folder for its state.</source>
        <translation>Une place a besoin d&apos;un dossier pour son état.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>WinnerPanel</name>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 scores %2.</source>
        <translation>%1 marque %2.</translation>
    </message>
    <message>
        <source>%1 wins with %2.</source>
        <translation>%1 gagne avec %2.</translation>
    </message>
    <message>
        <source>A tie: %1 and %2 with %3.</source>
        <translation>Égalité&#xa0;: %1 et %2 avec %3.</translation>
    </message>
</context>
<context>
    <name>yomba::Advisor</name>
    <message>
        <source>The strategy table could not be saved to %1, so it will be worked out again next time: %2</source>
        <translation>La table de stratégie n’a pas pu être enregistrée dans %1&#xa0;; elle sera donc recalculée la prochaine fois&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>yomba::HistoryChartsWindow</name>
    <message>
        <source>Yomba Charts for %1</source>
        <translation>Graphiques Yomba de %1</translation>
    </message>
    <message>
        <source>The history could not be read to its end (%1); the charts show the games read before.</source>
        <translation>L&apos;historique n&apos;a pas pu être lu jusqu&apos;au bout (%1)&#xa0;; les graphiques montrent les parties lues avant.</translation>
    </message>
    <message>
        <source>1 line of the history could not be read and is left out.</source>
        <translation>1 ligne de l&apos;historique n&apos;a pas pu être lue et est laissée de côté.</translation>
    </message>
    <message>
        <source>%1 lines of the history could not be read and are left out.</source>
        <translation>%1 lignes de l&apos;historique n&apos;ont pas pu être lues et sont laissées de côté.</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their module is missing.</source>
        <translation>Les graphiques ne peuvent pas être dessinés&#xa0;: leur module manque.</translation>
    </message>
</context>
<context>
    <name>yomba::HowToPlayWindow</name>
    <message>
        <source>How to Play Yomba</source>
        <translation>Comment jouer à Yomba</translation>
    </message>
    <message>
        <source>The rules of Yomba</source>
        <translation>Les règles de Yomba</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
&lt;h2&gt;Yomba&#xa0;: comment jouer&lt;/h2&gt;
&lt;p&gt;De un à six joueurs se partagent la grille, chacun avec sa propre colonne&#xa0;; une place peut
aussi être tenue par l&apos;ordinateur. Le joueur qui a le plus haut Total final gagne&#xa0;; chaque partie
d&apos;une personne compte aussi dans ses propres statistiques.&lt;/p&gt;

&lt;h3&gt;Un tour&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Chaque tour commence par un lancer des cinq dés. Chaque dé est vert ou rose.&lt;/li&gt;
&lt;li&gt;Sélectionnez les dés que vous voulez relancer&#xa0;: cliquez dessus, ou appuyez sur leurs touches
(1 2 3 pour la rangée de dés du haut, 4 5 pour celle du bas). Un dé sélectionné disparaît jusqu&apos;au
lancer.&lt;/li&gt;
&lt;li&gt;Appuyez sur &lt;b&gt;Lancer les dés&lt;/b&gt; (ou Entrée). Vous avez droit à deux relances&#xa0;; le bouton
les décompte.&lt;/li&gt;
&lt;li&gt;Cliquez sur l&apos;une de vos lignes libres pour y inscrire les dés, ou choisissez-la avec Haut et
Bas puis appuyez sur Espace. Vous pouvez marquer après n&apos;importe quel lancer&#xa0;; après le
troisième, vous devez le faire.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Une ligne marquée reste remplie jusqu&apos;à la fin de la partie, même avec 0. Chaque joueur
remplit douze lignes une fois et la Chance trois fois&#xa0;: quinze tours. La partie se termine quand
la dernière place a fini&#xa0;; le bouton affiche alors «&#xa0;Partie terminée&#xa0;!&#xa0;».&lt;/p&gt;

&lt;h3&gt;L&apos;aperçu des scores&lt;/h3&gt;
&lt;p&gt;Pendant que vous choisissez, chacune de vos lignes libres montre en italique gris clair ce que
les dés y rapporteraient, doublé tant que le doubleur est armé&#xa0;; une Chance déjà remplie montre ce
qu&apos;elle ajouterait («&#xa0;+23&#xa0;»), et la case Yomba affiche «&#xa0;+100&#xa0;» quand cinq dés identiques apporteraient le
bonus Yomba. Options &amp;gt; Afficher l&apos;aperçu des scores le désactive et le réactive. La colonne du
joueur dont c&apos;est le tour est encadrée.&lt;/p&gt;

&lt;h3&gt;Ce que rapporte chaque ligne&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;As, Deux, Trois, Quatre, Cinq, Six&lt;/td&gt;&lt;td&gt;la somme des dés qui montrent cette
face&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Total haut&lt;/td&gt;&lt;td&gt;la somme des lignes As à Six&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Brelan&lt;/td&gt;&lt;td&gt;la somme des cinq dés, quand au moins trois montrent la même face&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Carré&lt;/td&gt;&lt;td&gt;la somme des cinq dés, quand au moins quatre montrent la même face&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full&lt;/td&gt;&lt;td&gt;une fois et demie la somme des cinq dés (arrondie à l&apos;entier inférieur), pour
trois dés d&apos;une face et deux d&apos;une autre ou de la même face&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Couleur&lt;/td&gt;&lt;td&gt;25 pour cinq dés d&apos;une même couleur&#xa0;; 65 s&apos;ils forment aussi une
suite&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Suite&lt;/td&gt;&lt;td&gt;40 pour 1-2-3-4-5 ou 2-3-4-5-6&#xa0;; 65 si les dés sont aussi tous d&apos;une même
couleur&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Yomba&lt;/td&gt;&lt;td&gt;50 pour cinq dés identiques&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Chance&lt;/td&gt;&lt;td&gt;la somme des cinq dés, quels qu&apos;ils soient&#xa0;; marquée trois fois, en
cumul&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Total bas&lt;/td&gt;&lt;td&gt;la somme des lignes Brelan à Chance&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Bonus&lt;/td&gt;&lt;td&gt;le bonus du haut (voir plus bas)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Total final&lt;/td&gt;&lt;td&gt;Total haut + Total bas + Bonus&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Une ligne que les dés ne réalisent pas vaut 0. Une suite d&apos;une seule couleur vaut 65, que vous
la marquiez en Couleur ou en Suite.&lt;/p&gt;

&lt;h3&gt;Les bonus et le doubleur&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Bonus du haut&#xa0;:&lt;/b&gt; 35 quand les lignes As à Six totalisent 63 ou plus&#xa0;; 60 à la place
quand chacune d&apos;elles contient au moins trois dés de sa face.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Bonus Yomba&#xa0;:&lt;/b&gt; une nouvelle série de cinq dés identiques, marquée dans une autre ligne alors que votre ligne
Yomba contient plus de 0, ajoute 100 à la ligne Yomba (la ligne où vous la marquez doit en
rapporter quelque chose).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Le doubleur&#xa0;:&lt;/b&gt; une fois par partie, appuyez sur &lt;b&gt;DOUBLE&lt;/b&gt; (ou D&#xa0;; il affiche
«&#xa0;Armé&#xa0;») avant de marquer&#xa0;: les points de cette ligne sont doublés, et un bonus Yomba obtenu
avec lui vaut 200. Appuyez de nouveau pour y renoncer. La case qui a reçu le score doublé garde
une marque.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Annuler&lt;/h3&gt;
&lt;p&gt;Partie &amp;gt; Annuler le score (Ctrl+Z) annule votre dernier score tant qu&apos;aucune personne n&apos;a
rien fait depuis (marquer un dé, lancer, armer le doubleur ou marquer un score). Le premier
lancer du joueur suivant reste le même. Les places de l&apos;ordinateur ne comptent pas&#xa0;: ses coups
depuis votre score sont annulés avec lui, et il rejoue ses tours après votre nouveau choix. Un
score qui a terminé la partie d&apos;un joueur ne peut pas être annulé, ni aucun score d&apos;avant.&lt;/p&gt;

&lt;h3&gt;Adversaires ordinateur&lt;/h3&gt;
&lt;p&gt;Dans Joueurs &amp;gt; Choisir pour la partie, la liste de chaque place propose, après les noms,
l&apos;ordinateur à trois niveaux&#xa0;: &lt;b&gt;Novice&lt;/b&gt; suit une règle simple, &lt;b&gt;Amateur&lt;/b&gt; joue comme
un joueur correct (le plus souvent le meilleur coup, parfois un coup proche), &lt;b&gt;Expert&lt;/b&gt; joue
le meilleur coup à chaque fois. Sur la grille, ses places s&apos;appellent «&#xa0;PC/Beg&#xa0;», «&#xa0;PC/Cas&#xa0;» et
«&#xa0;PC/Exp&#xa0;»&#xa0;; le panneau au-dessus de l&apos;image indique ce qu&apos;il fait. Il joue sur la même grille,
avec les mêmes sons&#xa0;; ses parties ne sont pas enregistrées et il n&apos;a pas de statistiques.
Options &amp;gt; Vitesse de l&apos;ordinateur règle la pause entre ses actions&#xa0;: Lente, Normale, Rapide ou
Instantanée. Pendant qu&apos;il joue, les clics sur les cases, les dés et Lancer les dés sont
ignorés&#xa0;; les menus fonctionnent.&lt;/p&gt;

&lt;h3&gt;Le conseil&lt;/h3&gt;
&lt;p&gt;Options &amp;gt; Conseil (H) affiche par-dessus votre image le meilleur coup pour les dés de la
grille, sans rien changer&#xa0;: quels dés relancer (encadrés en rouge, à leur place sur la grille) et
lesquels garder, ou la ligne à marquer (encadrée en vert) et s&apos;il faut d&apos;abord armer le doubleur&#xa0;;
avec le total final attendu du meilleur choix et du suivant. Dans une partie à plusieurs places,
il donne aussi vos chances de gagner. Là où le coup qui rapporte le plus de points et le coup
pour gagner diffèrent, il donne les deux, chacun en une phrase&#xa0;: le coup pour les points avec son
total attendu, le coup pour gagner avec ses chances&#xa0;; les cadres montrent le coup pour les
points. La toute première fois, il calcule la table de stratégie et indique où il en est.&lt;/p&gt;

&lt;h3&gt;L&apos;analyse&lt;/h3&gt;
&lt;p&gt;Partie &amp;gt; Analyser la dernière partie, aussi proposé par &lt;b&gt;Analyser cette partie&lt;/b&gt; à la
fin d&apos;une partie, montre les décisions de chaque joueur pendant la dernière partie&#xa0;: les dés, ce
qu&apos;il a gardé ou la ligne qu&apos;il a prise, le meilleur choix à ce moment et les points attendus que
la décision a coûtés (0 pour un meilleur choix). Pour chaque joueur&#xa0;: son score, le jeu parfait
(ce que vaut une nouvelle partie jouée parfaitement), les points perdus et sa part de chance&#xa0;; un
graphique trace le total final attendu de chaque joueur après chaque décision. Une décision prise
après un conseil porte la mention «&#xa0;(conseil suivi)&#xa0;» ou «&#xa0;(conseil non suivi)&#xa0;». Dans une partie
à plusieurs places, un second graphique trace les chances de gagner de chaque joueur, et une
colonne donne les chances que ses choix lui ont fait perdre. Rien de tout cela n&apos;est écrit dans
les fichiers des joueurs.&lt;/p&gt;

&lt;h3&gt;Les statistiques&lt;/h3&gt;
&lt;p&gt;Quand vous terminez une partie, elle est enregistrée, et votre fiche de statistiques montre le
score de cette partie, votre moyenne avant et après elle, sur les dix dernières parties et sur
les 30 derniers jours, le score qu&apos;il vous faut la prochaine fois pour porter votre moyenne à
l&apos;entier suivant, le rang de cette partie parmi toutes les vôtres avec son centile, le nombre de
parties, et votre meilleure et votre pire partie. Options &amp;gt; Afficher les statistiques l&apos;affiche
à tout moment. Son bouton &lt;b&gt;Graphiques&lt;/b&gt; trace votre historique&#xa0;: le Total final de chaque
partie avec la moyenne de vos dix dernières, vos totaux par tranches de 25 à côté de ceux du jeu
parfait, et les points que vos choix ont coûtés dans chaque partie analysée depuis le lancement
du programme.&lt;/p&gt;
&lt;p&gt;Terminer une partie en cours avant la fin (Nouvelle ou Quitter) demande d&apos;abord confirmation&#xa0;:
&lt;b&gt;Oui&lt;/b&gt; enregistre comme une partie terminée le score actuel de chaque joueur qui a déjà
marqué (une place qui n&apos;a rien marqué n&apos;est jamais enregistrée), &lt;b&gt;Terminer sans enregistrer&lt;/b&gt;
termine la partie sans rien enregistrer, &lt;b&gt;Non&lt;/b&gt; continue la partie.&lt;/p&gt;

&lt;h3&gt;Les meilleures parties&lt;/h3&gt;
&lt;p&gt;Options &amp;gt; Meilleures parties montre les dix meilleurs Totaux finaux de tous les joueurs du
dossier du jeu, avec nom, total et date, lus dans les historiques des joueurs&#xa0;; les places de
l&apos;ordinateur n&apos;y figurent pas. À la fin de la partie, le panneau au-dessus de l&apos;image nomme le
gagnant et signale une partie qui est entrée parmi les dix.&lt;/p&gt;

&lt;h3&gt;Joueurs, images, sons et couleurs&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Joueurs &amp;gt; Ajouter au fichier des joueurs ajoute des noms au fichier des joueurs&#xa0;;
Joueurs &amp;gt; Choisir pour la partie installe les joueurs de la prochaine partie.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Images&#xa0;:&lt;/b&gt; un fichier JPEG nommé exactement comme le joueur avec «&#xa0;.jpg&#xa0;» (JANE.jpg pour
JANE), dans le dossier du jeu, s&apos;affiche à son tour et sur sa fiche de statistiques.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Sons&#xa0;:&lt;/b&gt; les lancers, les scores remarquables ou manqués, les bonus et la fin d&apos;une
partie ont leurs propres sons, joués depuis le dossier du jeu&#xa0;; Sons &amp;gt; Activés et Désactivés
les allument et les coupent.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Couleurs&#xa0;:&lt;/b&gt; Options &amp;gt; Choisir les couleurs peint toutes les fenêtres d&apos;une couleur de
votre choix&#xa0;; Options &amp;gt; Rétablir les couleurs rend à chacune sa propre couleur.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Touches&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;1 2 3&lt;/td&gt;&lt;td&gt;sélectionnez la rangée de dés du haut, de gauche à droite&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 5&lt;/td&gt;&lt;td&gt;sélectionnez la rangée de dés du bas, de gauche à droite&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Entrée&lt;/td&gt;&lt;td&gt;Lancer les dés&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Haut, Bas&lt;/td&gt;&lt;td&gt;choisissez l&apos;une de vos lignes libres&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Espace&lt;/td&gt;&lt;td&gt;marquez la ligne choisie&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;D&lt;/td&gt;&lt;td&gt;armez ou désarmez le doubleur&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Options &amp;gt; Conseil&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Z&lt;/td&gt;&lt;td&gt;Partie &amp;gt; Annuler le score&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;Partie &amp;gt; Nouvelle&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;Partie &amp;gt; Quitter&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl++&lt;/td&gt;&lt;td&gt;Options &amp;gt; Grille plus grande (ou Ctrl+=)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+-&lt;/td&gt;&lt;td&gt;Options &amp;gt; Grille plus petite&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+0&lt;/td&gt;&lt;td&gt;Options &amp;gt; Taille d&apos;origine&lt;/td&gt;&lt;/tr&gt;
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
&lt;h3&gt;Jouer en ligne&lt;/h3&gt;
&lt;p&gt;Partie &amp;gt; Jouer en ligne... vous installe à une table avec des amis devant leur propre
ordinateur, par un compte XMPP : indiquez le serveur, votre compte et son mot de passe, le joueur
qui joue et la table. &lt;b&gt;Rejoindre la table&lt;/b&gt; prend une place à une table qu’un ami a ouverte ;
&lt;b&gt;Ouvrir une table&lt;/b&gt; en ouvre une pour le nombre de places indiqué et invite les comptes
donnés. Une ligne à côté des dés dit où en est la table et qui elle attend. Annuler le score est
désactivé à une table, et seules vos propres parties sont enregistrées sur cet ordinateur.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>yomba::ReviewWindow</name>
    <message>
        <source>Review of the Last Game</source>
        <translation>Analyse de la dernière partie</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Jeu parfait</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Part de chance</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Meilleur choix</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The last game, decision by decision.</source>
        <translation>La dernière partie, décision par décision.</translation>
    </message>
    <message>
        <source>The last game, up to where it was ended.</source>
        <translation>La dernière partie, jusqu&apos;à son interruption.</translation>
    </message>
    <message>
        <source>Best play: what a new game is worth, played perfectly. Points lost (skill): the sum of what each decision cost in expected points, 0 for a best one. Luck: the score, less best play, plus the points lost%1. Dice: g green, p pink.</source>
        <translation>Jeu parfait&#xa0;: ce que vaut une nouvelle partie jouée parfaitement. Points perdus (habileté)&#xa0;: la somme de ce que chaque décision a coûté en points attendus, 0 pour un meilleur choix. Part de chance&#xa0;: le score, moins le jeu parfait, plus les points perdus%1. Dés&#xa0;: v vert, r rose.</translation>
    </message>
    <message>
        <source> (for a game not played out, the expected final total where it stopped stands for the score)</source>
        <translation> (pour une partie non jouée jusqu&apos;au bout, le total final attendu là où elle s&apos;est arrêtée tient lieu de score)</translation>
    </message>
    <message>
        <source>the same</source>
        <translation>le même</translation>
    </message>
    <message>
        <source>A new game under best play</source>
        <translation>Une nouvelle partie en jeu parfait</translation>
    </message>
    <message>
        <source>Working out the best play: the review follows in a moment.</source>
        <translation>Calcul du meilleur jeu&#xa0;: l&apos;analyse suit dans un instant.</translation>
    </message>
    <message>
        <source> Chance lost: the sum of what each decision cost in chance to win against the best choice to win, in percentage points.</source>
        <translation> Chances perdues&#xa0;: la somme de ce que chaque décision a coûté en chances de gagner face au meilleur choix pour gagner, en points de pourcentage.</translation>
    </message>
    <message>
        <source>Chance lost</source>
        <translation>Chances perdues</translation>
    </message>
    <message>
        <source>Expected total</source>
        <translation>Total attendu</translation>
    </message>
    <message>
        <source>Working out the chances to win…</source>
        <translation>Calcul des chances de gagner…</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Chances de gagner</translation>
    </message>
    <message>
        <source>An even chance</source>
        <translation>Chances égales</translation>
    </message>
    <message>
        <source>The chances to win cannot be worked out.</source>
        <translation>Les chances de gagner ne peuvent pas être calculées.</translation>
    </message>
    <message>
        <source> (hint followed)</source>
        <translation> (conseil suivi)</translation>
    </message>
    <message>
        <source> (hint not followed)</source>
        <translation> (conseil non suivi)</translation>
    </message>
</context>
<context>
    <name>yomba::ScoreCell</name>
    <message>
        <source>
Doubled score</source>
        <translation>
Score doublé</translation>
    </message>
</context>
<context>
    <name>yomba::SeatAverages</name>
    <message>
        <source>Reading…</source>
        <translation>Lecture en cours…</translation>
    </message>
</context>
<context>
    <name>yomba::TAboutBox</name>
    <message>
        <source>About Yomba</source>
        <translation>À propos de Yomba</translation>
    </message>
    <message>
        <source>Yomba, a Dice Game of Skill and Luck</source>
        <translation>Yomba, un jeu de dés de stratégie et de chance</translation>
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
        <translation>Le meilleur jeu ne peut pas être calculé&#xa0;: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version&#xa0;: </translation>
    </message>
</context>
<context>
    <name>yomba::TForm2</name>
    <message>
        <source>Get player names</source>
        <translation>Choix des joueurs</translation>
    </message>
    <message>
        <source>Get Yomba Player Names</source>
        <translation>Choisir les joueurs de Yomba</translation>
    </message>
    <message>
        <source>&amp;Okay, I&apos;m done. </source>
        <translation>&amp;OK, j&apos;ai terminé. </translation>
    </message>
    <message>
        <source>Player &amp;%1</source>
        <translation>Joueur &amp;%1</translation>
    </message>
    <message>
        <source>Choose the names of Yomba players from the combo boxes at the left.</source>
        <translation>Choisissez les noms des joueurs de Yomba dans les listes de gauche.</translation>
    </message>
    <message>
        <source>To drop a player from this game, hit the DELETE button while the name is highlighted.</source>
        <translation>Pour retirer un joueur de cette partie, appuyez sur SUPPR quand son nom est sélectionné.</translation>
    </message>
    <message>
        <source>Press the button below when done.</source>
        <translation>Appuyez sur le bouton ci-dessous une fois terminé.</translation>
    </message>
</context>
<context>
    <name>yomba::TForm3</name>
    <message>
        <source>The names you added are not saved yet. Keep them?<byte value="xd"/>
<byte value="xd"/>
Yes saves them in the player file, as &quot;I am Done&quot; does; No leaves them unsaved.</source>
        <translation>Les noms ajoutés ne sont pas encore enregistrés. Les garder&#xa0;?<byte value="xd"/>
<byte value="xd"/>
Oui les enregistre dans le fichier des joueurs, comme «&#xa0;J&apos;ai terminé&#xa0;»&#xa0;; Non les laisse non enregistrés.</translation>
    </message>
    <message>
        <source>Add Yomba Player Names</source>
        <translation>Ajouter des joueurs de Yomba</translation>
    </message>
    <message>
        <source>Enter the name to add below, and then press the &quot;Add  this player&quot; button. </source>
        <translation>Saisissez ci-dessous le nom à ajouter, puis appuyez sur le bouton «&#xa0;Ajouter ce nom&#xa0;». </translation>
    </message>
    <message>
        <source>Player Name File</source>
        <translation>Fichier joueurs</translation>
    </message>
    <message>
        <source>&amp;Add This Player</source>
        <translation>&amp;Ajouter ce nom</translation>
    </message>
    <message>
        <source>I am &amp;Done</source>
        <translation>J&apos;ai &amp;terminé</translation>
    </message>
    <message>
        <source>This name cannot be used as a player name.</source>
        <translation>Ce nom ne peut pas servir de nom de joueur.</translation>
    </message>
</context>
<context>
    <name>yomba::TForm4</name>
    <message>
        <source>Yomba Stat Board</source>
        <translation>Statistiques Yomba</translation>
    </message>
    <message>
        <source>Yomba - Personal Stat Board for</source>
        <translation>Yomba - Statistiques personnelles de</translation>
    </message>
    <message>
        <source>This game score</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>Average before this game</source>
        <translation>Moyenne avant la partie</translation>
    </message>
    <message>
        <source>Average NOW</source>
        <translation>Moy. APRÈS</translation>
    </message>
    <message>
        <source>Average over last ten games</source>
        <translation>Moyenne 10 dernières parties</translation>
    </message>
    <message>
        <source>Average over last 30 days</source>
        <translation>Moyenne 30 derniers jours</translation>
    </message>
    <message>
        <source>Score needed in next game</source>
        <translation>Objectif prochaine partie</translation>
    </message>
    <message>
        <source>This game ranks #</source>
        <translation>Rang de la partie</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>parties jouées</translation>
    </message>
    <message>
        <source>Per- centile</source>
        <translation>Centile</translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation>Centile</translation>
    </message>
    <message>
        <source>High game</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Date of the high game</source>
        <translation>Date de la meilleure partie</translation>
    </message>
    <message>
        <source>Low game</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>Date of the low game</source>
        <translation>Date de la pire partie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>There are no games on file for which to provide statistics. Check back after you complete a game.</source>
        <translation>Aucune partie enregistrée pour établir des statistiques. Revenez après avoir terminé une partie.</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lecture en cours…</translation>
    </message>
</context>
<context>
    <name>yomba::TPlayOnline</name>
    <message>
        <source>Enter the server: its host name, or host:port.</source>
        <translation>Indiquez le serveur : son nom d’hôte, ou hôte:port.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; is no host name.</source>
        <translation>Le serveur « %1 » n’est pas un nom d’hôte.</translation>
    </message>
    <message>
        <source>The port of the server &quot;%1&quot; must be a number from 1 to 65535.</source>
        <translation>Le port du serveur « %1 » doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>Play Online</source>
        <translation>Jouer en ligne</translation>
    </message>
    <message>
        <source>example.org or example.org:5222</source>
        <translation>example.org ou example.org:5222</translation>
    </message>
    <message>
        <source>Remember the password</source>
        <translation>Retenir le mot de passe</translation>
    </message>
    <message>
        <source>&amp;Join Table</source>
        <translation>&amp;Rejoindre la table</translation>
    </message>
    <message>
        <source>&amp;Host Table</source>
        <translation>&amp;Ouvrir une table</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur :</translation>
    </message>
    <message>
        <source>&amp;Account:</source>
        <translation>&amp;Compte :</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;Plays as:</source>
        <translation>&amp;Joue en tant que :</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Table :</translation>
    </message>
    <message>
        <source>A new table, hosted here:</source>
        <translation>Une nouvelle table, ouverte ici :</translation>
    </message>
    <message>
        <source>S&amp;eats:</source>
        <translation>&amp;Places :</translation>
    </message>
    <message>
        <source>&amp;Invite:</source>
        <translation>&amp;Inviter :</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s keyring...</source>
        <translation>Recherche du trousseau du bureau...</translation>
    </message>
    <message>
        <source>Enter the account, such as ann@example.org.</source>
        <translation>Indiquez le compte, par exemple ann@example.org.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; is no account: write it as name@server, such as ann@example.org.</source>
        <translation>« %1 » n’est pas un compte : écrivez-le sous la forme nom@serveur, par exemple ann@example.org.</translation>
    </message>
    <message>
        <source>Enter the account&apos;s password.</source>
        <translation>Saisissez le mot de passe du compte.</translation>
    </message>
    <message>
        <source>Pick the player who plays at the table: add one to the player file first.</source>
        <translation>Choisissez le joueur qui joue à la table : ajoutez d’abord un joueur au fichier des joueurs.</translation>
    </message>
    <message>
        <source>Enter the table, such as t1@conference.example.org.</source>
        <translation>Indiquez la table, par exemple t1@conference.example.org.</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; is no table: write it as name@server, such as t1@conference.example.org.</source>
        <translation>« %1 » n’est pas une table : écrivez-la sous la forme nom@serveur, par exemple t1@conference.example.org.</translation>
    </message>
    <message>
        <source>The invitation &quot;%1&quot; is no account: write accounts as name@server, separated by commas or spaces.</source>
        <translation>L’invitation « %1 » n’est pas un compte : écrivez les comptes sous la forme nom@serveur, séparés par des virgules ou des espaces.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Le mot de passe est conservé dans le trousseau du bureau.</translation>
    </message>
    <message>
        <source>No keyring of the desktop runs here: the password is not kept.</source>
        <translation>Aucun trousseau du bureau ne fonctionne ici : le mot de passe n’est pas conservé.</translation>
    </message>
</context>
<context>
    <name>yomba::TablePanel</name>
    <message>
        <source>Online table</source>
        <translation>Table en ligne</translation>
    </message>
    <message>
        <source>You are at an online table. Leave it for a new game at this board?</source>
        <translation>Vous êtes à une table en ligne. La quitter pour une nouvelle partie sur ce plateau ?</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>Waiting for seats: %1 of %2.</source>
        <translation>En attente des places : %1 sur %2.</translation>
    </message>
    <message>
        <source>The game at the table has begun.</source>
        <translation>La partie à la table a commencé.</translation>
    </message>
    <message>
        <source>Waiting for %1 at the table.</source>
        <translation>La table attend %1.</translation>
    </message>
    <message>
        <source>Playing at the table.</source>
        <translation>Partie à la table.</translation>
    </message>
    <message>
        <source>%1 has dropped out. The table waits for a return.</source>
        <translation>%1 a décroché. La table attend son retour.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 est de retour à la table.</translation>
    </message>
    <message>
        <source>The table has ended.</source>
        <translation>La table est terminée.</translation>
    </message>
    <message>
        <source>The game at the table is over.</source>
        <translation>La partie à la table est terminée.</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Place %1</translation>
    </message>
</context>
<context>
    <name>yomba::TableSeats</name>
    <message>
        <source>The server %1 cannot be reached: %2</source>
        <translation>Le serveur %1 est injoignable : %2</translation>
    </message>
    <message>
        <source>The server %1 refused the login of %2: %3</source>
        <translation>Le serveur %1 a refusé la connexion de %2 : %3</translation>
    </message>
    <message>
        <source>The server %1 cannot be trusted: %2</source>
        <translation>Le serveur %1 n&apos;est pas digne de confiance : %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: %2</source>
        <translation>La connexion à %1 a été perdue : %2</translation>
    </message>
    <message>
        <source>The table %1 does not exist.</source>
        <translation>La table %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The table %1 is closed to %2.</source>
        <translation>La table %1 est fermée à %2.</translation>
    </message>
    <message>
        <source>The table %1 is full.</source>
        <translation>La table %1 est complète.</translation>
    </message>
    <message>
        <source>The table %1 cannot be joined: %2</source>
        <translation>Impossible de rejoindre la table %1 : %2</translation>
    </message>
    <message>
        <source>%1 broke the rules and the game ends: %2</source>
        <translation>%1 a enfreint les règles et la partie s&apos;arrête : %2</translation>
    </message>
    <message>
        <source>The table %1 has no seat for %2.</source>
        <translation>La table %1 n&apos;a pas de place pour %2.</translation>
    </message>
    <message>
        <source>The game on this board went apart from the table&apos;s.</source>
        <translation>La partie de ce plateau ne concorde plus avec celle de la table.</translation>
    </message>
    <message>
        <source>%1 did not play within %2 seconds and forfeits the game.</source>
        <translation>%1 n&apos;a pas joué dans les %2 secondes et perd la partie par forfait.</translation>
    </message>
    <message>
        <source>%1 asks you to a game of Yomba.</source>
        <translation>%1 vous invite à une partie de Yomba.</translation>
    </message>
</context>
</TS>
