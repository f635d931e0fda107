#pragma once

#include <QObject>
#include <QString>

#include "gamestate.h"
#include "tablerequest.h"

class QLabel;
class QWidget;

namespace yomba {

class GameSettings;
class Keyring;
class TPlayOnline;

// The phases of an online table, in the order and with the values of TableSeats::Phase: the
// board is built without the table's seats, which are connected to it from outside.
enum class TablePhase { Idle, Connecting, Gathering, Playing, Finished, Ended };

// The online table on the board: Game > Play Online's dialog, and a line on the board that says
// how the table stands. Its slots take the table's seats' signals one to one. A seat that drops
// or comes back is a notice on the line; a failure is a message box, once, and the line says
// the table has ended.
class TablePanel : public QObject {
    Q_OBJECT
public:
    // The line is made on the board's client; messages and questions open over window.
    TablePanel(const GameState& gs, GameSettings& settings, QWidget* client, QWidget* window);
    ~TablePanel() override;

    // A table is being joined or played: Undo Score is off, New Game asks to leave it first.
    bool atTable() const { return m_atTable; }
    QLabel* line() const { return m_line; }
    // The dialog, once opened; nullptr before.
    TPlayOnline* dialog() const { return m_dialog; }

    // Game > Play Online: the dialog, and tableRequested() with the table asked for (the table
    // this board is at left first, when the player agrees).
    void askToPlay();
    // New Game or Pick for Play while at the table: whether the player leaves it (true when not
    // at one; leaveRequested() told when he leaves).
    bool mayLeaveForNewGame();

public slots:
    // A table asked for is being connected to.
    void opened(const TableRequest& request);
    void phaseChanged(TablePhase phase);
    void gathering(int joined, int wanted);
    void gameStarted();
    void waiting(int seat);
    void seatDropped(int seat);
    void seatBack(int seat);
    void failed(TableFailure failure, const QString& message);
    void finished();

signals:
    void tableRequested(const TableRequest& request);
    void leaveRequested();
    // atTable() changed: the commands that depend on it follow.
    void atTableChanged(bool atTable);

private:
    void setAtTable(bool atTable);
    void say(const QString& text);
    QString seatName(int seat) const;

    const GameState& m_gs;
    GameSettings& m_settings;
    QWidget* m_window;
    QLabel* m_line;
    TPlayOnline* m_dialog = nullptr; // a child of the window
    Keyring* m_keyring = nullptr;
    QString m_host;
    bool m_atTable = false;
    // A failure of this table was shown; any further one is not.
    bool m_failureShown = false;
};

} // namespace yomba
