/*
 * Turns what ComputerSeats reports about the computer's turn into the text of one label, and
 * passes the computer seats' averages to the session's board. show() reads the seat, level and
 * steps afresh on each call, so the panel itself keeps only the progress fraction. The two table
 * callbacks rewrite a label that is already visible and leave a hidden one alone.
 */
#include "computerpanel.h"

#include <QCoreApplication>
#include <QLabel>

#include "computerseats.h"
#include "gamesession.h"

namespace yomba {

ComputerPanel::ComputerPanel(GameSession& session, const ComputerSeats& computers,
                             QLabel* lblComputer, QLabel* lblHint)
    : m_gs(session.state()), m_session(session), m_computers(computers), m_label(lblComputer),
      m_hintLabel(lblHint)
{
}

void ComputerPanel::show()
{
    // The turn told of, under its own seat's heading.
    const ComputerSeats::Told told = m_computers.toldNow();
    const int seat = told.seat;
    const auto level = m_computers.levelAt(seat);
    if (!level) {
        m_label->hide();
        return;
    }
    // Beginner is tested first, so its text carries no percentage even while the table is being
    // worked out. The cast cuts off decimals: a progress of 0.678 reads 67 %.
    QString how;
    if (*level == strategy::ComputerLevel::Beginner)
        how = QCoreApplication::translate("ComputerPanel", "It plays by a rule of thumb.");
    else if (m_computers.playsByRuleOfThumb(seat))
        how = QCoreApplication::translate(
                  "ComputerPanel", "It plays by a rule of thumb until the best play is worked out "
                                   "(%1 %).")
                  .arg(int(m_strategyProgress * 100));
    else if (*level == strategy::ComputerLevel::Expert)
        how = QCoreApplication::translate("ComputerPanel", "It plays the best play every time.");
    else
        how = QCoreApplication::translate(
            "ComputerPanel", "It plays the best play most of the time, a near one otherwise.");
    // What it set out to do in this turn, step by step, under its level.
    const QStringList& steps = told.lines;
    // Each step brings its own leading break, which after the break in the label's pattern leaves
    // an empty line above the first step.
    QString lines;
    for (const QString& line : steps)
        lines += QStringLiteral("<br>") + line.toHtmlEscaped();
    m_label->setText(QStringLiteral("<b>%1</b><br>%2<br>%3")
                         .arg(computerEntry(*level).toHtmlEscaped(), how.toHtmlEscaped(), lines));
    m_label->setAccessibleDescription(
        computerEntry(*level) + QStringLiteral(": ") + how +
        (steps.isEmpty() ? QString() : QLatin1Char(' ') + steps.join(QLatin1Char(' '))));
    m_label->show();
    if (m_hintLabel->isVisible())
        m_hintLabel->raise();
}

void ComputerPanel::showAverages()
{
    for (int seat = 1; seat <= m_gs.playerCount && seat <= kSeats; ++seat) {
        if (const std::optional<std::string> text = m_computers.averageText(seat))
            m_session.board().setAverageText(seat, *text);
    }
}

void ComputerPanel::tableProgress(double fraction)
{
    // Kept even while the label is hidden, so that the next show() has the current figure.
    m_strategyProgress = fraction;
    if (m_label->isVisible())
        show();
}

void ComputerPanel::tableReady()
{
    showAverages();
    if (m_label->isVisible())
        show();
}

} // namespace yomba
