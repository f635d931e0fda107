#pragma once

#include <QString>

#include "gamestate.h"
#include "vinfof.h"

namespace yomba {

class TForm1;

// The one game state of the run and the version information read at start-up.
GameState& gameState();
VersionInfo& versionInfo();

// The application title: the name of the running program and the caption of its plain
// message boxes.
inline constexpr char kApplicationTitle[] = "Yomba, A Dice Game of Skill and Luck";

// Start-up after the windows exist: caption from the version information of the executable
// at exePath, random seed, empty board, per-player flags, roster count (Add Players when it
// is empty). False when the roster could not be read; the program then ends.
bool startUp(TForm1& board, GameState& gs, VersionInfo& info, const QString& exePath);

} // namespace yomba
