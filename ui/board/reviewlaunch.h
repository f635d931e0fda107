#pragma once

class QWidget;

namespace yomba {

class Advisor;
class GameSettings;
class ReviewWindow;

// Game > Review Last Game: opens the review of the last game, once the strategy table it is
// judged by is there; the window waits with a note until then. The chances to win of a game of
// several seats follow into it when they are worked out.
class ReviewLaunch {
public:
    // The window opens at the size settings remember, and rememberSize() keeps its size there.
    ReviewLaunch(Advisor& advisor, QWidget* board, GameSettings& settings)
        : m_advisor(advisor), m_board(board), m_settings(settings)
    {
    }

    void ask();
    // The review window once opened; nullptr before.
    ReviewWindow* window() const { return m_review; }
    // The window's size, once it has been opened, into the settings.
    void rememberSize();

    void tableReady()
    {
        if (m_reviewWanted)
            open();
    }
    void tableFailed() { m_reviewWanted = false; }
    // The chances to win of the last game are there, or cannot be had.
    void chancesReady();
    void chancesFailed();

private:
    void open();

    Advisor& m_advisor;
    QWidget* m_board;
    GameSettings& m_settings;
    ReviewWindow* m_review = nullptr;
    bool m_reviewWanted = false; // asked for while the table was not there
};

} // namespace yomba
