/*
 * Keeps the board's one-line account of an online table and the flag that says whether this board
 * is at one. askToPlay() goes from leaving the present table, through the dialog, to opened() and
 * tableRequested(); after that the table's own reports arrive through the slots. Most reports end
 * in say(), which replaces the line's text, while each change of the flag passes through
 * setAtTable(), which tells listeners. The panel never touches the game state; it reads player
 * names from it.
 */
#include "tablepanel.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "boardlayout.h"
#include "keyring.h"
#include "playonline.h"
#include "roster.h"
#include "widgets.h"

namespace yomba {

namespace {

// A host name shown on the line, cut where it would not fit.
QString shortHost(const QString& host)
{
    // The three dots count towards the limit: a host of 28 characters is shown whole, one of 30
    // becomes its first 25 characters and the dots, 28 again.
    constexpr int kShown = 28;
    return host.size() <= kShown ? host : host.left(kShown - 3) + QStringLiteral("...");
}

} // namespace

TablePanel::TablePanel(const GameState& gs, GameSettings& settings, QWidget* client,
                       QWidget* window)
    : QObject(window), m_gs(gs), m_settings(settings), m_window(window)
{
    // Between the doubler and the player's picture, where nothing else lies at any size.
    m_line = new QLabel(client);
    m_line->setObjectName(QStringLiteral("lblTable"));
    m_line->setGeometry(420, 204, 180, 46);
    m_line->setAlignment(Qt::AlignCenter);
    m_line->setWordWrap(true);
    m_line->setTextFormat(Qt::PlainText);
    m_line->setFont(pixelFont("MS Sans Serif", 12, true));
    m_line->setAccessibleName(tr("Online table"));
    m_line->hide();
}

TablePanel::~TablePanel() = default;

void TablePanel::askToPlay()
{
    // One table at a time: the one this board is at is left first.
    if (!mayLeaveForNewGame())
        return;
    if (!m_dialog) {
        // The keyring is looked for once, when the dialog is first wanted.
        m_keyring = new Keyring(this);
        m_dialog = new TPlayOnline(m_settings, m_keyring, m_window);
    }
    const RosterRead roster = readRoster();
    if (const std::optional<TableRequest> request = m_dialog->ask(roster.names)) {
        // Run before the signal, so that a receiver which reports a phase at once finds m_host and
        // the flags already set for the new table.
        opened(*request);
        emit tableRequested(*request);
    }
}

bool TablePanel::mayLeaveForNewGame()
{
    if (!m_atTable)
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                    tr("You are at an online table. Leave it for a new game at this board?"),
                    QMessageBox::Yes | QMessageBox::No, m_window);
    // Enter and Escape both mean staying, so a stray key does not end a running table.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return false;
    emit leaveRequested();
    setAtTable(false);
    m_line->hide();
    return true;
}

void TablePanel::opened(const TableRequest& request)
{
    // Only the part after the last colon is dropped: "example:4000" gives "example", and a name
    // without a colon is kept whole.
    const qsizetype colon = request.server.lastIndexOf(u':');
    m_host = colon < 0 ? request.server : request.server.left(colon);
    m_failureShown = false;
    setAtTable(true);
    say(tr("Connecting to %1...").arg(shortHost(m_host)));
}

void TablePanel::phaseChanged(TablePhase phase)
{
    switch (phase) {
    case TablePhase::Idle:
        setAtTable(false);
        m_line->hide();
        break;
    case TablePhase::Connecting:
        setAtTable(true);
        say(tr("Connecting to %1...").arg(shortHost(m_host)));
        break;
    // Only the flag is kept here; the wording for these phases comes from gathering(),
    // gameStarted() and waiting().
    case TablePhase::Gathering:
    case TablePhase::Playing:
        setAtTable(true);
        break;
    // Unlike Idle, the line stays visible, so the last message about the table can still be read.
    case TablePhase::Finished:
    case TablePhase::Ended:
        setAtTable(false);
        break;
    }
}

void TablePanel::gathering(int joined, int wanted)
{
    say(tr("Waiting for seats: %1 of %2.").arg(joined).arg(wanted));
}

void TablePanel::gameStarted()
{
    say(tr("The game at the table has begun."));
}

void TablePanel::waiting(int seat)
{
    if (isSeat(seat))
        say(tr("Waiting for %1 at the table.").arg(seatName(seat)));
    else
        say(tr("Playing at the table."));
}

void TablePanel::seatDropped(int seat)
{
    say(tr("%1 has dropped out. The table waits for a return.").arg(seatName(seat)));
}

void TablePanel::seatBack(int seat)
{
    say(tr("%1 is back at the table.").arg(seatName(seat)));
}

void TablePanel::failed(TableFailure, const QString& message)
{
    setAtTable(false);
    say(tr("The table has ended."));
    if (m_failureShown)
        return;
    // Set before the box opens, so a second failure arriving in the meantime queues no second box.
    // The timer has this panel as its context and is dropped if the panel is destroyed first.
    m_failureShown = true;
    // Shown from the event loop, once the table's seats have finished telling it.
    QTimer::singleShot(0, this, [this, message] { showPlainMessage(m_window, message); });
}

void TablePanel::finished()
{
    setAtTable(false);
    say(tr("The game at the table is over."));
}

void TablePanel::setAtTable(bool atTable)
{
    // Listeners hear of real changes only; several slots may report the same state in a row.
    if (atTable == m_atTable)
        return;
    m_atTable = atTable;
    emit atTableChanged(atTable);
}

void TablePanel::say(const QString& text)
{
    m_line->setText(text);
    m_line->show();
    m_line->raise();
}

QString TablePanel::seatName(int seat) const
{
    // The range test must come first, as it guards the index into playerNames.
    return isSeat(seat) && !m_gs.playerNames[seat].empty()
               ? QString::fromLatin1(m_gs.playerNames[seat])
               : tr("Seat %1").arg(seat);
}

} // namespace yomba
