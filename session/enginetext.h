#pragma once

#include <QString>

#include <string>

#include "caption.h"

namespace yomba {

// A caption or message of the engine in the player's language: the engine speaks English, and
// its texts are translated where the board shows them. The counted captions ("Roll Dice - 3
// turns left", "2 dumpers left") take the plural form of the language for their count; a text
// the catalogue does not know is shown as it is.
QString engineText(const Caption& caption);
QString engineText(const std::string& text);

} // namespace yomba
