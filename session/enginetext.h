#pragma once

#include <QString>

#include <string>

namespace yomba {

// A caption or message of the engine in the player's language: the engine speaks English, and
// its texts are translated where the board shows them. The counted ones ("Roll Dice - 3 turns
// left", "2 dumpers left") take the plural form of the language; a text the catalogue does not
// know is shown as it is.
QString engineText(const std::string& text);

} // namespace yomba
