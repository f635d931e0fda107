#include "enginetext.h"

#include <QCoreApplication>

#include <string_view>

namespace yomba {

namespace {

// The engine's fixed texts, as the engine spells them (turn.cpp, gamestate.h), for the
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

// The number that stands between prefix and suffix in text, -1 when the text is not of that form.
int countBetween(std::string_view text, std::string_view prefix, std::string_view suffix)
{
    if (text.size() <= prefix.size() + suffix.size() || !text.starts_with(prefix) ||
        !text.ends_with(suffix))
        return -1;
    const std::string_view digits =
        text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    int count = 0;
    for (char c : digits) {
        if (c < '0' || c > '9' || count > 100000)
            return -1;
        count = count * 10 + (c - '0');
    }
    return count;
}

} // namespace

QString engineText(const std::string& text)
{
    if (const int left = countBetween(text, "Roll Dice - ", " turns left"); left >= 0)
        return QCoreApplication::translate("Engine", "Roll Dice - %n turns left", nullptr, left);
    if (const int left = countBetween(text, "", " dumpers left"); left >= 0)
        return QCoreApplication::translate("Engine", "%n dumpers left", nullptr, left);
    return QCoreApplication::translate("Engine", text.c_str());
}

} // namespace yomba
