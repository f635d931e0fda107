/*
 * Runs the turns of a dice game: it starts games, throws dice, files scores, passes the turn on
 * and takes back a person's last score. The rules' state lives in GameState, while Board shows it,
 * plays sounds, asks questions, draws random numbers and keeps records. newGame throws the first
 * dice; each accepted click on a score cell then records the score, refreshes the totals and ends
 * the turn, which throws the next seat's dice until the last seat completes its card. An empty
 * cell text, not a score of 0, marks a row as open.
 */
#include "turn.h"

namespace yomba {

const char* const kQuitQuestion = "You can quit the game now, but your CURRENT scores "
                                  "will count against your statistics! "
                                  "Do you STILL wish to end the game now? ";

const char* const kPickPlayersMessage = "To play the game, pick some players: \r\n"
                                        "Players|Pick for Play";

namespace {

// Seats count from 1, so 0 is no seat and fails here before it can index a seat array.
bool isSeat(int seat)
{
    return seat >= 1 && seat <= kSeats;
}

// Cell texts go through numberText, as every recorded number does.
void showNumber(GameState& gs, Board& board, int seat, int row, std::int32_t value)
{
    gs.numberText = cellNumber(value);
    gs.cellText[seat][row] = gs.numberText;
    board.setCellText(seat, row, gs.numberText);
}

Caption dumpersText(int left)
{
    return {CaptionId::DumpersLeft, left};
}

// A die's face or colour, from the replay an undo left or else from the generator; noted while
// an undo is offered, so that it can be given back.
int drawDie(GameState& gs, Board& board, int high)
{
    int value;
    // Stored values leave from the front, in the order they were first drawn, and are not matched
    // against high. A caller must therefore ask in the same order as before, or a face could come
    // back as a colour.
    if (!gs.dealtDraws.empty()) {
        value = gs.dealtDraws.front();
        gs.dealtDraws.erase(gs.dealtDraws.begin());
    } else if (!gs.replayDraws.empty()) {
        value = gs.replayDraws.front();
        gs.replayDraws.erase(gs.replayDraws.begin());
    } else {
        value = board.randomInt(high);
    }
    // Replayed values are noted as well, so an undo after an undo can hand the same ones back
    // again.
    if (gs.undoPoint)
        gs.drawsSinceUndoPoint.push_back(value);
    return value;
}

// Leaves replayDraws alone: values handed back by an earlier undo are still due, even once the
// offer has ended.
void endUndoOffer(GameState& gs)
{
    gs.undoPoint.reset();
    gs.drawsSinceUndoPoint.clear();
}

bool playsItself(const GameState& gs, int seat)
{
    return isSeat(seat) && gs.seatPlaysItself[seat];
}

// The current seat acts: a person's move ends the offer, the computer's is taken back with it.
void seatActs(GameState& gs)
{
    if (!playsItself(gs, gs.currentPlayer))
        endUndoOffer(gs);
}

} // namespace

// The caption and enabled flag are kept in gs too, because showWholeState repaints the button from
// there. It also clears gameOver, so a caller ending the game must set that flag afterwards.
void setRollState(GameState& gs, Board& board, bool enabled, const Caption& caption)
{
    gs.rollEnabled = enabled;
    gs.rollCaption = caption;
    gs.gameOver = false;
    board.showRollButton(enabled, caption);
}

// Clearing the texts is what opens the rows again; the scores themselves are zeroed by
// prepareBoard.
void clearBoard(GameState& gs, Board& board)
{
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int row = 1; row <= kRows; ++row) {
            gs.cellText[seat][row].clear();
            board.setCellText(seat, row, std::string());
        }
    }
}

