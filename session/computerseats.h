#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "computerspeed.h"
#include "gamestate.h"
#include "seatkind.h"
#include "strategy/computer.h"

namespace yomba {

// A seat the computer plays is told by its name, which no roster name can be: the roster
// refuses "/" (a name becomes a file name). "PC/Beg", "PC/Cas", "PC/Exp": whole in the board's
// six-character name cells.
std::string computerSeatName(strategy::ComputerLevel level);
std::optional<strategy::ComputerLevel> computerLevelOfSeat(const std::string& seatName);
// The entry of a level in the player selection's lists: "Computer (Expert)".
QString computerEntry(strategy::ComputerLevel level);

// What the computer is about to do at the current seat, in the board's words: "Keeps 5 5 5,
// rolls 2 dice again.", "Rolls all five dice again.", "Scores Full House: 27." (with ", doubled"
// and the Yomba bonus where they come in). steps: one plan, as ComputerPlayer::nextSteps makes.
QString planText(const GameState& gs, const std::vector<strategy::ComputerStep>& steps);

class GameSession;

// Plays the computer's seats of the running game through the session's calls (hands), a step at
// a time at the chosen pace: a die marked, a roll, the doubler, a score. It never changes the
// game itself. While a modal window is open (the quit question, a message) it waits.
class ComputerSeats : public QObject, public SeatKind {
    Q_OBJECT
public:
    struct Hands {
        std::function<void(int die)> markDie;
        std::function<void()> roll;
        std::function<void()> toggleDoubler;
        std::function<void(int seat, int row)> score;
        // Whether a modal window is open (a question, a message): the computer waits for it.
        std::function<bool()> modalOpen;
    };
    ComputerSeats(const GameState& gs, Hands hands, QObject* parent = nullptr);
    // A seat kind of the session: its moves are the session's calls, and it holds the seats
    // seated as a computer.
    ComputerSeats(GameSession& session, std::function<bool()> modalOpen, QObject* parent = nullptr);
    ~ComputerSeats() override;

    std::optional<strategy::ComputerLevel> levelAt(int seat) const;
    bool holds(int seat) const override { return levelAt(seat).has_value(); }
    bool anyComputer() const;
    // Whether a seat that is seated wants the strategy table and does not have it yet.
    bool wantsTable() const;
    // The game's table once ready (kept by the caller); until then every level plays by its
    // rule of thumb.
    void setTable(const strategy::Strategy* table);
    // The moments of that table's states once ready (kept by the caller), for Expert's play to
    // win in a game of several seats.
    void setFutures(const strategy::FutureTable* futures);
    // The seat's expected Grand total under its play as it stands; nullopt for a person.
    std::optional<double> expectedScore(int seat) const;
    // That score as the seat's average cell shows it, 4 characters; nullopt for a person.
    std::optional<std::string> averageText(int seat) const;
    bool playsByRuleOfThumb(int seat) const;

    // A game runs and its current seat is the computer's.
    bool playsNow() const;
    // Inside one of its own steps.
    bool acting() const override { return m_acting; }

    void setSpeed(ComputerSpeed speed);
    ComputerSpeed speed() const { return m_speed; }
    void seed(std::uint64_t seed) { m_rng.seed(seed); }

    // After every change of the game: plans and paces the next step, or stops.
    void sync();
    // Stops where it is; sync() starts it again.
    void stop();

    // What the computer has set out to do in the turn it plays now or played last, a line per
    // plan (planText), oldest first.
    QStringList turnLog() const { return m_log; }
    // The computer's turn the board tells of now, and its lines: the current seat's turn as far
    // as told; right after a computer's turn ended, that turn, until the next seat's turn tells
    // its first plan or a person's turn comes. Seat 0 while no computer plays.
    struct Told {
        int seat = 0;
        QStringList lines;
    };
    Told toldNow() const;
    // The game went back (an undo): the plan and what was told of the turns taken back go.
    void takenBack();

signals:
    // The computer's turn began or went on (seat), or no computer plays now (0).
    void playing(int seat);
    // A line was added to turnLog(); the step it tells of follows after a pause.
    void told(int seat);
    // The engine failed at a step (out of memory, say); the step was planned by the rule of thumb.
    void engineFailed(const QString& reason);

private:
    struct Plan {
        std::uint32_t game = 0;
        int seat = 0;
        int rollsUsed = 0;
        bool operator==(const Plan&) const = default;
    };
    Plan planNow() const;
    void step();
    // The plan for the position now, worked out off the window's thread; planReady() takes it.
    void startPlan();
    void planReady(std::uint64_t serial, const Plan& plan,
                   const std::vector<strategy::ComputerStep>& steps, const std::mt19937_64& rng);
    void tell(const QString& line);

    const GameState& m_gs;
    Hands m_hands;
    std::array<strategy::ComputerPlayer, 3> m_players;
    std::mt19937_64 m_rng{std::random_device{}()};
    ComputerSpeed m_speed = ComputerSpeed::Normal;
    QTimer m_timer;
    QThreadPool m_planner;
    bool m_planning = false;        // a plan is being worked out
    std::uint64_t m_planSerial = 0; // counts the stops: a plan from before one is dropped
    std::deque<strategy::ComputerStep> m_steps;
    Plan m_plan;
    bool m_acting = false;
    int m_announced = -1;
    QStringList m_log;
    Plan m_logged;           // the plan of the log's last line
    bool m_logEnded = false; // the log's turn has been scored
    int m_handedTo = 0;      // the seat the log's turn passed to; 0 once that seat acts or tells
};

} // namespace yomba
