/*
 * Plays the board's part with no display: calls that would show something do nothing, and
 * questions get fixed answers, so quitting is always declined and a finished game always counts as
 * recorded. Only the dice are live, drawn from one generator seeded at construction.
 */
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "board.h"

namespace yomba::strategy::testing {

// A board that shows nothing and throws the dice by chance.
class QuietBoard : public Board {
public:
    // The seed and the order of randomInt calls together fix every throw, so equal seeds replay
    // the same dice.
    explicit QuietBoard(std::uint64_t seed) : m_rng(seed) {}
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
    int randomInt(int high) override { return std::uniform_int_distribution<int>(1, high)(m_rng); }
    bool recordGame(int, std::int32_t) override { return true; }
    std::string averageText(int) override { return "   0"; }
    void showStatBoard(int, StatBoardMode) override {}
    QuitAnswer askQuitConfirmation(const std::string&) override { return QuitAnswer::No; }
    void showMessage(const std::string&) override {}

private:
    // Each randomInt call advances this state, so one extra draw shifts all later throws.
    std::mt19937_64 m_rng;
};

} // namespace yomba::strategy::testing
