#pragma once

#include <QRandomGenerator>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "board.h"
#include "gamestate.h"

class QLineEdit;
class QWidget;

namespace yomba {

class BoardScale;
class ComputerSeats;
class GameSession;
class SeatAverages;
class TForm4;

// The services half of the engine's Board for the board window: sound, the random source,
// the players' records and averages, the stat board, the quit question and messages.
class BoardServices {
public:
    // Messages and questions open over window; sounds play while soundOn() says so; the stat
    // board's charts follow the board's scale; the averages go into averageCells. Only the
    // seats the session's person plays are recorded.
    BoardServices(GameState& gs, const GameSession& session, const ComputerSeats& computers,
                  QWidget* window, const std::array<QLineEdit*, kSeats + 1>& averageCells,
                  const BoardScale& scale, std::function<bool()> soundOn);
    ~BoardServices();
    BoardServices(const BoardServices&) = delete;
    BoardServices& operator=(const BoardServices&) = delete;

    void setStatBoard(TForm4* form4) { m_form4 = form4; }
    void seedRandom(quint32 seed);
    // Test seam: while set, randomInt(high) returns source(high).
    void setRandomSource(std::function<int(int)> source);
    // Whether the seat's game of this run is on file: false once its record failed.
    bool gameOnFile(int seat) const;

    void play(Sound sound);
    int randomInt(int high);
    bool recordGame(int seat, std::int32_t total);
    // At a new game: the seat's average, read once for the game's start (see SeatAverages).
    std::string averageText(int seat);
    // At the choice of players: the seat's average, *refusal saying why a history is unread.
    std::string chosenAverage(int seat, QString* refusal);
    // The board closes: the averages' reads stop.
    void stopReads();
    const SeatAverages& averages() const { return *m_averages; }
    void showStatBoard(int seat, StatBoardMode mode);
    // Options > Display Stat Board: the current player's board, after the game when it is over
    // and his game is on file; for a computer's seat the message why it has none.
    void showStatBoardFromMenu();
    // Yes, No (also Escape) or "End, Don't Record" (object name EndUnrecorded).
    QuitAnswer askQuitConfirmation(const std::string& text);
    void showMessage(const std::string& text);

private:
    GameState& m_gs;
    const GameSession& m_session;
    const ComputerSeats& m_computers;
    QWidget* m_window;
    const BoardScale& m_scale;
    TForm4* m_form4 = nullptr;
    std::unique_ptr<SeatAverages> m_averages;
    QRandomGenerator m_random;
    std::function<int(int)> m_randomSource;
    // The game (gamesStarted, from 1) whose record failed, by seat: that game is not on file.
    std::array<std::uint32_t, kSeats + 1> m_unrecordedGame{};
};

} // namespace yomba
