#pragma once

#include <cstdint>
#include <string>

namespace yomba {

enum class MenuCommand { New, Players, PickForPlay };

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
    virtual void showPlayerPicture() = 0; // the picture of the name in lblCurrPl
    virtual void setDumpersLeft(bool visible, const std::string& text) = 0; // text kept when hiding
    virtual void setDoublerVisible(bool visible) = 0;
    virtual void setDoublerCaption(const std::string& caption) = 0;
    virtual void setRollButton(bool enabled, const std::string& caption) = 0;
    virtual void showDie(int die, int face, int colour) = 0; // the picture of that face
    virtual void setDieVisible(int die, bool visible) = 0;
    virtual void setMenuEnabled(MenuCommand command, bool enabled) = 0;
    virtual void focusForKeys() = 0; // key preview on, focus to the hidden Edit1

    // Services.
    virtual void playSound(const std::string& name, int mode) = 0;
    virtual int randomInt(int high) = 0;                           // uniform in 1..high
    virtual bool appendGameRecord(std::int32_t total) = 0;         // for gs.currentPlayer; on file?
    virtual std::string playerAverage(int seat) = 0;               // exactly 4 characters
    virtual void showStatBoard() = 0;                              // modal
    virtual bool askQuitConfirmation(const std::string& text) = 0; // Yes/No box "Confirm"
    virtual void showMessage(const std::string& text) = 0;         // plain OK box
};

} // namespace yomba
