#pragma once

#include <vector>

#include "board.h"
#include "tablecrypto.h"

namespace yomba::net {

// The referee's board: nothing shown, heard or recorded, no question asked. Its chance is the
// throw's draws when it has them, else 1 (a board that only counts what a move would draw);
// every value it gives is kept in drawn, in order.
class QuietBoard : public Board {
public:
    explicit QuietBoard(ThrowDraws* draws = nullptr) : m_draws(draws) {}
    std::vector<int> drawn;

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
    int randomInt(int high) override
    {
        const int value = m_draws ? m_draws->draw(high) : 1;
        drawn.push_back(value);
        return value;
    }
    bool recordGame(int, std::int32_t) override { return false; }
    std::string averageText(int) override { return "    "; }
    void showStatBoard(int, StatBoardMode) override {}
    QuitAnswer askQuitConfirmation(const std::string&) override { return QuitAnswer::No; }
    void showMessage(const std::string&) override {}

private:
    ThrowDraws* m_draws;
};

} // namespace yomba::net