// With rollsUsed at 0 and every die flagged, the closing rollDice throws all five dice as roll
// one. The seat is activated before that, and rollDice itself marks the game as running.
void newGame(GameState& gs, Board& board)
{
    ++gs.gamesStarted;
    gs.rollsUsed = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
        gs.bonusMissAnnounced[seat] = false;
        gs.extraBonusAnnounced[seat] = false;
        gs.doublerUsed[seat] = false;
        gs.dumpersLeft[seat] = kDumperScores;
        gs.recordedThisGame[seat] = false;
        gs.doubledRow[seat] = 0;
    }
    endUndoOffer(gs);
    // Values left over from an undo in the last game must not decide the dice of this one.
    gs.replayDraws.clear();
    board.setDoublerCaption({CaptionId::Double});
    prepareBoard(gs, board);
    for (int n = 1; n <= kDice; ++n)
        gs.rollFlags[n] = true;
    gs.currentPlayer = 1;
    activatePlayer(gs, board, 1);
    rollDice(gs, board);
}

void prepareBoard(GameState& gs, Board& board)
{
    clearBoard(gs, board);
    for (int seat = 1; seat <= gs.playerCount && seat <= kSeats; ++seat)
        gs.scores[seat].fill(0);
    for (int seat = 2; seat <= kSeats; ++seat) {
        if (seat > gs.playerCount)
            board.setSeatVisible(seat, false);
    }
    board.setAverageText(1, board.averageText(1));
    for (int seat = 2; seat <= kSeats; ++seat) {
        if (seat <= gs.playerCount) {
            board.setSeatVisible(seat, true);
            board.setAverageText(seat, board.averageText(seat));
        }
    }
}

// Clears every seat before marking the one given, so at most one is checked and enabled. It does
// not set gs.currentPlayer, which the callers do themselves. A number that is no seat leaves the
// board with nobody selected.
void activatePlayer(GameState& gs, Board& board, int seat)
{
    for (int s = 1; s <= kSeats; ++s)
        board.setSeatChecked(s, false);
    for (int s = 1; s <= kSeats; ++s)
        board.setCategoryCellsEnabled(s, false);
    board.setDumpersLeft(false, {});
    board.setCurrentPlayerName(isSeat(seat) ? gs.playerNames[seat] : std::string());
    board.setDoublerVisible(isSeat(seat) && !gs.doublerUsed[seat]);
    board.setDoublerCaption({CaptionId::Double});
    // A doubler announced but not used in a score does not carry over to the next seat.
    gs.doublerPending = false;
    if (isSeat(seat) && gs.dumpersLeft[seat] > 0)
        board.setDumpersLeft(true, dumpersText(gs.dumpersLeft[seat]));
    if (isSeat(seat)) {
        board.setSeatChecked(seat, true);
        board.setCategoryCellsEnabled(seat, true);
    }
    board.showPlayerPicture(isSeat(seat) ? gs.playerNames[seat] : std::string());
}

void askNewGame(GameState& gs, Board& board)
{
    // New stays enabled after a selection that chose nobody; there is no game to start then.
    if (gs.playerCount == 0) {
        board.showMessage(kPickPlayersMessage);
        return;
    }
    // The question is put only while a game is running; a finished one is replaced at once.
    if (gs.noGameRunning || confirmQuit(gs, board))
        newGame(gs, board);
}

void rollDice(GameState& gs, Board& board)
{
    // A press of Roll Dice in a turn (the turn's own first roll comes with no roll counted)
    // is the next player acting: the last score can no longer be taken back.
    if (gs.rollsUsed > 0)
        seatActs(gs);
    gs.noGameRunning = false;
    bool anyMarked = false;
    // A press with no die marked costs no roll.
    for (int n = 1; n <= kDice; ++n)
        anyMarked = anyMarked || gs.rollFlags[n];
    if (anyMarked)
        ++gs.rollsUsed;
    // Counted after this roll, so a press that throws nothing shows the rolls really left.
    const int left = 3 - gs.rollsUsed;
    // The first roll makes rollsUsed 1 and shows 2 left, the second shows 1. The third shows 0
    // just briefly, since the block below replaces it with the disabled button.
    setRollState(gs, board, true, {CaptionId::RollsLeft, left});
    for (int n = 1; n <= kDice; ++n) {
        if (gs.rollFlags[n]) {
            rollOneDie(gs, board, n);
            // A thrown die is held from here on until markDieForRoll flags it again.
            gs.rollFlags[n] = false;
        }
    }
    if (gs.rollsUsed == 3) {
        setRollState(gs, board, false, {CaptionId::BackToBoard});
        resetRolls(gs);
    }
    board.focusForKeys();
}

