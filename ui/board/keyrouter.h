#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include "gamestate.h"

class QAction;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace yomba {

// The board's keys, watched on the whole application: Enter, the digits, H, Up and Down, Space
// and D, the menu commands' shortcuts; and the input that waited while a score ran, dropped.
class KeyRouter : public QObject {
    Q_OBJECT
public:
    struct Turn {
        std::function<bool()> personMayPlay;
        std::function<void(char digit)> markDie; // '1'..'5'
        std::function<void()> hint;
        std::function<void(int step)> moveHighlight; // Up -1, Down 1
        std::function<int()> highlightedRow;         // 0 for none
        std::function<void(int seat, int row)> score;
    };
    // Keys count only when pressed in window.
    KeyRouter(const GameState& gs, QWidget* window, QPushButton* rollButton, QPushButton* doubler,
              QAction* hintCommand, Turn turn);
    ~KeyRouter() override;

    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }

    // Input that reached the board while a score or a roll ran (held back by synchronous
    // sounds and modal windows) is meant for what the player saw then, not for the new turn:
    // what would act on the board is thrown away. The menu bar and the commands' shortcuts
    // answer, once the score or roll is done. Called after every score and roll.
    void dropPendingInput();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FormKeyPress(QObject* receiver, QKeyEvent* event);
    // Whether a key is the shortcut of one of the board's commands, pressed in the board.
    bool isCommandShortcut(QObject* receiver, const QKeyEvent* event) const;
    // Whether a key opens one of the board's menus (Alt and the letter of its name).
    bool isMenuMnemonic(const QKeyEvent* event) const;

    const GameState& m_gs;
    QWidget* m_window;
    QPushButton* m_rollButton;
    QPushButton* m_doubler;
    QAction* m_hint;
    Turn m_turn;
    bool m_keyPreview = false;
    bool m_droppingInput = false;
    // The key press last seen by the filter and its first receiver: the same event comes
    // back for each parent it propagates to.
    const QEvent* m_lastKey = nullptr;
    QPointer<QObject> m_lastKeyReceiver;
};

} // namespace yomba
