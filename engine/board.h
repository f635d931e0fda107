#pragma once

#include <cstdint>
#include <string>

#include "caption.h"
#include "sounds.h"

namespace yomba {

enum class MenuCommand { New, Players, PickForPlay };

// How the stat board shows a player: right after his finished game (with that game's score,
// rank and the verdict sound), or during a game (the figures of the games on file).
enum class StatBoardMode { AfterGame, DuringGame };

// The answers to the quit question: go on playing, end the game with its scores on file, or
// end it with nothing written.
enum class QuitAnswer { No, Yes, EndWithoutRecording };

// Everything the engine needs from outside: the board window mirrors the model through the
// view calls, and the services give it sound, chance, files and the modal windows.
// Tests implement it with a recorder.
class Board {
public:
    virtual ~Board() = default;

    // View. Seats 1..6, rows 1..17, dice 1..5.
    virtual void setCellText(int seat, int row, const std::string& text) = 0;
    virtual void setCategoryCellsEnabled(int seat, bool enabled) = 0; // the 13 category cells
    virtual void setSeatVisible(int seat, bool visible) = 0; // radio, name, average, 17 cells
    virtual void setSeatChecked(int seat, bool checked) = 0;
    virtual void setAverageText(int seat, const std::string& text) = 0;
    virtual void setCurrentPlayerName(const std::string& name) = 0; // lblCurrPl
    virtual void showPlayerPicture(const std::string& name) = 0;
    virtual void setDumpersLeft(bool visible, const Caption& text) = 0; // text kept when hiding
    virtual void setDoublerVisible(bool visible) = 0;
    virtual void setDoublerCaption(const Caption& caption) = 0;
    virtual void showRollButton(bool enabled, const Caption& caption) = 0;
    virtual void showDie(int die, int face, int colour) = 0; // the picture of that face
    virtual void setDieVisible(int die, bool visible) = 0;
    virtual void setMenuEnabled(MenuCommand command, bool enabled) = 0;
    virtual void focusForKeys() = 0; // key preview on, focus to the hidden Edit1

    // Services.
    virtual void play(Sound sound) = 0;  // in the sound's own mode
    virtual int randomInt(int high) = 0; // uniform in 1..high
    // Appends the seat's game to its player's history; false when it could not be recorded
    // (the player has been told why).
    virtual bool recordGame(int seat, std::int32_t total) = 0;
    virtual std::string averageText(int seat) = 0;                       // exactly 4 characters
    virtual void showStatBoard(int seat, StatBoardMode mode) = 0;        // modal
    virtual QuitAnswer askQuitConfirmation(const std::string& text) = 0; // box "Confirm"
    virtual void showMessage(const std::string& text) = 0;               // plain OK box
};

} // namespace yomba
