#pragma once

class QWidget;

namespace yomba {

class Advisor;
class ReviewWindow;

// Game > Review Last Game: opens the review of the last game, once the strategy table it is
// judged by is there; the window waits with a note until then.
class ReviewLaunch {
public:
    ReviewLaunch(Advisor& advisor, QWidget* board) : m_advisor(advisor), m_board(board) {}

    void ask();
    // The review window once opened; nullptr before.
    ReviewWindow* window() const { return m_review; }

    void tableReady()
    {
        if (m_reviewWanted)
            open();
    }
    void tableFailed() { m_reviewWanted = false; }

private:
    void open();

    Advisor& m_advisor;
    QWidget* m_board;
    ReviewWindow* m_review = nullptr;
    bool m_reviewWanted = false; // asked for while the table was not there
};

} // namespace yomba
