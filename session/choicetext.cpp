/*
 * Puts dice and strategy choices into translated text. Small helpers name the row, the kept faces
 * and the places thrown again; choiceText() joins them into short phrases, and adviceSentence()
 * into the full sentences behind hintAdvice() and playAdvice(). The functions keep no state of
 * their own and work from their arguments alone, so the caller must pass the dice the choice was
 * made for.
 */
#include "choicetext.h"

#include <QCoreApplication>
#include <QStringList>

#include "rules.h"
#include "strategy/gameposition.h"

namespace yomba {

// The table is indexed by board row, so its order must follow the board. Empty strings hold the
// places of rows that are not scored: 6 gives "Sixes", 7 gives an empty result.
QString rowName(int boardRow)
{
    // The scoring rows' captions as the board's labels carry them (the same texts and context).
    static const char* const names[kRows + 1] = {"",
                                                 QT_TRANSLATE_NOOP("BoardLayout", "Ones"),
                                                 QT_TRANSLATE_NOOP("BoardLayout", "Twos"),
                                                 QT_TRANSLATE_NOOP("BoardLayout", "Threes"),
                                                 QT_TRANSLATE_NOOP("BoardLayout", "Fours"),
                                                 QT_TRANSLATE_NOOP("BoardLayout", "Fives"),
                                                 QT_TRANSLATE_NOOP("BoardLayout", "Sixes"),
                                                 "",
                                                 QT_TRANSLATE_NOOP("BoardLayout", "3 of A Kind"),
                                                 QT_TRANSLATE_NOOP("BoardLayout", "4 of A Kind"),
                                                 QT_TRANSLATE_NOOP("BoardLayout", "Full House"),
                                                 QT_TRANSLATE_NOOP("BoardLayout", "Flush"),
                                                 QT_TRANSLATE_NOOP("BoardLayout", "Straight"),
                                                 QT_TRANSLATE_NOOP("BoardLayout", "Yomba"),
                                                 QT_TRANSLATE_NOOP("BoardLayout", "Dumper"),
                                                 "",
                                                 "",
                                                 ""};
    // The range is tested first, so a row outside the table is never used as an index.
    return boardRow >= 1 && boardRow <= kRows && names[boardRow][0] != '\0'
               ? QCoreApplication::translate("BoardLayout", names[boardRow])
               : QString();
}

QString diceText(const Dice& dice)
{
    // The letters of the language's words for the colours, as the review's note explains them.
    const QString green = QCoreApplication::translate(
        "ChoiceText", "g", "a green die's letter after its face, as in 6g: the colour's initial");
    const QString pink = QCoreApplication::translate(
        "ChoiceText", "p", "a pink die's letter after its face, as in 6p: the colour's initial");
    QStringList parts;
    // Colour 2 is pink and any other value is written as green. A 6 of colour 2 gives "6p".
    for (int i = 0; i < kDice; ++i)
        parts << QString::number(dice.faces[i]) + (dice.colours[i] == 2 ? pink : green);
    return parts.join(QLatin1Char(' '));
}

// With faces 4 2 5 4 1 and the first, third and fourth held, the result is "4 5 4".
QString keptFaces(const Dice& dice, const strategy::Choice& keep)
{
    QStringList faces;
    for (int i = 0; i < kDice; ++i) {
        if (keep.hold[i])
            faces << QString::number(dice.faces[i]);
    }
    return faces.join(QLatin1Char(' '));
}

// Gives places, not faces, since two dice may show the same face. One place, several places and
// none are worded separately.
QString thrownDice(const strategy::Choice& keep)
{
    QStringList places;
    for (int i = 0; i < kDice; ++i) {
        // Indexes start at 0 and places at 1, so the die at index 4 is "die 5".
        if (!keep.hold[std::size_t(i)])
            places << QString::number(i + 1);
    }
    if (places.isEmpty())
        return QString();
    if (places.size() == 1)
        return QCoreApplication::translate("ChoiceText", "die ") + places.front();
    // Taken off the list so that only the others are joined by commas: 1, 3, 5 leaves "1, 3" and
    // gives "dice 1, 3 and 5".
    const QString last = places.takeLast();
    return QCoreApplication::translate("ChoiceText", "dice %1 and %2")
        .arg(places.join(QStringLiteral(", ")), last);
}

// The wording matters only for a keep; a score reads the same as done and as advice.
QString choiceText(const Dice& dice, const strategy::Choice& choice, Wording wording)
{
    if (choice.kind == strategy::Choice::Kind::Score) {
        const QString row = rowName(strategy::boardRowOf(choice));
        return choice.doubled ? row + QCoreApplication::translate("ChoiceText", ", doubled") : row;
    }
    const QString kept = keptFaces(dice, choice);
    const bool done = wording == Wording::Done;
    // Nothing kept means that all the dice are thrown, which has its own phrase because "kept"
    // would have nothing after it.
    if (kept.isEmpty())
        return done ? QCoreApplication::translate("ChoiceText", "rolled all five")
                    : QCoreApplication::translate("ChoiceText", "roll all five");
    return (done ? QCoreApplication::translate("ChoiceText", "rolled %1, kept %2")
                 : QCoreApplication::translate("ChoiceText", "roll %1 again, keep %2"))
        .arg(thrownDice(choice), kept);
}

namespace {

// The hint's sentence; standJoined: "Stand and score Sixes." in place of "Stand: score Sixes.",
// for a sentence that follows a label of its own.
QString adviceSentence(const Dice& dice, const strategy::Choice& best, bool doublerArmed,
                       int rollsLeft, bool standJoined)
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
    // The choice says whether the row should be doubled, doublerArmed whether the board would
    // double it now. Where they differ, the sentence first tells the player to arm or disarm;
    // where they agree, it names the score alone, with "doubled" if both are true.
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
    // Standing means giving up a roll, so it is mentioned only while one is left.
    if (rollsLeft > 0) {
        return standJoined ? QCoreApplication::translate("ChoiceText", "Stand and %1").arg(score)
                           : QCoreApplication::translate("ChoiceText", "Stand: ") + score;
    }
    // The score texts begin in lower case to follow "Stand"; on their own they need a capital:
    // "score Sixes." becomes "Score Sixes."
    score[0] = score[0].toUpper();
    return score;
}

} // namespace

QString hintAdvice(const Dice& dice, const strategy::Choice& best, bool doublerArmed, int rollsLeft)
{
    return adviceSentence(dice, best, doublerArmed, rollsLeft, false);
}

// Differs from hintAdvice() only for a score with a roll left: "Stand and score Sixes." against
// "Stand: score Sixes."
QString playAdvice(const Dice& dice, const strategy::Choice& choice, bool doublerArmed,
                   int rollsLeft)
{
    return adviceSentence(dice, choice, doublerArmed, rollsLeft, true);
}

} // namespace yomba