void rollOneDie(GameState& gs, Board& board, int die)
{
    if (die < 1 || die > kDice)
        return;
    board.setMenuEnabled(MenuCommand::PickForPlay, false);
    board.play(Sound::RollDice);
    // Value before colour, from the one generator behind the board.
    gs.dice[die] = static_cast<std::uint8_t>(drawDie(gs, board, 6));
    // Each die takes two draws, so a first roll of five dice notes ten values: face, colour, face,
    // colour and so on. Swapping the two would make a replay after an undo mix them up.
    gs.dieColours[die] = static_cast<std::uint8_t>(drawDie(gs, board, 2));
    for (int n = 1; n <= kDice; ++n)
        board.setDieVisible(n, true);
    board.showDie(die, gs.dice[die], gs.dieColours[die]);
}

// Marking only hides the die and sets its flag; the throw waits for rollDice. After the third roll
// rollEnabled is false, so the dice can no longer be changed.
void markDieForRoll(GameState& gs, Board& board, int die)
{
    if (!gs.rollEnabled || die < 1 || die > kDice)
        return;
    seatActs(gs);
    gs.rollFlags[die] = true;
    board.setDieVisible(die, false);
}

void keyPressed(GameState& gs, Board& board, char key)
{
    // The digit is the die number: '3' minus '0' gives die 3.
    if (key >= '1' && key <= '5')
        markDieForRoll(gs, board, key - '0');
}

ScoreResult scoreCellClicked(GameState& gs, Board& board, int seat, int row)
{
    if (!isSeat(seat) || !isCategory(row))
        return ScoreResult::Ignored;
    if (gs.noGameRunning)
        return ScoreResult::Ignored;
    const std::string text = readCellText(gs, seat, row);
    // The Dumper cell has text after its first score, yet takes more until dumpersLeft reaches 0.
    const bool allowed = text.empty() || (row == RowDumper && gs.dumpersLeft[seat] != 0);
    if (!allowed) {
        board.play(Sound::Doh);
        return ScoreResult::Ignored;
    }
    // A person's score: the state just before it, for its undo; it holds no undo of its own.
    // What it leaves out is set aside while it is copied, so the copy allocates nothing more.
    // The computer's score keeps the person's undo as it stands.
    if (!playsItself(gs, seat)) {
        const std::shared_ptr<const GameState> previous = std::move(gs.undoPoint);
        gs.undoPoint.reset();
        gs.drawsSinceUndoPoint.clear();
        // The saved state carries no replay, but the running game still has to hand out what is
        // left of it, so the list returns to gs after the copy. undoScore joins the two parts
        // again.
        std::vector<int> replay = std::move(gs.replayDraws);
        gs.replayDraws.clear();
        gs.undoPoint = std::make_shared<const GameState>(gs);
        gs.replayDraws = std::move(replay);
    }

    // endTurn may set this flag, so its old value tells a score that finished the card from one
    // that did not.
    const bool finishedBefore = gs.recordedThisGame[seat];
    sortDiceDescending(gs);
    // The order matters: recordScore reads doublerPending before it is cleared, updateTotals
    // supplies the Grand total that endTurn files, and both checks after recordScore work on
    // currentPlayer, which endTurn moves on.
    recordScore(gs, board, seat, row);
    gs.doublerPending = false;
    updateTotals(gs, board);
    checkBonusReach(gs, board);
    endTurn(gs, board);

    // A score that finished the player's game is on file and his stat board has been seen.
    if (gs.recordedThisGame[seat] || gs.noGameRunning)
        endUndoOffer(gs);
    if (gs.gameOver)
        return ScoreResult::GameFinished;
    return gs.recordedThisGame[seat] && !finishedBefore ? ScoreResult::SeatFinished
                                                        : ScoreResult::Scored;
}

bool canUndoScore(const GameState& gs)
{
    return gs.undoPoint != nullptr;
}

