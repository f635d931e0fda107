#pragma once

#include <QStringList>

namespace yomba {

// yomba-table: a computer's seat at an online table, or the check of a finished game's
// transcript. Runs the application's event loop until the game ends; returns the exit code
// (0 finished, 1 a command line not understood, 2 no server or no login, 3 the game ended
// without a finish, 4 a transcript that does not hold).
int runTableCommand(const QStringList& arguments);

} // namespace yomba
