#pragma once

#include <QString>

namespace yomba {

// Whether a player name can name a file in the current directory (history, picture):
// Latin-1 only, no control characters, no "/" or "\", not "." or "..", not empty.
// On refusal, *why (if given) gets a sentence for the player.
bool isSafePlayerName(const QString& name, QString* why = nullptr);

} // namespace yomba
