<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BestGames</name>
    <message>
        <source>Yomba Best Games</source>
        <translation>Mejores partidas de Yomba</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Reading the histories...</source>
        <translation>Leyendo los historiales...</translation>
    </message>
    <message>
        <source>There are no games on file yet.</source>
        <translation>Todavía no hay partidas guardadas.</translation>
    </message>
    <message>
        <source>1 history could not be read and is left out.</source>
        <translation>1 historial no se pudo leer y se ha omitido.</translation>
    </message>
    <message>
        <source>%1 histories could not be read and are left out.</source>
        <translation>%1 historiales no se pudieron leer y se han omitido.</translation>
    </message>
    <message>
        <source>&amp;Best Games</source>
        <translation>&amp;Mejores partidas</translation>
    </message>
    <message>
        <source>A best game: %1 is number %2 of the ten best.</source>
        <translation>Una de las mejores partidas: %1 es el número %2 de las diez mejores.</translation>
    </message>
</context>
<context>
    <name>BoardLayout</name>
    <message>
        <source>You CAN&apos;T go here</source>
        <translation>Aquí NO puedes apuntar</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Unos</translation>
    </message>
    <message>
        <source>ONES</source>
        <translation>UNOS</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>TWOS</source>
        <translation>DOSES</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>THREES</source>
        <translation>TRESES</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>FOURS</source>
        <translation>CUATROS</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>FIVES</source>
        <translation>CINCOS</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>SIXES</source>
        <translation>SEISES</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Total sup.</translation>
    </message>
    <message>
        <source>3 of A Kind</source>
        <translation>3 iguales</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Tres iguales</translation>
    </message>
    <message>
        <source>4 of A Kind</source>
        <translation>4 iguales</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Cuatro iguales</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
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
        <translation>Descarte</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Total inf.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Gran total</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Undo Score</source>
        <translation>&amp;Deshacer puntuación</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>&amp;Revisar última partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>Ju&amp;gadores</translation>
    </message>
    <message>
        <source>&amp;Add to PlayerFile</source>
        <translation>&amp;Añadir al archivo de jugadores</translation>
    </message>
    <message>
        <source>&amp;Pick for Play</source>
        <translation>&amp;Elegir para jugar</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Activar</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Desactivar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Set &amp;Colors</source>
        <translation>Elegir &amp;colores</translation>
    </message>
    <message>
        <source>&amp;Restore Colors</source>
        <translation>&amp;Restaurar colores</translation>
    </message>
    <message>
        <source>&amp;Display Stat Board</source>
        <translation>Mostrar &amp;estadísticas</translation>
    </message>
    <message>
        <source>Show Score &amp;Preview</source>
        <translation>&amp;Vista previa de puntos</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Computer &amp;Speed</source>
        <translation>Velocidad del &amp;ordenador</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Instantánea</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>Yomba, A Dice Game of Skill and Luck</source>
        <translation>Yomba, un juego de dados de habilidad y suerte</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Player Avg</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Tirar dados</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOBLE</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>Juega el ordenador</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <source>&amp;Review this game</source>
        <translation>&amp;Revisar esta partida</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Jugador actual:</translation>
    </message>
    <message>
        <source>Dumpers Left</source>
        <translation>Descartes restantes</translation>
    </message>
    <message>
        <source>&amp;Larger Board</source>
        <translation>&amp;Ampliar tablero</translation>
    </message>
    <message>
        <source>S&amp;maller Board</source>
        <translation>Re&amp;ducir tablero</translation>
    </message>
    <message>
        <source>D&amp;esigned Size</source>
        <translation>&amp;Tamaño original</translation>
    </message>
    <message>
        <source>Play &amp;Online...</source>
        <translation>Jugar en &amp;línea...</translation>
    </message>
</context>
<context>
    <name>BoardServices</name>
    <message>
        <source>%1 is played by the computer: its games are not recorded and it has no stat board.</source>
        <translation>%1 lo juega el ordenador: sus partidas no se guardan y no tiene estadísticas.</translation>
    </message>
    <message>
        <source>End, Don&apos;t Record</source>
        <translation>Terminar sin guardar</translation>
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
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>, %1 if scored now</source>
        <translation>, %1 si apuntas ahora</translation>
    </message>
    <message>
        <source>, %1 more if scored now</source>
        <translation>, %1 más si apuntas ahora</translation>
    </message>
    <message>
        <source>, with a Yomba bonus of %1</source>
        <translation>, con un bonus de Yomba de %1</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, duplicada</translation>
    </message>
    <message>
        <source>, the computer&apos;s last score</source>
        <translation>, la última puntuación del ordenador</translation>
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
        <translation>, para volver a tirar</translation>
    </message>
    <message numerus="yes">
        <source>%n rolls left</source>
        <translation>
            <numerusform>Queda %n tirada</numerusform>
            <numerusform>Quedan %n tiradas</numerusform>
        </translation>
    </message>
    <message>
        <source>No rolls left: score a row on the board</source>
        <translation>No quedan tiradas: apunta en una fila del tablero</translation>
    </message>
    <message>
        <source>Armed: the next score is doubled</source>
        <translation>Activo: la próxima puntuación se duplica</translation>
    </message>
    <message>
        <source>Doubles the next score, once</source>
        <translation>Duplica la próxima puntuación, una sola vez</translation>
    </message>
    <message>
        <source>Current player: </source>
        <translation>Jugador actual: </translation>
    </message>
