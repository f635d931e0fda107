/*
 * Holds the run's single game state and version information and brings the board to its starting
 * condition. startUp sets the caption and the random seed, clears the board and the per-seat
 * flags, and only then reads the roster. A read error ends it with a message and false; an empty
 * roster leads straight to adding players.
 */
#include "globals.h"

#include <QDateTime>
#include <QMessageBox>

#include "roster.h"
#include "tform1.h"
#include "turn.h"

namespace yomba {

GameState& gameState()
{
    static GameState state;
    return state;
}

VersionInfo& versionInfo()
{
    static VersionInfo info;
    return info;
}

bool startUp(TForm1& board, GameState& gs, VersionInfo& info, const QString& exePath)
{
    readVersionInfo(info, exePath);
    board.setWindowTitle(info.InternalName + QStringLiteral(", Vers. ") + info.fileMajor +
                         QLatin1Char('.') + info.fileMinor);
    board.seedRandom(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    clearBoard(gs, board);
    setRollButton(gs, board, false, "Roll Dice");
    board.setMenuEnabled(MenuCommand::New, false);
    // Seats count from 1, so index 0 of these arrays is left alone.
    for (int seat = 1; seat <= kSeats; ++seat) {
        gs.bonusMissAnnounced[seat] = false;
        gs.doublerUsed[seat] = false;
        gs.extraBonusAnnounced[seat] = false;
    }

    const RosterRead roster = readRoster();
    if (!roster.error.isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), roster.error,
                        QMessageBox::Ok, &board);
        box.exec();
        return false;
    }
    if (roster.names.isEmpty()) {
        board.setMenuEnabled(MenuCommand::PickForPlay, false);
        board.AddaPlayer1Click();
    }
    gs.noGameRunning = true;
    return true;
}

} // namespace yomba
