#pragma once

#include "board.h"

namespace yomba {

// The board of a game played with no window: nothing is shown or heard, no game is recorded,
// no question is asked. The dice come from the table (the session's replayed draws), so the
// board's own chance is never asked for: a draw from it counts as a fault.
class HeadlessBoard final : public Board {
public:
    int unexpectedDraws = 0;

    void setCellText(int, int, const std::string&) override {}
    void setCategoryCellsEnabled(int, bool) override {}
    void setSeatVisible(int, bool) override {}
    void setSeatChecked(int, bool) override {}
    void setAverageText(int, const std::string&) override {}
    void setCurrentPlayerName(const std::string&) override {}
    void showPlayerPicture(const std::string&) override {}
    void setDumpersLeft(bool, const Caption&) override {}
    void setDoublerVisible(bool) override {}
    void setDoublerCaption(const Caption&) override {}
    void showRollButton(bool, const Caption&) override {}
    void showDie(int, int, int) override {}
    void setDieVisible(int, bool) override {}
    void setMenuEnabled(MenuCommand, bool) override {}
    void focusForKeys() override {}
    void play(Sound) override {}
    int randomInt(int) override
    {
        ++unexpectedDraws;
        return 1;
    }
    bool recordGame(int, std::int32_t) override { return false; }
    std::string averageText(int) override { return "   0"; }
    void showStatBoard(int, StatBoardMode) override {}
    QuitAnswer askQuitConfirmation(const std::string&) override { return QuitAnswer::No; }
    void showMessage(const std::string&) override {}
};

} // namespace yomba
