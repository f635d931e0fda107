#include "enginetext.h"

#include <QCoreApplication>

namespace yomba {

namespace {

// The engine's fixed texts, as the engine spells them (caption.cpp, turn.cpp), for the
// catalogues; engineText looks every other text up the same way.
[[maybe_unused]] const char* const kEngineTexts[] = {
    QT_TRANSLATE_NOOP("Engine", "Roll Dice"),
    QT_TRANSLATE_NOOP("Engine", "Game Over!"),
    QT_TRANSLATE_NOOP("Engine", "<-- Board"),
    QT_TRANSLATE_NOOP("Engine", "Double"),
    QT_TRANSLATE_NOOP("Engine", "Pending"),
    QT_TRANSLATE_NOOP("Engine", "You can quit the game now, but your CURRENT scores will count "
                                "against your statistics! Do you STILL wish to end the game now? "),
    QT_TRANSLATE_NOOP("Engine", "To play the game, pick some players: \r\nPlayers|Pick for Play"),
};

} // namespace

QString engineText(const Caption& caption)
{
    switch (caption.id) {
    case CaptionId::RollsLeft:
        return QCoreApplication::translate("Engine", "Roll Dice - %n turns left", nullptr,
                                           caption.count);
    case CaptionId::DumpersLeft:
        return QCoreApplication::translate("Engine", "%n dumpers left", nullptr, caption.count);
    default:
        return engineText(englishText(caption));
    }
}

QString engineText(const std::string& text)
{
    return QCoreApplication::translate("Engine", text.c_str());
}

} // namespace yomba
