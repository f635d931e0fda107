/*
 * Takes the program from bare process to first game: it names the application, picks a
 * translation, reads the options, makes the windows and runs start-up. The game state and the
 * version information each live in one function-local static, which callers pass on by reference.
 * Identity, translation and options come before Windows is constructed. launch then works on the
 * finished windows, and stops before the player selection when startUp fails.
 */
#include "launch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "aboutbox.h"
#include "addplayers.h"
#include "boardwindow.h"
#include "gamesettings.h"
#include "playerselection.h"
#include "roster.h"
#include "statboard.h"
#include "turn.h"
#include "widgets.h"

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

void setApplicationIdentity()
{
    // The application name, not the display name: X11 would append a display name to every
    // window caption. The X11 window class then starts with the program's file name, "yomba",
    // which the desktop entry names as its StartupWMClass.
    QGuiApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

bool loadTranslations(const QLocale& locale)
{
    // Static because installTranslator keeps only a pointer, so the translators must outlive this
    // call.
    static QTranslator game;
    static QTranslator qt;
    QCoreApplication::removeTranslator(&game);
    QCoreApplication::removeTranslator(&qt);
    // The languages come in order of preference, and English ends the search. For French, English,
    // German with no French catalogue the result is false and German is not tried.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return false;
        if (game.load(language, QStringLiteral("yomba"), QStringLiteral("_"),
                      QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(&game);
            // Qt's own catalogue is optional: without it the game is still translated and the
            // result stays true.
            if (qt.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(&qt);
            return true;
        }
    }
    return false;
}

void readCommandLine(const QStringList& arguments)
{
    // mid(1) leaves out the program's own path. The match is of a whole argument, so
    // "--no-settings=1" does not count.
    if (arguments.mid(1).contains(QLatin1String(kNoSettingsOption)))
        GameSettings::setOffForRun(true);
}

Windows::Windows(GameState& gs)
{
    m_form1 = std::make_unique<TForm1>(gs);
    m_form1->show();
    m_form2 = std::make_unique<TForm2>(m_form1.get());
    m_about = std::make_unique<TAboutBox>(m_form1.get());
    m_form3 = std::make_unique<TForm3>(m_form1.get());
    m_form4 = std::make_unique<TForm4>(m_form1.get());
    // Wired last, since it needs all four dialogs. These are bare pointers; ownership stays with
    // the unique_ptr members.
    m_form1->setWindows(m_form2.get(), m_about.get(), m_form3.get(), m_form4.get());
}

// The dialogs are children of the board: they go first, as they would with the board.
Windows::~Windows()
{
    // Were the board reset first, it would delete its child dialogs and their unique_ptrs would
    // then delete them again.
    m_form4.reset();
    m_form3.reset();
    m_about.reset();
    m_form2.reset();
    m_form1.reset();
}

bool startUp(TForm1& board, GameState& gs, VersionInfo& info, const QString& exePath)
{
    readVersionInfo(info, exePath);
    board.setWindowTitle(info.InternalName + QStringLiteral(", Vers. ") + info.fileMajor +
                         QLatin1Char('.') + info.fileMinor);
    board.seedRandom(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    clearBoard(gs, board);
    setRollState(gs, board, false, {CaptionId::RollDice});
    board.setMenuEnabled(MenuCommand::New, false);
    for (int seat = 1; seat <= kSeats; ++seat) {
        gs.bonusMissAnnounced[seat] = false;
        gs.doublerUsed[seat] = false;
        gs.extraBonusAnnounced[seat] = false;
    }

    const RosterRead roster = readRoster();
    // Tested before the empty list, so that an unreadable roster ends the start-up instead of
    // opening Add Players.
    if (!roster.error.isEmpty()) {
        showPlainMessage(&board, roster.error);
        return false;
    }
    if (roster.names.isEmpty()) {
        board.setMenuEnabled(MenuCommand::PickForPlay, false);
        board.AddaPlayer1Click();
    }
    gs.noGameRunning = true;
    return true;
}

bool launch(Windows& windows, GameState& gs, VersionInfo& info, const QString& exePath)
{
    if (!startUp(windows.board(), gs, info, exePath))
        return false;
    // Only after startUp, which fills info.
    windows.board().setVersionInfo(info);
    windows.board().PickforPlay1Click();
    return true;
}

} // namespace yomba
