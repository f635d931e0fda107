/*
 * Opens the last game's review at once when the strategy table is there; otherwise asks for the
 * table, shows the waiting note and lets tableReady() open the review later.
 */
#include "reviewlaunch.h"

#include <QCoreApplication>

#include "advisor.h"
#include "reviewwindow.h"
#include "widgets.h"

namespace yomba {

void ReviewLaunch::ask()
{
    if (m_advisor.lastGame().empty())
        return;
    if (!m_review)
        m_review = new ReviewWindow(m_board);
    if (m_advisor.strategy()) {
        open();
        return;
    }
    m_reviewWanted = true;
    m_advisor.requestStrategy();
    m_review->showWaiting();
}

void ReviewLaunch::open()
{
    // Cleared before anything can fail, so a later tableReady() does not open the window unasked.
    m_reviewWanted = false;
    const std::optional<strategy::GameReview> review = m_advisor.reviewLastGame();
    if (!review) {
        showPlainMessage(m_board, QCoreApplication::translate("ReviewLaunch",
                                                              "The last game cannot be reviewed."));
        return;
    }
    m_review->showReview(*review, m_advisor.lastGameFinished());
}

} // namespace yomba