</context>
<context>
    <name>ChoiceText</name>
    <message>
        <source>die </source>
        <translation>el dado </translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>los dados %1 y %2</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, con duplicador</translation>
    </message>
    <message>
        <source>rolled all five</source>
        <translation>tiró los cinco</translation>
    </message>
    <message>
        <source>roll all five</source>
        <translation>tira los cinco</translation>
    </message>
    <message>
        <source>rolled %1, kept %2</source>
        <translation>tiró %1, guardó %2</translation>
    </message>
    <message>
        <source>roll %1 again, keep %2</source>
        <translation>vuelve a tirar %1, guarda %2</translation>
    </message>
    <message>
        <source>Roll all five dice again.</source>
        <translation>Vuelve a tirar los cinco dados.</translation>
    </message>
    <message>
        <source>Roll %1 again, keep %2.</source>
        <translation>Vuelve a tirar %1 y guarda %2.</translation>
    </message>
    <message>
        <source>arm the doubler, then score %1.</source>
        <translation>activa el duplicador y luego apunta en %1.</translation>
    </message>
    <message>
        <source>disarm the doubler, then score %1.</source>
        <translation>desactiva el duplicador y luego apunta en %1.</translation>
    </message>
    <message>
        <source>score %1, doubled.</source>
        <translation>apunta en %1 con el duplicador.</translation>
    </message>
    <message>
        <source>score %1.</source>
        <translation>apunta en %1.</translation>
    </message>
    <message>
        <source>Stand: </source>
        <translation>Plántate: </translation>
    </message>
    <message>
        <source>Stand and %1</source>
        <translation>Plántate y %1</translation>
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
        <translation>Juega según una regla práctica.</translation>
    </message>
    <message>
        <source>It plays by a rule of thumb until the best play is worked out (%1 %).</source>
        <translation>Juega según una regla práctica hasta tener calculada la mejor jugada (%1 %).</translation>
    </message>
    <message>
        <source>It plays the best play every time.</source>
        <translation>Hace siempre la mejor jugada.</translation>
    </message>
    <message>
        <source>It plays the best play most of the time, a near one otherwise.</source>
        <translation>Casi siempre hace la mejor jugada; si no, una muy cercana.</translation>
    </message>
</context>
<context>
    <name>ComputerSeats</name>
    <message>
        <source>Beginner</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Computer (%1)</source>
        <translation>Ordenador (%1)</translation>
    </message>
    <message>
        <source>Rolls all five dice again.</source>
        <translation>Vuelve a tirar los cinco dados.</translation>
    </message>
    <message>
        <source>Keeps %1, rolls 1 die again.</source>
        <translation>Guarda %1 y vuelve a tirar 1 dado.</translation>
    </message>
    <message numerus="yes">
        <source>Keeps %1, rolls %n dice again.</source>
        <translation>
            <numerusform>Guarda %1 y vuelve a tirar %n dado.</numerusform>
            <numerusform>Guarda %1 y vuelve a tirar %n dados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores %1</source>
        <translation>Apunta en %1</translation>
    </message>
    <message>
        <source>, doubled</source>
        <translation>, con duplicador</translation>
    </message>
    <message>
        <source>: %1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>, and a Yomba bonus of %1</source>
        <translation>, y un bonus de Yomba de %1</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Roll Dice</source>
        <translation>Tirar dados</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>You can quit the game now, but your CURRENT scores will count against your statistics! Do you STILL wish to end the game now? </source>
        <translation>Puedes abandonar la partida ahora, pero tus puntuaciones ACTUALES contarán en tus estadísticas. ¿SEGURO que quieres terminar la partida ahora? </translation>
    </message>
    <message>
        <source>To play the game, pick some players: <byte value="xd"/>
Players|Pick for Play</source>
        <translation>Para jugar, elige algunos jugadores: <byte value="xd"/>
Jugadores|Elegir para jugar</translation>
    </message>
    <message numerus="yes">
        <source>Roll Dice - %n turns left</source>
        <translation>
            <numerusform>Tirar dados - queda %n</numerusform>
            <numerusform>Tirar dados - quedan %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dumpers left</source>
        <translation>
            <numerusform>Queda %n descarte</numerusform>
            <numerusform>Quedan %n descartes</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;-- Board</source>
        <translation>&lt;-- Tablero</translation>
    </message>
