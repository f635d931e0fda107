/*
 * Carries a request for a hint from the command to the text and marks on the board. ask() either
 * shows the hint at once or sets m_hintWanted and requests the table; tableProgress() then updates
 * the waiting note and tableReady() ends the wait. show() records the position in m_hintKey, and
 * clearIfMoved() and futuresReady() compare that key with the present position to drop the hint or
 * to draw it again. An empty key means that the label holds no hint, though it may hold a note.
 */
#include "hintpanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

#include "advisor.h"
#include "choicetext.h"
#include "computerseats.h"
#include "numbertext.h"
#include "scorecell.h"
#include "strategy/gameposition.h"

namespace yomba {

HintPanel::HintPanel(const GameState& gs, Advisor& advisor, const ComputerSeats& computers,
                     QLabel* lblHint, QAction* hintCommand, const DieImages& dice,
                     const CellGrid& cells)
    : m_gs(gs), m_advisor(advisor), m_computers(computers), m_label(lblHint),
      m_command(hintCommand), m_dice(dice), m_cells(cells)
{
    // The computers fall back on their rule of thumb as the hint does without the engine; the
    // advisor tells the reason of either, once.
    QObject::connect(&computers, &ComputerSeats::engineFailed, &advisor, &Advisor::reportFailure);
}

QString HintPanel::positionKey() const
{
    // Two positions count as the same when these strings are equal, so a state that should make a
    // hint go must be part of the key. In game 3, seat 1 with two rolls used starts the key with
    // 3/1/2.
    QString key = QStringLiteral("%1/%2/%3/%4/%5")
                      .arg(m_gs.gamesStarted)
                      .arg(m_gs.currentPlayer)
                      .arg(m_gs.rollsUsed)
                      .arg(m_gs.rollEnabled)
                      .arg(m_gs.doublerPending);
    for (int die = 1; die <= kDice; ++die)
        key += QStringLiteral("/%1%2").arg(m_gs.dice[die]).arg(m_gs.dieColours[die]);
    return key;
}

void HintPanel::ask()
{
    if (!m_command->isEnabled())
        return;
    if (m_advisor.strategy()) {
        show();
        return;
    }
    // Set before the request goes out, so that progress or a finished table reported from then on
    // finds the wish recorded.
    m_hintWanted = true;
    showText(QCoreApplication::translate("HintPanel", "Working out the best play…"));
    m_hintKey.clear(); // the note stays until the hint replaces it
    m_advisor.requestStrategy();
}

void HintPanel::showText(const QString& text)
{
    m_label->setText(text);
    m_label->show();
    // The computer's label lies over the same picture, so the text has to be brought to the front.
    m_label->raise();
}

void HintPanel::show()
{
    m_hintWanted = false;
    const std::optional<yomba::Hint> hint = m_advisor.hint();
    // Takes away the marks of an earlier hint before new ones are set. It also empties m_hintKey,
    // so the note for a position without a hint is not taken for a hint.
    clear();
    if (!hint) {
        showText(QCoreApplication::translate("HintPanel", "There is no hint for this position."));
        return;
    }
    const Dice& dice = hint->position.dice;
    const strategy::Choice& best = hint->best;
    const QString advice = hintAdvice(dice, best, hint->doublerArmed, hint->position.rollsLeft);
    // A play that keeps dice marks those to be rolled again, not those held. The hold array counts
    // from 0 and the dice from 1: hold[2] being false marks die 3. A play that scores marks a
    // single cell instead.
    if (best.kind == strategy::Choice::Kind::Keep) {
        for (int die = 1; die <= kDice; ++die)
            m_dice[die]->setHintMark(!best.hold[std::size_t(die - 1)]);
    } else {
        m_cells[hint->seat][strategy::boardRowOf(best)]->setHinted(true);
    }
    const QString expected = QCoreApplication::translate("HintPanel", "Expected final total: %1")
                                 .arg(decimalText(best.expectedTotal, 1));
    // Stays empty when there is no runner-up; the label and the description then simply end
    // without one.
    QString next;
    if (hint->nextBest) {
        next = QCoreApplication::translate("HintPanel", "Next best: %1 (%2)")
                   .arg(choiceText(dice, *hint->nextBest, Wording::Advice),
                        decimalText(hint->nextBest->expectedTotal, 1));
    }
    // Both aims can lead to the same play; then the chance is added to the ordinary text instead
    // of a second play.
    const bool twoPlays = hint->toWin && differentChoices(best, hint->toWin->choice);
    if (twoPlays) {
        // The best to win is another play: both, each a sentence with its own figure beside it,
        // the play for points the one the marks show. The runner-up for points is left out, so
        // that the panel holds both.
        const int rollsLeft = hint->position.rollsLeft;
        const QString forPoints = QCoreApplication::translate(
                                      "HintPanel", "For the most points (framed, expected %1): %2")
                                      .arg(decimalText(best.expectedTotal, 1),
                                           playAdvice(dice, best, hint->doublerArmed, rollsLeft));
        // The chance is rounded to the nearest percent, 0.456 giving 46, while the progress
        // figures are cut off.
        const QString toWin =
            QCoreApplication::translate("HintPanel", "To win (%1 % chance): %2")
                .arg(QString::number(qRound(hint->toWin->chance * 100)),
                     playAdvice(dice, hint->toWin->choice, hint->doublerArmed, rollsLeft));
        showText(QCoreApplication::translate("HintPanel", "<b>Hint</b><br>%1<br>%2")
                     .arg(forPoints.toHtmlEscaped(), toWin.toHtmlEscaped()));
        // Screen readers get the plain sentences; the label's copies are escaped because its text
        // is markup.
        m_label->setAccessibleDescription(forPoints + QLatin1Char(' ') + toWin);
    } else if (hint->toWin) {
        const QString chance = QCoreApplication::translate("HintPanel", "Chance to win: %1 %")
                                   .arg(qRound(hint->toWin->chance * 100));
        showText(QCoreApplication::translate("HintPanel", "<b>Hint</b><br>%1<br>%2<br><br>%3<br>%4")
                     .arg(advice.toHtmlEscaped(), chance.toHtmlEscaped(), expected.toHtmlEscaped(),
                          next.toHtmlEscaped()));
        m_label->setAccessibleDescription(advice + QLatin1Char(' ') + chance +
                                          QStringLiteral(". ") + expected + QStringLiteral(". ") +
                                          next);
    } else {
        showText(QCoreApplication::translate("HintPanel", "<b>Hint</b><br>%1<br><br>%2<br>%3")
                     .arg(advice.toHtmlEscaped(), expected.toHtmlEscaped(), next.toHtmlEscaped()));
        m_label->setAccessibleDescription(advice + QLatin1Char(' ') + expected +
                                          QStringLiteral(". ") + next);
    }
    // Has to follow clear(), which emptied the key. From here on the hint counts as being on show.
    m_hintKey = positionKey();
    // Noted for the review as the person's help; the computer takes no hints.
    if (!m_computers.playsNow())
        m_advisor.hintShown(*hint);
}

void HintPanel::clear()
{
    // Leaves m_hintWanted as it is, so a hint still being waited for appears when its table is
    // ready.
    m_hintKey.clear();
    m_label->hide();
    for (int die = 1; die <= kDice; ++die)
        m_dice[die]->setHintMark(false);
    // Which cells were marked is not remembered, so the whole grid is swept, whatever seat the
    // hint was for.
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int row = 1; row <= kRows; ++row)
            m_cells[seat][row]->setHinted(false);
    }
}

void HintPanel::clearIfMoved()
{
    // With an empty key nothing is cleared, so the waiting note outlasts a change of position.
    if (!m_hintKey.isEmpty() && m_hintKey != positionKey())
        clear();
}

void HintPanel::tableProgress(double fraction)
{
    // Without a pending request the progress leaves the label untouched. Decimals are cut off, so
    // 0.999 still reads 99 %.
    if (m_hintWanted)
        showText(QCoreApplication::translate("HintPanel", "Working out the best play: %1 %…")
                     .arg(int(fraction * 100)));
}

// Goes through show() as a whole, so a hint on a person's turn is also reported to the advisor
// again.
void HintPanel::futuresReady()
{
    // The hint on show gains its chance to win.
    if (!m_hintKey.isEmpty() && m_hintKey == positionKey())
        show();
}

void HintPanel::tableReady()
{
    if (m_hintWanted) {
        // The command may have been disabled during the wait. The waiting note then goes without a
        // hint, and the request lapses with it.
        if (m_command->isEnabled())
            show();
        else
            clear();
        m_hintWanted = false;
    }
}

} // namespace yomba
