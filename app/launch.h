#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

#include "gamestate.h"
#include "vinfof.h"

namespace yomba {

class TAboutBox;
class TForm1;
class TForm2;
class TForm3;
class TForm4;

// The one game state of the run and the version information read at start-up.
GameState& gameState();
VersionInfo& versionInfo();

// The application title: the name of the running program and the caption of its plain
// message boxes.
inline constexpr char kApplicationTitle[] = "Yomba, A Dice Game of Skill and Luck";

// The name of the running program and the desktop entry its windows belong to, so that task
// bars and docks show them under the game's own entry and icon. Called before any window.
void setApplicationIdentity();
inline constexpr char kDesktopFileName[] = "io.github.yomba.Yomba";

// The game's catalogue and Qt's own (standard buttons) for the first of the locale's languages
// that is English or has a catalogue, installed on the application in place of any loaded
// before; English, the source, needs none. True when a catalogue of the game was loaded.
// Called before any window is made.
bool loadTranslations(const QLocale& locale);
// The command line's options, before any window: "--no-settings" (as YOMBA_NO_SETTINGS=1 in
// the environment) keeps the options for the run only, reading and writing no settings file.
// Other arguments are ignored.
void readCommandLine(const QStringList& arguments);
inline constexpr char kNoSettingsOption[] = "--no-settings";

// The five windows, created once in the launch order (the board first, shown at once, so it
// stands behind every dialog that follows) and wired to each other. They live until the end.
class Windows {
public:
    explicit Windows(GameState& gs);
    ~Windows();

    TForm1& board() { return *m_form1; }
    TForm2& selection() { return *m_form2; }
    TAboutBox& about() { return *m_about; }
    TForm3& addPlayers() { return *m_form3; }
    TForm4& statBoard() { return *m_form4; }

private:
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TAboutBox> m_about;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
};

// Start-up after the windows exist: caption from the version information of the executable
// at exePath, random seed, empty board, per-player flags, roster count (Add Players when it
// is empty). False when the roster could not be read; the program then ends.
bool startUp(TForm1& board, GameState& gs, VersionInfo& info, const QString& exePath);

// Start-up, then the player selection by itself (which starts the first game). False when
// start-up failed.
bool launch(Windows& windows, GameState& gs, VersionInfo& info, const QString& exePath);

} // namespace yomba