bool undoScore(GameState& gs, Board& board)
{
    if (!gs.undoPoint)
        return false;
    // Values used since the score come first, then those not yet reached. If 4, 1, 6, 2 were
    // waiting and 4, 1 have been drawn, this rebuilds 4, 1, 6, 2, so another score is followed by
    // the same dice.
    std::vector<int> replay(gs.drawsSinceUndoPoint.begin(), gs.drawsSinceUndoPoint.end());
    replay.insert(replay.end(), gs.replayDraws.begin(), gs.replayDraws.end());
    // Copied out first, because gs owns the saved state: assigning to gs directly from it could
    // free the source in the middle of the copy.
    GameState restored = *gs.undoPoint;
    restored.replayDraws = std::move(replay);
    gs = std::move(restored);
    showWholeState(gs, board);
    return true;
}

// Repaints from gs alone and plays no sound, so gs must already be complete when this is called.
void showWholeState(const GameState& gs, Board& board)
{
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int row = 1; row <= kRows; ++row)
            board.setCellText(seat, row, gs.cellText[seat][row]);
    }
    const int p = gs.currentPlayer;
    for (int s = 1; s <= kSeats; ++s) {
        board.setSeatChecked(s, s == p);
        board.setCategoryCellsEnabled(s, s == p);
    }
    const bool seat = isSeat(p);
    board.setCurrentPlayerName(seat ? gs.playerNames[p] : std::string());
    board.setDoublerVisible(seat && !gs.doublerUsed[p]);
    board.setDoublerCaption({gs.doublerPending ? CaptionId::Pending : CaptionId::Double});
    board.setDumpersLeft(seat && gs.dumpersLeft[p] > 0,
                         seat ? dumpersText(gs.dumpersLeft[p]) : Caption());
    for (int n = 1; n <= kDice; ++n) {
        board.showDie(n, gs.dice[n], gs.dieColours[n]);
        board.setDieVisible(n, dieShown(gs, n));
    }
    board.showRollButton(gs.rollEnabled, gs.rollCaption);
    board.showPlayerPicture(seat ? gs.playerNames[p] : std::string());
    board.focusForKeys();
}

// Indexed by row number; slot 0, total rows and filled rows keep their default entry. For the
// Dumper it gives what this throw adds, not the sum recordScore will store.
std::array<RowPreview, kRows + 1> scorePreview(const GameState& gs)
{
    std::array<RowPreview, kRows + 1> preview{};
    const int p = gs.currentPlayer;
    if (gs.noGameRunning || !isSeat(p))
        return preview;
    const Dice dice = diceOf(gs);
    const YombaRow yomba = yombaRowOf(gs, p);
    for (int row = 1; row <= kRows; ++row) {
        if (!isCategory(row))
            continue;
        const bool open =
            readCellText(gs, p, row).empty() || (row == RowDumper && gs.dumpersLeft[p] != 0);
        if (open)
            preview[row] = {true, scoreFor(row, dice, yomba, gs.doublerPending)};
    }
    return preview;
}

std::string readCellText(const GameState& gs, int seat, int row)
{
    if (!isSeat(seat) || row < 1 || row > kRows)
        return std::string();
    // Callers here only test whether the text is empty, which the cut to four characters cannot
    // change.
    return gs.cellText[seat][row].substr(0, 4);
}

std::int32_t evaluateCategory(const GameState& gs, Board& board, int row)
{
    const Dice dice = diceOf(gs);
    if (const std::optional<Sound> cheer = rowCheer(row, dice))
        board.play(*cheer);
    return rowPoints(row, dice);
}

