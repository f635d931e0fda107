#pragma once

#include <QString>

namespace yomba {

// The rule for the game's own folder inside one of the desktop's (~/.config/yomba for the
// settings, ~/.cache/yomba for the strategy table): a symbolic link there is followed when it
// leads to a folder of the user's own, as dotfiles are often kept as links; a link to anything
// else (another user's folder, a file, nothing) is refused.

// Why the game will not use folder: it is a link the rule refuses, and what it leads to. Empty
// when it may: it is missing, no link, or a link to a folder of the user's own.
QString folderLinkRefusal(const QString& folder);

// True when folder may be used. A refused one is named on stderr, once per folder and run,
// with what the game does without it (`without`: "the settings last for this run only").
bool folderLinkAllowed(const QString& folder, const QString& without);

} // namespace yomba
