#pragma once

#include <QDialog>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

#include "bestgamestable.h"
#include "gamestate.h"

class QAction;
class QLabel;
class QMenu;
class QTableWidget;
class QThread;

namespace yomba {

class BoardServices;
class ComputerSeats;
class WinnerPanel;

// Reads the table of best games on a worker thread, so that a folder of thousands of histories
// never holds the window. A new start cancels a reading under way and begins afresh.
class BestGamesReader : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~BestGamesReader() override; // cancels a reading under way and waits for it

    void start();
    bool reading() const { return m_thread != nullptr; }

signals:
    // On the window's thread, once a reading has ended uncancelled.
    void ready(const yomba::BestGamesRead& read);

private:
    void launch();

    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    bool m_again = false; // started again while reading: read anew once this one has stopped
};

// "Yomba Best Games": the ten best games of every player in the folder, with place, name, total
// and date; read anew at every showing.
class BestGamesDialog : public QDialog {
    Q_OBJECT
public:
    explicit BestGamesDialog(QWidget* parent = nullptr);

    // Starts the reading and shows the window modally.
    void showModal();
    bool reading() const { return m_reader.reading(); }

private:
    void fill(const BestGamesRead& read);

    BestGamesReader m_reader;
    QTableWidget* m_table;
    QLabel* m_note;
};

// Options > Best Games, and the mark a game gets at Game Over when it enters the ten best.
class BestGames : public QObject {
    Q_OBJECT
public:
    // The command goes into the Options menu after Display Stat Board; the mark is shown by
    // the winner panel.
    BestGames(const GameState& gs, const ComputerSeats& computers, const BoardServices& services,
              WinnerPanel& winner, QMenu* options, QWidget* window);

    // After every change of the game: at a new Game Over the table is read for its mark.
    void sync();
    // The lines of the mark of the game just over ("A best game: ..."), empty when none.
    QString mark() const { return m_mark; }
    // The table is being read for the mark.
    bool reading() const { return m_reader.reading(); }
    BestGamesDialog* dialog() const { return m_dialog; }

signals:
    void markChanged();

private:
    void showDialog();
    void markFrom(const BestGamesRead& read);

    const GameState& m_gs;
    const ComputerSeats& m_computers;
    const BoardServices& m_services;
    WinnerPanel& m_winner;
    QWidget* m_window;
    BestGamesDialog* m_dialog = nullptr; // made at the first showing
    BestGamesReader m_reader;
    std::uint32_t m_markedGame = 0; // gamesStarted of the game over whose mark was asked for
    QString m_mark;
};

} // namespace yomba