// The sounds are heard in this order: the row's cheer, "Dummy" or the bonus "Yes", "Bummer",
// "Doubled".
void recordScore(GameState& gs, Board& board, int seat, int row)
{
    if (row == RowDumper && gs.dumpersLeft[seat] > 0)
        --gs.dumpersLeft[seat];
    // Read before any score changes, since the bonus and the "Dummy" case depend on how the Yomba
    // row stood before this score.
    const YombaRow yomba = yombaRowOf(gs, seat);
    // Called for its cheer alone; the points stored come from scoreFor, which also weighs the
    // Yomba row and the doubler.
    evaluateCategory(gs, board, row);
    const RowScore score = scoreFor(row, diceOf(gs), yomba, gs.doublerPending);

    const bool dummy = row != RowYomba && isYomba(diceOf(gs)) && yomba == YombaRow::Open;
    if (dummy)
        board.play(Sound::Dummy);
    if (score.yombaBonus > 0) {
        board.play(Sound::Yes);
        gs.scores[seat][RowYomba] += score.yombaBonus;
    }
    if (score.points == 0 && !dummy)
        board.play(Sound::Bummer);
    if (gs.doublerPending) {
        board.play(Sound::Doubled);
        gs.doublerUsed[seat] = true;
        gs.doubledRow[seat] = row;
    }
    std::int32_t points = score.points;
    // Dumper scores add up: 20 on the card and 17 now store 37. The zero test above has already
    // looked at this throw alone.
    if (row == RowDumper)
        points += gs.scores[seat][RowDumper];
    gs.scores[seat][row] = points;
    gs.numberText = cellNumber(points);
    writeCellText(gs, board, seat, row);
}

void writeCellText(GameState& gs, Board& board, int seat, int row)
{
    gs.cellText[seat][row] = gs.numberText;
    board.setCellText(seat, row, gs.numberText);
}

// Until a score is recorded the doubler can be switched on and off freely; only recordScore marks
// it as used.
void toggleDoubler(GameState& gs, Board& board)
{
    seatActs(gs);
    gs.doublerPending = !gs.doublerPending;
    board.setDoublerCaption({gs.doublerPending ? CaptionId::Pending : CaptionId::Double});
}

void updateTotals(GameState& gs, Board& board)
{
    const int p = gs.currentPlayer;
    if (!isSeat(p))
        return;
    ScoreCard& s = gs.scores[p];
    const std::array<int, 6> upper{s[RowOnes],  s[RowTwos],  s[RowThrees],
                                   s[RowFours], s[RowFives], s[RowSixes]};
    s[RowUpper] = upper[0] + upper[1] + upper[2] + upper[3] + upper[4] + upper[5];
    // Assigned, not added, so recomputing after every score does not pile up bonuses; the extra
    // tier then adds to a fresh value.
    if (reachesUpperBonus(s[RowUpper]))
        s[RowBonus] = kUpperBonus;
    // The second tier comes with the first, which has just been set: the Bonus is 60 at most.
    if (reachesExtraUpperBonus(upper)) {
        s[RowBonus] += kExtraUpperBonus;
        if (!gs.extraBonusAnnounced[p]) {
            board.play(Sound::NiceG);
            gs.extraBonusAnnounced[p] = true;
        }
    }
    s[RowLower] =
        s[Row3K] + s[Row4K] + s[RowFH] + s[RowFl] + s[RowStr] + s[RowYomba] + s[RowDumper];
    s[RowGrand] = s[RowUpper] + s[RowLower] + s[RowBonus];

    for (int seat = 1; seat <= gs.playerCount && seat <= kSeats; ++seat) {
        const ScoreCard& card = gs.scores[seat];
        showNumber(gs, board, seat, RowUpper, card[RowUpper]);
        // Writing a number into an open Yomba cell would make the row count as filled.
        if (!gs.cellText[seat][RowYomba].empty())
            showNumber(gs, board, seat, RowYomba, card[RowYomba]);
        showNumber(gs, board, seat, RowLower, card[RowLower]);
        showNumber(gs, board, seat, RowBonus, card[RowBonus]);
        showNumber(gs, board, seat, RowGrand, card[RowGrand]);
    }
    setRollState(gs, board, true, {CaptionId::RollDice});
}

