#include "choicetext.h"

#include <QStringList>

#include "rules.h"
#include "strategy/gameposition.h"

namespace yomba {

QString rowName(int boardRow)
{
    switch (boardRow) {
    case RowOnes:
        return QStringLiteral("Ones");
    case RowTwos:
        return QStringLiteral("Twos");
    case RowThrees:
        return QStringLiteral("Threes");
    case RowFours:
        return QStringLiteral("Fours");
    case RowFives:
        return QStringLiteral("Fives");
    case RowSixes:
        return QStringLiteral("Sixes");
    case Row3K:
        return QStringLiteral("Three of a Kind");
    case Row4K:
        return QStringLiteral("Four of a Kind");
    case RowFH:
        return QStringLiteral("Full House");
    case RowFl:
        return QStringLiteral("Flush");
    case RowStr:
        return QStringLiteral("Straight");
    case RowYomba:
        return QStringLiteral("Yomba");
    case RowDumper:
        return QStringLiteral("Dumper");
    default:
        return QString();
    }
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

QString choiceText(const Dice& dice, const strategy::Choice& choice, Wording wording)
{
    if (choice.kind == strategy::Choice::Kind::Score) {
        const QString row = rowName(strategy::boardRowOf(choice));
        return choice.doubled ? row + QStringLiteral(", doubled") : row;
    }
    const QString kept = keptFaces(dice, choice);
    const bool done = wording == Wording::Done;
    if (kept.isEmpty())
        return done ? QStringLiteral("rolled all five") : QStringLiteral("roll all five");
    int thrown = 0;
    for (bool held : choice.hold)
        thrown += held ? 0 : 1;
    return (done ? QStringLiteral("kept %1, rolled %2") : QStringLiteral("keep %1, roll %2"))
        .arg(kept)
        .arg(thrown);
}

} // namespace yomba
