/*
 * Shows the review of the last game, at once when the advisor already holds its strategy,
 * otherwise after ask() has requested it and the table's arrival leads to open(). The review is
 * shown first; the chances to win follow from the advisor's store or by a request.
 */
#include "reviewlaunch.h"

#include "historychartswindow.h"

#include <QCoreApplication>

#include "advisor.h"
#include "gamesettings.h"
#include "reviewwindow.h"
#include "widgets.h"

namespace yomba {

void ReviewLaunch::ask()
{
    if (m_advisor.lastGame().empty())
        return;
    // The remembered size applies when the window is made; a later ask() reuses the window as it
    // stands.
    if (!m_review)
        m_review = new ReviewWindow(m_board, m_settings.reviewSize().value_or(QSize()));
    if (m_advisor.strategy()) {
        open();
        return;
    }
    m_reviewWanted = true;
    m_advisor.requestStrategy();
    m_review->showWaiting();
}

void ReviewLaunch::rememberSize()
{
    if (m_review)
        m_settings.setReviewSize(m_review->size());
}

void ReviewLaunch::open()
{
    // Cleared before the review is tried, so that a later tableReady() does not open it again,
    // even when there is no review to show.
    m_reviewWanted = false;
    const std::optional<strategy::GameReview> review = m_advisor.reviewLastGame();
    if (!review) {
        showPlainMessage(m_board, QCoreApplication::translate("ReviewLaunch",
                                                              "The last game cannot be reviewed."));
        return;
    }
    // The stat board's charts show the points lost of every game reviewed this session.
    for (const strategy::PlayerReview& p : review->players)
        notePointsLost(QString::fromLatin1(p.name), m_advisor.lastGameNumber(), p.pointsLost);
    m_review->showReview(*review, m_advisor.lastGameFinished());
    // A review of one player asks for no chances.
    if (review->players.size() > 1) {
        if (m_advisor.lastGameChances())
            chancesReady();
        else
            m_advisor.requestLastGameChances();
    }
}

void ReviewLaunch::chancesReady()
{
    if (m_review && m_advisor.lastGameChances())
        m_review->showChances(*m_advisor.lastGameChances());
}

void ReviewLaunch::chancesFailed()
{
    if (m_review)
        m_review->showChancesFailed();
}

} // namespace yomba