void checkBonusReach(GameState& gs, Board& board)
{
    const int p = gs.currentPlayer;
    if (!isSeat(p) || gs.bonusMissAnnounced[p])
        return;
    // Best Upper total still possible: filled rows as they stand, open rows with five dice.
    std::int32_t best = 0;
    for (int row = RowOnes; row <= RowSixes; ++row)
        best += gs.cellText[p][row].empty() ? 5 * row : gs.scores[p][row];
    // With Fives and Sixes filled at 0 and the rest open, best is 5 + 10 + 15 + 20 = 50: a miss
    // once the doubler is used, but 100 and no announcement while it is not.
    if (!gs.doublerUsed[p])
        best *= 2;
    if (best < 63) {
        board.play(Sound::YouMiss);
        gs.bonusMissAnnounced[p] = true;
    }
}

void endTurn(GameState& gs, Board& board)
{
    const int p = gs.currentPlayer;
    if (!isSeat(p))
        return;
    // Assumed complete until an open row or a remaining dumper proves otherwise. RowDumper is not
    // in the list because its text appears after the first dump; dumpersLeft decides for it.
    gs.noGameRunning = true;
    static const int finishRows[] = {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes,
                                     Row3K,   Row4K,   RowFH,     RowFl,    RowStr,   RowYomba};
    for (int row : finishRows) {
        if (gs.cellText[p][row].empty()) {
            gs.noGameRunning = false;
            break;
        }
    }
    if (gs.dumpersLeft[p] > 0)
        gs.noGameRunning = false;

    if (gs.noGameRunning) {
        // Set whether or not the record succeeds, so confirmQuit will not file this seat again.
        gs.recordedThisGame[p] = true;
        const bool recorded = board.recordGame(p, gs.scores[p][RowGrand]);
        if (!gs.doublerUsed[p])
            board.play(Sound::Yftuyy);
        // Without the record the board would show the last game on file as this one.
        if (recorded)
            board.showStatBoard(p, StatBoardMode::AfterGame);
    }
    // Seats play in order and all need the same number of scores, so when the last seat finishes,
    // the others have too.
    if (gs.noGameRunning && p == gs.playerCount) {
        setRollState(gs, board, false, {CaptionId::GameOver});
        // Must follow setRollState, which clears it.
        gs.gameOver = true;
        board.setDoublerVisible(false);
        board.setMenuEnabled(MenuCommand::New, true);
        board.setMenuEnabled(MenuCommand::Players, true);
        board.setMenuEnabled(MenuCommand::PickForPlay, true);
        return;
    }
    // An earlier seat may have completed its card while others still play, so the game counts as
    // running again.
    gs.noGameRunning = false;
    // With three players, seat 1 passes to 2 and seat 3 back to 1.
    gs.currentPlayer = static_cast<std::uint8_t>(p + 1 > gs.playerCount ? 1 : p + 1);
    activatePlayer(gs, board, gs.currentPlayer);
    // rollDice counts on from rollsUsed and throws flagged dice only, so the rolls are reset
    // first.
    resetRolls(gs);
    rollDice(gs, board);
}

// Any answer but No lets the caller go on, but only Yes files the unfinished games.
bool confirmQuit(GameState& gs, Board& board)
{
    const QuitAnswer answer = board.askQuitConfirmation(kQuitQuestion);
    if (answer == QuitAnswer::No)
        return false;
    for (int seat = 1; answer == QuitAnswer::Yes && seat <= gs.playerCount && seat <= kSeats;
         ++seat) {
        // A seat that finished in this game already has its record; a second would count
        // the same game twice. A seat that has scored nothing has played no game.
        if (!gs.recordedThisGame[seat] && hasScored(gs, seat))
            board.recordGame(seat, gs.scores[seat][RowGrand]);
    }
    // The game ends with the last seat current, as when it is played to its end.
    gs.currentPlayer = gs.playerCount;
    return true;
}

bool hasScored(const GameState& gs, int seat)
{
    if (!isSeat(seat))
        return false;
    for (int row = 1; row <= kRows; ++row) {
        // Total rows are skipped because updateTotals writes them for every playing seat, even one
        // that has not scored yet.
        if (isCategory(row) && !gs.cellText[seat][row].empty())
            return true;
    }
    return false;
}

bool isGameOver(const GameState& gs)
{
    return gs.gameOver;
}

bool mayClose(GameState& gs, Board& board)
{
    return gs.noGameRunning || confirmQuit(gs, board);
}

} // namespace yomba
