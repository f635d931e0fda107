/*
 * Puts a strategy choice and its dice into translated words. choiceText() and hintAdvice() both
 * split on whether the choice scores a row or keeps dice, and build their sentences from
 * rowName(), keptFaces() and thrownDice(). Nothing is stored between calls. Dice are indexed from
 * 0 here, while the places named to the player count from 1.
 */
#include "choicetext.h"

#include <QCoreApplication>
#include <QStringList>

#include "rules.h"
#include "strategy/gameposition.h"

namespace yomba {

QString rowName(int boardRow)
{
    // Two ranges, because a row that does not score lies between the Sixes and 3 of A Kind.
    const bool scoring = (boardRow >= RowOnes && boardRow <= RowSixes) ||
                         (boardRow >= Row3K && boardRow <= RowDumper);
    return scoring ? boardRowCaption(boardRow) : QString();
}

QString diceText(const Dice& dice)
{
    QStringList parts;
    for (int i = 0; i < kDice; ++i) {
        parts << QString::number(dice.faces[i]) +
                     (dice.colours[i] == 2 ? QLatin1Char('p') : QLatin1Char('g'));
    }
    return parts.join(QLatin1Char(' '));
}

QString keptFaces(const Dice& dice, const strategy::Choice& keep)
{
    QStringList faces;
    for (int i = 0; i < kDice; ++i) {
        if (keep.hold[i])
            faces << QString::number(dice.faces[i]);
    }
    return faces.join(QLatin1Char(' '));
}

QString thrownDice(const strategy::Choice& keep)
{
    QStringList places;
    for (int i = 0; i < kDice; ++i) {
        if (!keep.hold[std::size_t(i)])
            places << QString::number(i + 1);
    }
    if (places.isEmpty())
        return QString();
    if (places.size() == 1)
        return QCoreApplication::translate("ChoiceText", "die ") + places.front();
    // The last place is taken off before the rest are joined: 1, 2 and 5 become "1, 2" and "5",
    // giving "dice 1, 2 and 5". The returns above guarantee at least two places here.
    const QString last = places.takeLast();
    return QCoreApplication::translate("ChoiceText", "dice %1 and %2")
        .arg(places.join(QStringLiteral(", ")), last);
}

QString choiceText(const Dice& dice, const strategy::Choice& choice, Wording wording)
{
    if (choice.kind == strategy::Choice::Kind::Score) {
        const QString row = rowName(strategy::boardRowOf(choice));
        return choice.doubled ? row + QCoreApplication::translate("ChoiceText", ", doubled") : row;
    }
    const QString kept = keptFaces(dice, choice);
    const bool done = wording == Wording::Done;
    // Nothing kept means that all five dice are thrown, which reads better without a list of
    // places.
    if (kept.isEmpty())
        return done ? QCoreApplication::translate("ChoiceText", "rolled all five")
                    : QCoreApplication::translate("ChoiceText", "roll all five");
    return (done ? QCoreApplication::translate("ChoiceText", "rolled %1, kept %2")
                 : QCoreApplication::translate("ChoiceText", "roll %1 again, keep %2"))
        .arg(thrownDice(choice), kept);
}

QString hintAdvice(const Dice& dice, const strategy::Choice& best, bool doublerArmed, int rollsLeft)
{
    if (best.kind == strategy::Choice::Kind::Keep) {
        const QString kept = keptFaces(dice, best);
        if (kept.isEmpty())
            return QCoreApplication::translate("ChoiceText", "Roll all five dice again.");
        return QCoreApplication::translate("ChoiceText", "Roll %1 again, keep %2.")
            .arg(thrownDice(best), kept);
    }
    const QString name = rowName(strategy::boardRowOf(best));
    QString score;
    // The doubler is mentioned as a step of its own just when its state differs from the one the
    // choice wants: armed with an undoubled best choice gives "disarm the doubler, then score
    // Sixes."
    if (best.doubled && !doublerArmed)
        score =
            QCoreApplication::translate("ChoiceText", "arm the doubler, then score %1.").arg(name);
    else if (!best.doubled && doublerArmed)
        score = QCoreApplication::translate("ChoiceText", "disarm the doubler, then score %1.")
                    .arg(name);
    else if (best.doubled)
        score = QCoreApplication::translate("ChoiceText", "score %1, doubled.").arg(name);
    else
        score = QCoreApplication::translate("ChoiceText", "score %1.").arg(name);
    if (rollsLeft > 0)
        return QCoreApplication::translate("ChoiceText", "Stand: ") + score;
    // Without the "Stand: " prefix the verb opens the sentence, so "score Sixes." becomes "Score
    // Sixes."
    score[0] = score[0].toUpper();
    return score;
}

} // namespace yomba
