#include "boardservices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "boardlayout.h"
#include "boardscale.h"
#include "computerseats.h"
#include "enginetext.h"
#include "gamesession.h"
#include "history.h"
#include "seataverages.h"
#include "sound.h"
#include "statboard.h"
#include "widgets.h"

namespace yomba {

BoardServices::BoardServices(GameState& gs, const GameSession& session,
                             const ComputerSeats& computers, QWidget* window,
                             const std::array<QLineEdit*, kSeats + 1>& averageCells,
                             const BoardScale& scale, std::function<bool()> soundOn)
    : m_gs(gs), m_session(session), m_computers(computers), m_window(window), m_scale(scale),
      m_averages(std::make_unique<SeatAverages>(averageCells))
{
    setSoundSwitch(std::move(soundOn));
}

BoardServices::~BoardServices()
{
    setSoundSwitch({});
}

void BoardServices::seedRandom(quint32 seed)
{
    m_random.seed(seed);
}

void BoardServices::setRandomSource(std::function<int(int)> source)
{
    m_randomSource = std::move(source);
}

bool BoardServices::gameOnFile(int seat) const
{
    return !isSeat(seat) || m_unrecordedGame[seat] == 0 ||
           m_unrecordedGame[seat] != m_gs.gamesStarted;
}

void BoardServices::play(Sound sound)
{
    playSound(sound);
}

int BoardServices::randomInt(int high)
{
    if (m_randomSource)
        return m_randomSource(high);
    return high < 1 ? 1 : m_random.bounded(1, high + 1);
}

bool BoardServices::recordGame(int seat, std::int32_t total)
{
    // Only the person at this board has his games recorded here: a computer's seat, or one
    // played at another computer, is not recorded, and so gets no stat board here.
    if (!isSeat(seat) || &m_session.kindOf(seat) != &m_session.person())
        return false;
    const QString player = QString::fromLatin1(m_gs.playerNames[seat]);
    const QString error = appendGameRecord(player, total, QDateTime::currentDateTime());
    m_unrecordedGame[seat] = error.isEmpty() ? 0 : m_gs.gamesStarted;
    m_averages->forget();
    if (error.isEmpty())
        return true;
    showPlainMessage(m_window, error);
    return false;
}

std::string BoardServices::averageText(int seat)
{
    if (!isSeat(seat))
        return "   0";
    if (std::optional<std::string> expected = m_computers.averageText(seat))
        return *std::move(expected);
    return m_averages->atNewGame(seat, QString::fromLatin1(m_gs.playerNames[seat]))
        .toLatin1()
        .toStdString();
}

std::string BoardServices::chosenAverage(int seat, QString* refusal)
{
    refusal->clear();
    if (!isSeat(seat) || m_computers.levelAt(seat))
        return averageText(seat);
    return m_averages->chosen(seat, QString::fromLatin1(m_gs.playerNames[seat]), refusal)
        .toLatin1()
        .toStdString();
}

void BoardServices::stopReads()
{
    m_averages->stop();
}

void BoardServices::showStatBoard(int seat, StatBoardMode mode)
{
    // A computer's game is never recorded, so the board is only asked for it from the menu,
    // during a game or after one: it says why there is no board.
    if (m_computers.levelAt(seat)) {
        showPlainMessage(m_window,
                         QCoreApplication::translate("BoardServices",
                                                     "%1 is played by the computer: its games are "
                                                     "not recorded and it has no stat board.")
                             .arg(QString::fromLatin1(m_gs.playerNames[seat])));
        return;
    }
    if (m_form4) {
        // Its charts follow the board's size step.
        m_form4->setChartScale(m_scale.factor());
        m_form4->showFor(isSeat(seat) ? QString::fromLatin1(m_gs.playerNames[seat]) : QString(),
                         mode);
    }
}

void BoardServices::showStatBoardFromMenu()
{
    // After the game is over it shows the last seat's game as the one just played, when that
    // game is on file; one whose record failed leaves the board as before it.
    const int seat = m_gs.currentPlayer;
    showStatBoard(seat, m_gs.noGameRunning && gameOnFile(seat) ? StatBoardMode::AfterGame
                                                               : StatBoardMode::DuringGame);
}

QuitAnswer BoardServices::askQuitConfirmation(const std::string& text)
{
    // Every message box has an English title in every language, as the plain ones carry the
    // application title.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), engineText(text),
                    QMessageBox::Yes | QMessageBox::No, m_window);
    QPushButton* unrecorded =
        box.addButton(QCoreApplication::translate("BoardServices", "End, Don't Record"),
                      QMessageBox::DestructiveRole);
    unrecorded->setObjectName(QStringLiteral("EndUnrecorded"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    if (box.clickedButton() == unrecorded)
        return QuitAnswer::EndWithoutRecording;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? QuitAnswer::Yes : QuitAnswer::No;
}

void BoardServices::showMessage(const std::string& text)
{
    showPlainMessage(m_window, engineText(text));
}

} // namespace yomba