</context>
<context>
    <name>HintPanel</name>
    <message>
        <source>Working out the best play…</source>
        <translation>Calculando la mejor jugada…</translation>
    </message>
    <message>
        <source>There is no hint for this position.</source>
        <translation>No hay pista para esta posición.</translation>
    </message>
    <message>
        <source>Expected final total: %1</source>
        <translation>Total final esperado: %1</translation>
    </message>
    <message>
        <source>Next best: %1 (%2)</source>
        <translation>Segunda mejor: %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;%2&lt;br&gt;%3</source>
        <translation>&lt;b&gt;Pista&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;%2&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Working out the best play: %1 %…</source>
        <translation>Calculando la mejor jugada: %1 %…</translation>
    </message>
    <message>
        <source>Chance to win: %1 %</source>
        <translation>Probabilidad de ganar: %1 %</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;br&gt;%3&lt;br&gt;%4</source>
        <translation>&lt;b&gt;Pista&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;br&gt;%3&lt;br&gt;%4</translation>
    </message>
    <message>
        <source>To win (%1 % chance): %2</source>
        <translation>Para ganar (%1&#xa0;% de probabilidad): %2</translation>
    </message>
    <message>
        <source>For the most points (framed, expected %1): %2</source>
        <translation>Para más puntos (enmarcada, total esperado %1): %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hint&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2</source>
        <translation>&lt;b&gt;Pista&lt;/b&gt;&lt;br&gt;%1&lt;br&gt;%2</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>Grand total of each game</source>
        <translation>Gran total de cada partida</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Gran total</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Partida %1: %2</translation>
    </message>
    <message>
        <source>Average of the last 10 games</source>
        <translation>Media de las últimas 10 partidas</translation>
    </message>
    <message>
        <source>Game %1: average of the last 10 games %2</source>
        <translation>Partida %1: media de las últimas 10 partidas %2</translation>
    </message>
    <message>
        <source>Best play&apos;s expected total (%1)</source>
        <translation>Total esperado del juego óptimo (%1)</translation>
    </message>
    <message>
        <source>Games by Grand total, beside the best play&apos;s</source>
        <translation>Partidas por gran total, junto a las del juego óptimo</translation>
    </message>
    <message>
        <source>Best play, as many games</source>
        <translation>Juego óptimo, las mismas partidas</translation>
    </message>
    <message>
        <source>%1, %2: %3 games</source>
        <translation>%1, %2: %3 partidas</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Points lost to choices in the games reviewed</source>
        <translation>Puntos perdidos por las decisiones en las partidas analizadas</translation>
    </message>
    <message>
        <source>Reviewed game</source>
        <translation>Partida analizada</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Puntos perdidos</translation>
    </message>
    <message>
        <source>Points lost to choices</source>
        <translation>Puntos perdidos por las decisiones</translation>
    </message>
    <message>
        <source>Reviewed game %1: %2 points lost</source>
        <translation>Partida analizada %1: %2 puntos perdidos</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>C</source>
        <comment>the locale of this language&apos;s numbers: its language code, such as de</comment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>PlayerSelection</name>
    <message>
        <source>The following pictures could not be located:</source>
        <translation>No se han encontrado estas imágenes:</translation>
    </message>
    <message>
        <source>Simply copy a jpeg picture to the current directory, and name it the same as the player, like JANE.jpg.</source>
        <translation>Basta con copiar una imagen jpeg en la carpeta actual y darle el mismo nombre que al jugador, como JANE.jpg.</translation>
    </message>
    <message>
        <source>These pictures are there but cannot be shown:</source>
        <translation>Estas imágenes están, pero no se pueden mostrar:</translation>
    </message>
    <message>
        <source>Player &quot;%1&quot;: </source>
        <translation>Jugador &quot;%1&quot;: </translation>
    </message>
    <message>
        <source>Games of such a player cannot be recorded, and no picture is shown for the player.</source>
        <translation>Las partidas de un jugador así no se pueden guardar, y no se muestra ninguna imagen suya.</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Expected final total after each decision; rings: best play where a decision cost points</source>
        <translation>Total final esperado después de cada decisión; círculos: juego óptimo donde una decisión costó puntos</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Expected final total</source>
        <translation>Total final esperado</translation>
    </message>
    <message>
        <source>: best play</source>
        <translation>: juego óptimo</translation>
    </message>
    <message>
        <source>Chance to win after each decision; rings: best to win where missed; stars: big swings</source>
        <translation>Probabilidad de ganar después de cada decisión; círculos: la mejor jugada para ganar donde se falló; estrellas: grandes vuelcos</translation>
    </message>
    <message>
        <source>Chance to win (%)</source>
        <translation>Probabilidad de ganar (%)</translation>
    </message>
    <message>
        <source>: big swings</source>
        <translation>: grandes vuelcos</translation>
    </message>
</context>
<context>
    <name>ReviewLaunch</name>
    <message>
        <source>The last game cannot be reviewed.</source>
        <translation>No se puede revisar la última partida.</translation>
    </message>
</context>
<context>
    <name>StrategyProvider</name>
    <message>
        <source>not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
</context>
<context>
    <name>TableRequest</name>
    <message>
        <source>The server&apos;s port must be a number from 1 to 65535.</source>
        <translation>El puerto del servidor debe ser un número del 1 al 65535.</translation>
    </message>
    <message>
        <source>The server must be a host name, such as example.org.</source>
        <translation>El servidor debe ser un nombre de host, como example.org.</translation>
    </message>
    <message>
        <source>The account must read name@server, such as alice@example.org.</source>
        <translation>La cuenta debe tener la forma nombre@servidor, como alice@example.org.</translation>
    </message>
    <message>
        <source>The table must read name@service, such as t1@conference.example.org.</source>
        <translation>La mesa debe tener la forma nombre@servicio, como t1@conference.example.org.</translation>
    </message>
    <message>
        <source>A name at the table has at most 10 characters.</source>
        <translation>Un nombre en la mesa tiene como máximo 10 caracteres.</translation>
    </message>
    <message>
        <source>A table has 2 to 6 seats.</source>
        <translation>Una mesa tiene de 2 a 6 plazas.</translation>
    </message>
    <message>
        <source>%1 is not an account to invite.</source>
        <translation>%1 no es una cuenta a la que se pueda invitar.</translation>
    </message>
    <message>
        <source>A seat needs a folder for its state.</source>
        <translation>Una plaza necesita una carpeta para su estado.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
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
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 scores %2.</source>
        <translation>%1 consigue %2.</translation>
    </message>
    <message>
        <source>%1 wins with %2.</source>
        <translation>%1 gana con %2.</translation>
    </message>
    <message>
        <source>A tie: %1 and %2 with %3.</source>
        <translation>Empate: %1 y %2 con %3.</translation>
    </message>
</context>
<context>
    <name>yomba::Advisor</name>
    <message>
        <source>The strategy table could not be saved to %1, so it will be worked out again next time: %2</source>
        <translation>No se pudo guardar la tabla de estrategia en %1, así que se volverá a calcular la próxima vez: %2</translation>
    </message>
</context>
<context>
    <name>yomba::HistoryChartsWindow</name>
    <message>
        <source>Yomba Charts for %1</source>
        <translation>Gráficos de Yomba de %1</translation>
    </message>
    <message>
        <source>The history could not be read to its end (%1); the charts show the games read before.</source>
        <translation>No se pudo leer el historial hasta el final (%1); los gráficos muestran las partidas leídas antes.</translation>
    </message>
    <message>
        <source>1 line of the history could not be read and is left out.</source>
        <translation>1 línea del historial no se pudo leer y se ha omitido.</translation>
    </message>
    <message>
        <source>%1 lines of the history could not be read and are left out.</source>
        <translation>%1 líneas del historial no se pudieron leer y se han omitido.</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their module is missing.</source>
        <translation>Los gráficos no se pueden dibujar: falta su módulo.</translation>
    </message>
</context>
<context>
    <name>yomba::HowToPlayWindow</name>
    <message>
        <source>How to Play Yomba</source>
        <translation>Cómo jugar a Yomba</translation>
    </message>
    <message>
        <source>The rules of Yomba</source>
        <translation>Las reglas de Yomba</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
&lt;h2&gt;Yomba: cómo se juega&lt;/h2&gt;
&lt;p&gt;De uno a seis jugadores comparten el tablero, cada uno con su propia columna; un puesto también
puede jugarlo el ordenador. Gana el jugador con el Gran total más alto; cada partida de una persona
cuenta además en sus propias estadísticas.&lt;/p&gt;

&lt;h3&gt;Un turno&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Cada turno empieza con una tirada de los cinco dados. Cada dado es verde o rosa.&lt;/li&gt;
&lt;li&gt;Marca los dados que quieras volver a tirar: haz clic en ellos o pulsa sus teclas (1 2 3 para la
fila de dados de arriba, 4 5 para la de abajo). Un dado marcado desaparece hasta la tirada.&lt;/li&gt;
&lt;li&gt;Pulsa &lt;b&gt;Tirar dados&lt;/b&gt; (o Intro). Tienes dos de estas tiradas; el botón las va descontando.&lt;/li&gt;
&lt;li&gt;Haz clic en una de tus filas libres para apuntar allí los dados, o elígela con Arriba y Abajo y
pulsa Espacio. Puedes apuntar después de cualquier tirada; después de la tercera, tienes que hacerlo.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Una fila apuntada queda ocupada el resto de la partida, también con un 0. Cada jugador llena doce
filas una vez y el Descarte tres veces: quince turnos. La partida termina cuando el último puesto ha
acabado; el botón dice entonces &quot;¡Fin de la partida!&quot;.&lt;/p&gt;

&lt;h3&gt;La vista previa de puntos&lt;/h3&gt;
&lt;p&gt;Mientras eliges, cada una de tus filas libres muestra en cursiva gris claro lo que puntuarían allí
los dados, duplicado si el duplicador está activo; un Descarte ya empezado muestra lo que sumaría
(&quot;+23&quot;), y la casilla de Yomba muestra &quot;+100&quot; cuando cinco iguales darían el bonus de Yomba.
Opciones &amp;gt; Vista previa de puntos la desactiva y la activa. La columna del jugador al que le toca
aparece enmarcada.&lt;/p&gt;

&lt;h3&gt;Lo que paga cada fila&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Unos, Doses, Treses, Cuatros, Cincos, Seises&lt;/td&gt;&lt;td&gt;la suma de los dados que muestran esa
cara&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Total sup.&lt;/td&gt;&lt;td&gt;el total superior: la suma de Unos a Seises&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;3 iguales&lt;/td&gt;&lt;td&gt;la suma de los cinco dados, si al menos tres muestran la misma cara&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 iguales&lt;/td&gt;&lt;td&gt;la suma de los cinco dados, si al menos cuatro muestran la misma cara&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full&lt;/td&gt;&lt;td&gt;una vez y media la suma de los cinco (redondeada hacia abajo), con tres de
una cara y dos de otra o de la misma&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Color&lt;/td&gt;&lt;td&gt;25 por cinco dados de un mismo color; 65 si además forman escalera&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Escalera&lt;/td&gt;&lt;td&gt;40 por 1-2-3-4-5 o 2-3-4-5-6; 65 si además todos los dados son de un mismo
color&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Yomba&lt;/td&gt;&lt;td&gt;50 por cinco iguales&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Descarte&lt;/td&gt;&lt;td&gt;la suma de los cinco dados, muestren lo que muestren; se apunta tres veces,
como suma acumulada&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Total inf.&lt;/td&gt;&lt;td&gt;el total inferior: la suma de 3 iguales a Descarte&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Bonus&lt;/td&gt;&lt;td&gt;el bonus superior (ver abajo)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Gran total&lt;/td&gt;&lt;td&gt;Total sup. + Total inf. + Bonus&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Una fila que los dados no forman puntúa 0. Una escalera de un solo color puntúa 65 tanto si la
apuntas en Color como en Escalera.&lt;/p&gt;

&lt;h3&gt;Los bonus y el duplicador&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Bonus superior:&lt;/b&gt; 35 si Unos a Seises suman 63 o más; 60 en su lugar si cada una de esas
filas tiene al menos tres dados de su cara.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Bonus de Yomba:&lt;/b&gt; otros cinco iguales, apuntados en otra fila mientras tu fila Yomba tenga
más de 0, suman 100 a la fila Yomba (la fila en la que los apuntes tiene que dar algún punto por
ellos).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;El duplicador:&lt;/b&gt; una vez por partida, pulsa &lt;b&gt;DOBLE&lt;/b&gt; (o D; pasa a decir &quot;Activo&quot;) antes
de apuntar: los puntos de esa fila se duplican, y un bonus de Yomba con ellos vale 200. Vuelve a
pulsarlo para anularlo. La casilla que recibió la puntuación duplicada conserva una marca.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Deshacer&lt;/h3&gt;
&lt;p&gt;Juego &amp;gt; Deshacer puntuación (Ctrl+Z) anula tu última puntuación mientras ninguna persona haga
nada después (marcar un dado, tirar, activar el duplicador o apuntar). La primera tirada del
siguiente jugador sigue siendo la misma. Los puestos del ordenador no cuentan: sus jugadas desde
tu puntuación se deshacen con ella, y tras tu nueva elección vuelve a jugar sus turnos. Una
puntuación que terminó la partida de un jugador no se puede deshacer, ni ninguna anterior a
ella.&lt;/p&gt;

&lt;h3&gt;El ordenador como rival&lt;/h3&gt;
&lt;p&gt;En Jugadores &amp;gt; Elegir para jugar, la lista de cada puesto ofrece, tras los nombres, el ordenador
en tres niveles: &lt;b&gt;Novato&lt;/b&gt; sigue una regla práctica sencilla, &lt;b&gt;Amateur&lt;/b&gt; juega como
un jugador decente (casi siempre la mejor jugada, a veces una cercana), &lt;b&gt;Experto&lt;/b&gt; hace siempre
la mejor jugada. En el tablero sus puestos se llaman &quot;PC/Beg&quot;, &quot;PC/Cas&quot; y &quot;PC/Exp&quot;; el panel sobre
la imagen dice lo que hace. Juega en el mismo tablero, con los mismos sonidos; sus partidas no se
guardan y no tiene estadísticas. Opciones &amp;gt; Velocidad del ordenador fija la pausa entre sus pasos:
Lenta, Normal, Rápida o Instantánea. Mientras juega, se ignoran los clics en las casillas, en los
dados y en Tirar dados; los menús funcionan.&lt;/p&gt;

&lt;h3&gt;La pista&lt;/h3&gt;
&lt;p&gt;Opciones &amp;gt; Pista (H) muestra sobre tu imagen la mejor jugada para los dados del tablero, sin
cambiar nada: qué dados volver a tirar (enmarcados en rojo, por su posición en el tablero) y cuáles
guardar, o la fila en la que apuntar (enmarcada en verde) y si antes conviene activar el duplicador;
con el total final esperado de la mejor opción y de la siguiente. En una partida de varios puestos
da también tu probabilidad de ganar. Cuando la jugada que da más puntos y la jugada para ganar no
son la misma, da las dos, cada una en una frase: la jugada para los puntos con su total esperado,
la jugada para ganar con su probabilidad; los marcos señalan la jugada para los puntos. La primera
vez calcula la tabla de estrategia e indica cuánto lleva.&lt;/p&gt;

&lt;h3&gt;La revisión&lt;/h3&gt;
&lt;p&gt;Juego &amp;gt; Revisar última partida, que también se ofrece como &lt;b&gt;Revisar esta partida&lt;/b&gt; al
terminar una partida, muestra las decisiones de cada jugador en la última partida: los dados, lo que
guardó o la fila que eligió, la mejor opción en ese momento y los puntos esperados que le costó la
decisión (0 si fue la mejor). Por jugador: su puntuación, el juego óptimo (lo que vale una partida
nueva jugada a la perfección), los puntos perdidos y su suerte; un gráfico dibuja el total final
esperado de cada jugador después de cada decisión. Una decisión tomada tras una pista lleva la nota
&quot;(pista seguida)&quot; o &quot;(pista no seguida)&quot;. En una partida de varios puestos, un segundo gráfico
dibuja la probabilidad de ganar de cada jugador, y una columna da la probabilidad que le costaron
sus decisiones. Nada de esto se escribe en los archivos de los jugadores.&lt;/p&gt;

&lt;h3&gt;Las estadísticas&lt;/h3&gt;
&lt;p&gt;Cuando terminas una partida, queda guardada, y tus estadísticas muestran la puntuación de esta
partida, tu media antes y después de ella, en las 10 últimas partidas y en los últimos 30 días, la
puntuación que necesitas la próxima vez para subir tu media al siguiente número entero, el puesto de
esta partida entre todas las tuyas con su percentil, el número de partidas y tu mejor y tu peor
partida. Opciones &amp;gt; Mostrar estadísticas las muestra en cualquier momento. Su botón
&lt;b&gt;Gráficos&lt;/b&gt; dibuja tu historial: el Gran total de cada partida con la media de tus diez
últimas, tus totales en tramos de 25 junto a los del juego óptimo, y los puntos que te costaron
tus decisiones en cada partida revisada desde que se abrió el programa.&lt;/p&gt;
&lt;p&gt;Terminar antes de tiempo una partida en curso (Nueva partida o Salir) pide confirmación:
&lt;b&gt;Sí&lt;/b&gt; guarda como partida terminada la puntuación actual de cada jugador que ya ha apuntado
algo (un puesto que no ha apuntado nada nunca se guarda), &lt;b&gt;Terminar sin guardar&lt;/b&gt; termina la
partida sin guardar nada, &lt;b&gt;No&lt;/b&gt; sigue jugando.&lt;/p&gt;

&lt;h3&gt;Las mejores partidas&lt;/h3&gt;
&lt;p&gt;Opciones &amp;gt; Mejores partidas muestra las diez mejores puntuaciones de Gran total de todos
los jugadores de la carpeta del juego, con nombre, total y fecha, leídas de los historiales de los jugadores; los
puestos del ordenador no aparecen. Al terminar la partida, el panel sobre la imagen nombra al
ganador y señala una partida que ha entrado entre las diez.&lt;/p&gt;

&lt;h3&gt;Jugadores, imágenes, sonidos y colores&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Jugadores &amp;gt; Añadir al archivo de jugadores añade nombres al archivo de jugadores; Jugadores
&amp;gt; Elegir para jugar elige a los jugadores de la próxima partida.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Imágenes:&lt;/b&gt; un JPEG con exactamente el nombre del jugador y &quot;.jpg&quot; (JANE.jpg para JANE),
en la carpeta del juego, se muestra en su turno y en sus estadísticas.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Sonidos:&lt;/b&gt; las tiradas, las puntuaciones notables y las fallidas, los bonus y el final de
la partida tienen sus propios sonidos, que se reproducen desde la carpeta del juego; Sonidos &amp;gt;
Activar y Desactivar los encienden y los apagan.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Colores:&lt;/b&gt; Opciones &amp;gt; Elegir colores pinta todas las ventanas del color que elijas;
Opciones &amp;gt; Restaurar colores devuelve a cada una su propio color.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Teclas&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;1 2 3&lt;/td&gt;&lt;td&gt;marca la fila de dados de arriba, de izquierda a derecha&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 5&lt;/td&gt;&lt;td&gt;marca la fila de dados de abajo, de izquierda a derecha&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Intro&lt;/td&gt;&lt;td&gt;Tirar dados&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Arriba, Abajo&lt;/td&gt;&lt;td&gt;elige una de tus filas libres&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Espacio&lt;/td&gt;&lt;td&gt;apunta en la fila elegida&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;D&lt;/td&gt;&lt;td&gt;activa o desactiva el duplicador&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;H&lt;/td&gt;&lt;td&gt;Opciones &amp;gt; Pista&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Z&lt;/td&gt;&lt;td&gt;Juego &amp;gt; Deshacer puntuación&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+N&lt;/td&gt;&lt;td&gt;Juego &amp;gt; Nueva partida&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;Juego &amp;gt; Salir&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl++&lt;/td&gt;&lt;td&gt;Opciones &amp;gt; Ampliar tablero (también Ctrl+=)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+-&lt;/td&gt;&lt;td&gt;Opciones &amp;gt; Reducir tablero&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+0&lt;/td&gt;&lt;td&gt;Opciones &amp;gt; Tamaño original&lt;/td&gt;&lt;/tr&gt;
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
&lt;h3&gt;Jugar en línea&lt;/h3&gt;
&lt;p&gt;Juego &amp;gt; Jugar en línea... le sienta a una mesa con amigos en sus propios ordenadores,
mediante una cuenta XMPP: indique el servidor, su cuenta y su contraseña, el jugador que juega y
la mesa. &lt;b&gt;Unirse a la mesa&lt;/b&gt; ocupa un puesto en una mesa que abrió un amigo; &lt;b&gt;Abrir una
mesa&lt;/b&gt; abre una para el número de puestos indicado e invita a las cuentas de la lista. Una
línea junto a los dados dice cómo va la mesa y a quién espera. Deshacer puntuación no está
disponible en una mesa, y solo sus propias partidas se guardan en este ordenador.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>yomba::ReviewWindow</name>
    <message>
        <source>Review of the Last Game</source>
        <translation>Revisión de la última partida</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Juego óptimo</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Puntos perdidos</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Decisión</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Mejor opción</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The last game, decision by decision.</source>
        <translation>La última partida, decisión a decisión.</translation>
    </message>
    <message>
        <source>The last game, up to where it was ended.</source>
        <translation>La última partida, hasta donde se terminó.</translation>
    </message>
    <message>
        <source>Best play: what a new game is worth, played perfectly. Points lost (skill): the sum of what each decision cost in expected points, 0 for a best one. Luck: the score, less best play, plus the points lost%1. Dice: g green, p pink.</source>
        <translation>Juego óptimo: lo que vale una partida nueva jugada a la perfección. Puntos perdidos (habilidad): la suma de lo que costó cada decisión en puntos esperados, 0 si fue la mejor. Suerte: la puntuación, menos el juego óptimo, más los puntos perdidos%1. Dados: v verde, r rosa.</translation>
    </message>
    <message>
        <source> (for a game not played out, the expected final total where it stopped stands for the score)</source>
        <translation> (en una partida no terminada, el total final esperado donde se detuvo hace de puntuación)</translation>
    </message>
    <message>
        <source>the same</source>
        <translation>la misma</translation>
    </message>
    <message>
        <source>A new game under best play</source>
        <translation>Partida nueva con juego óptimo</translation>
    </message>
    <message>
        <source>Working out the best play: the review follows in a moment.</source>
        <translation>Calculando el juego óptimo: la revisión aparecerá enseguida.</translation>
    </message>
    <message>
        <source> Chance lost: the sum of what each decision cost in chance to win against the best choice to win, in percentage points.</source>
        <translation> Probabilidad perdida: la suma de lo que cada decisión costó en probabilidad de ganar frente a la mejor elección para ganar, en puntos porcentuales.</translation>
    </message>
    <message>
        <source>Chance lost</source>
        <translation>Probabilidad perdida</translation>
    </message>
    <message>
        <source>Expected total</source>
        <translation>Total esperado</translation>
    </message>
    <message>
        <source>Working out the chances to win…</source>
        <translation>Calculando las probabilidades de ganar…</translation>
    </message>
    <message>
        <source>Chance to win</source>
        <translation>Probabilidad de ganar</translation>
    </message>
    <message>
        <source>An even chance</source>
        <translation>Probabilidades iguales</translation>
    </message>
    <message>
        <source>The chances to win cannot be worked out.</source>
        <translation>No se pueden calcular las probabilidades de ganar.</translation>
    </message>
    <message>
        <source> (hint followed)</source>
        <translation> (pista seguida)</translation>
    </message>
    <message>
        <source> (hint not followed)</source>
        <translation> (pista no seguida)</translation>
    </message>
</context>
<context>
    <name>yomba::ScoreCell</name>
    <message>
        <source>
Doubled score</source>
        <translation>
Puntuación duplicada</translation>
    </message>
</context>
<context>
    <name>yomba::SeatAverages</name>
    <message>
        <source>Reading…</source>
        <translation>Leyendo…</translation>
    </message>
</context>
<context>
    <name>yomba::TAboutBox</name>
    <message>
        <source>About Yomba</source>
        <translation>Acerca de Yomba</translation>
    </message>
    <message>
        <source>Yomba, a Dice Game of Skill and Luck</source>
        <translation>Yomba, un juego de dados de habilidad y suerte</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>yomba::TForm1</name>
    <message>
        <source>The best play cannot be worked out: </source>
        <translation>No se puede calcular la mejor jugada: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
</context>
<context>
    <name>yomba::TForm2</name>
    <message>
        <source>Get player names</source>
        <translation>Elegir jugadores</translation>
    </message>
    <message>
        <source>Get Yomba Player Names</source>
        <translation>Elegir jugadores de Yomba</translation>
    </message>
    <message>
        <source>&amp;Okay, I&apos;m done. </source>
        <translation>&amp;Listo, he terminado. </translation>
    </message>
    <message>
        <source>Player &amp;%1</source>
        <translation>Jugador &amp;%1</translation>
    </message>
    <message>
        <source>Choose the names of Yomba players from the combo boxes at the left.</source>
        <translation>Elige a los jugadores de Yomba en las listas de la izquierda.</translation>
    </message>
    <message>
        <source>To drop a player from this game, hit the DELETE button while the name is highlighted.</source>
        <translation>Para quitar a un jugador de esta partida, pulsa la tecla SUPR con su nombre resaltado.</translation>
    </message>
    <message>
        <source>Press the button below when done.</source>
        <translation>Cuando termines, pulsa el botón de abajo.</translation>
    </message>
</context>
<context>
    <name>yomba::TForm3</name>
    <message>
        <source>The names you added are not saved yet. Keep them?<byte value="xd"/>
<byte value="xd"/>
Yes saves them in the player file, as &quot;I am Done&quot; does; No leaves them unsaved.</source>
        <translation>Los nombres que has añadido aún no se han guardado. ¿Quieres conservarlos?<byte value="xd"/>
<byte value="xd"/>
Sí los guarda en el archivo de jugadores, como hace &quot;He terminado&quot;; No los deja sin guardar.</translation>
    </message>
    <message>
        <source>Add Yomba Player Names</source>
        <translation>Añadir jugadores de Yomba</translation>
    </message>
    <message>
        <source>Enter the name to add below, and then press the &quot;Add  this player&quot; button. </source>
        <translation>Escribe abajo el nombre que quieras añadir y pulsa el botón &quot;Añadir jugador&quot;. </translation>
    </message>
    <message>
        <source>Player Name File</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>&amp;Add This Player</source>
        <translation>&amp;Añadir jugador</translation>
    </message>
    <message>
        <source>I am &amp;Done</source>
        <translation>He &amp;terminado</translation>
    </message>
    <message>
        <source>This name cannot be used as a player name.</source>
        <translation>Este nombre no se puede usar como nombre de jugador.</translation>
    </message>
</context>
<context>
    <name>yomba::TForm4</name>
    <message>
        <source>Yomba Stat Board</source>
        <translation>Estadísticas de Yomba</translation>
    </message>
    <message>
        <source>Yomba - Personal Stat Board for</source>
        <translation>Yomba - Estadísticas personales de</translation>
    </message>
    <message>
        <source>This game score</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>Average before this game</source>
        <translation>Media anterior</translation>
    </message>
    <message>
        <source>Average NOW</source>
        <translation>Media AHORA</translation>
    </message>
    <message>
        <source>Average over last ten games</source>
        <translation>Media últimas 10 partidas</translation>
    </message>
    <message>
        <source>Average over last 30 days</source>
        <translation>Media últimos 30 días</translation>
    </message>
    <message>
        <source>Score needed in next game</source>
        <translation>Objetivo próxima partida</translation>
    </message>
    <message>
        <source>This game ranks #</source>
        <translation>Puesto n.º</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>games played</source>
        <translation>partidas jugadas</translation>
    </message>
    <message>
        <source>Per- centile</source>
        <translation>Per- centil</translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation>Percentil</translation>
    </message>
    <message>
        <source>High game</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Date of the high game</source>
        <translation>Fecha de la mejor partida</translation>
    </message>
    <message>
        <source>Low game</source>
        <translation>Peor</translation>
    </message>
    <message>
        <source>Date of the low game</source>
        <translation>Fecha de la peor partida</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>There are no games on file for which to provide statistics. Check back after you complete a game.</source>
        <translation>No hay partidas guardadas de las que mostrar estadísticas. Vuelve cuando hayas terminado una partida.</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Leyendo…</translation>
    </message>
</context>
<context>
    <name>yomba::TPlayOnline</name>
    <message>
        <source>Enter the server: its host name, or host:port.</source>
        <translation>Indique el servidor: su nombre de host, o host:puerto.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; is no host name.</source>
        <translation>El servidor «%1» no es un nombre de host.</translation>
    </message>
    <message>
        <source>The port of the server &quot;%1&quot; must be a number from 1 to 65535.</source>
        <translation>El puerto del servidor «%1» debe ser un número del 1 al 65535.</translation>
    </message>
    <message>
        <source>Play Online</source>
        <translation>Jugar en línea</translation>
    </message>
    <message>
        <source>example.org or example.org:5222</source>
        <translation>example.org o example.org:5222</translation>
    </message>
    <message>
        <source>Remember the password</source>
        <translation>Recordar la contraseña</translation>
    </message>
    <message>
        <source>&amp;Join Table</source>
        <translation>&amp;Unirse a la mesa</translation>
    </message>
    <message>
        <source>&amp;Host Table</source>
        <translation>A&amp;brir una mesa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;Account:</source>
        <translation>&amp;Cuenta:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Con&amp;traseña:</translation>
    </message>
    <message>
        <source>&amp;Plays as:</source>
        <translation>&amp;Juega como:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Mesa:</translation>
    </message>
    <message>
        <source>A new table, hosted here:</source>
        <translation>Una mesa nueva, abierta aquí:</translation>
    </message>
    <message>
        <source>S&amp;eats:</source>
        <translation>&amp;Puestos:</translation>
    </message>
    <message>
        <source>&amp;Invite:</source>
        <translation>&amp;Invitar:</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s keyring...</source>
        <translation>Buscando el llavero del escritorio...</translation>
    </message>
    <message>
        <source>Enter the account, such as ann@example.org.</source>
        <translation>Indique la cuenta, por ejemplo ann@example.org.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; is no account: write it as name@server, such as ann@example.org.</source>
        <translation>«%1» no es una cuenta: escríbala como nombre@servidor, por ejemplo ann@example.org.</translation>
    </message>
    <message>
        <source>Enter the account&apos;s password.</source>
        <translation>Escriba la contraseña de la cuenta.</translation>
    </message>
    <message>
        <source>Pick the player who plays at the table: add one to the player file first.</source>
        <translation>Elija el jugador que juega en la mesa: primero añada uno al archivo de jugadores.</translation>
    </message>
    <message>
        <source>Enter the table, such as t1@conference.example.org.</source>
        <translation>Indique la mesa, por ejemplo t1@conference.example.org.</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; is no table: write it as name@server, such as t1@conference.example.org.</source>
        <translation>«%1» no es una mesa: escríbala como nombre@servidor, por ejemplo t1@conference.example.org.</translation>
    </message>
    <message>
        <source>The invitation &quot;%1&quot; is no account: write accounts as name@server, separated by commas or spaces.</source>
        <translation>La invitación «%1» no es una cuenta: escriba las cuentas como nombre@servidor, separadas por comas o espacios.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>La contraseña se guarda en el llavero del escritorio.</translation>
    </message>
    <message>
        <source>No keyring of the desktop runs here: the password is not kept.</source>
        <translation>Aquí no funciona ningún llavero del escritorio: la contraseña no se guarda.</translation>
    </message>
</context>
<context>
    <name>yomba::TablePanel</name>
    <message>
        <source>Online table</source>
        <translation>Mesa en línea</translation>
    </message>
    <message>
        <source>You are at an online table. Leave it for a new game at this board?</source>
        <translation>Está en una mesa en línea. ¿La deja para una partida nueva en este tablero?</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1...</translation>
    </message>
    <message>
        <source>Waiting for seats: %1 of %2.</source>
        <translation>Esperando puestos: %1 de %2.</translation>
    </message>
    <message>
        <source>The game at the table has begun.</source>
        <translation>La partida en la mesa ha empezado.</translation>
    </message>
    <message>
        <source>Waiting for %1 at the table.</source>
        <translation>La mesa espera a %1.</translation>
    </message>
    <message>
        <source>Playing at the table.</source>
        <translation>Partida en la mesa.</translation>
    </message>
    <message>
        <source>%1 has dropped out. The table waits for a return.</source>
        <translation>%1 se ha desconectado. La mesa espera su vuelta.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 ha vuelto a la mesa.</translation>
    </message>
    <message>
        <source>The table has ended.</source>
        <translation>La mesa ha terminado.</translation>
    </message>
    <message>
        <source>The game at the table is over.</source>
        <translation>La partida en la mesa ha terminado.</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Puesto %1</translation>
    </message>
</context>
<context>
    <name>yomba::TableSeats</name>
    <message>
        <source>The server %1 cannot be reached: %2</source>
        <translation>No se puede conectar con el servidor %1: %2</translation>
    </message>
    <message>
        <source>The server %1 refused the login of %2: %3</source>
        <translation>El servidor %1 ha rechazado el inicio de sesión de %2: %3</translation>
    </message>
    <message>
        <source>The server %1 cannot be trusted: %2</source>
        <translation>No se puede confiar en el servidor %1: %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: %2</source>
        <translation>Se ha perdido la conexión con %1: %2</translation>
    </message>
    <message>
        <source>The table %1 does not exist.</source>
        <translation>La mesa %1 no existe.</translation>
    </message>
    <message>
        <source>The table %1 is closed to %2.</source>
        <translation>La mesa %1 está cerrada para %2.</translation>
    </message>
    <message>
        <source>The table %1 is full.</source>
        <translation>La mesa %1 está completa.</translation>
    </message>
    <message>
        <source>The table %1 cannot be joined: %2</source>
        <translation>No se puede entrar en la mesa %1: %2</translation>
    </message>
    <message>
        <source>%1 broke the rules and the game ends: %2</source>
        <translation>%1 ha incumplido las reglas y la partida termina: %2</translation>
    </message>
    <message>
        <source>The table %1 has no seat for %2.</source>
        <translation>La mesa %1 no tiene sitio para %2.</translation>
    </message>
    <message>
        <source>The game on this board went apart from the table&apos;s.</source>
        <translation>La partida de este tablero ya no coincide con la de la mesa.</translation>
    </message>
    <message>
        <source>%1 did not play within %2 seconds and forfeits the game.</source>
        <translation>%1 no ha jugado en %2 segundos y pierde la partida por abandono.</translation>
    </message>
    <message>
        <source>%1 asks you to a game of Yomba.</source>
        <translation>%1 te invita a una partida de Yomba.</translation>
    </message>
</context>
</TS>
