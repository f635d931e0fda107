/*
 * Reads the table of best games on a worker thread and uses it twice: to fill a modal table
 * window, and to put a line on the winner panel when a game just finished is among the ten best.
 * The window and the mark each own a reader, so their readings run independently. For the mark,
 * sync() must be called after changes of the game; it starts one reading per Game Over, and the
 * result comes back through markFrom() to the panel. The game may have moved on meanwhile, so
 * markFrom() checks the state again before using a result.
 */
#include "bestgames.h"

#include "boardservices.h"
#include "computerseats.h"
#include "rules.h"
#include "statfigures.h"
#include "turn.h"
#include "widgets.h"
#include "winnerpanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace yomba {

namespace {

// The item is enabled but neither selectable nor editable, since the flags replace the default
// set. The table takes ownership once setItem() is called.
QTableWidgetItem* cellItem(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

// The worker reads m_cancel through a pointer into this object, so the object must outlive it:
// wait() blocks until the thread has ended. A finished handler still queued is discarded with its
// receiver.
BestGamesReader::~BestGamesReader()
{
    if (!m_thread)
        return;
    m_cancel = true;
    m_thread->wait();
    delete m_thread;
}

// At most one thread runs per reader. Further starts during a reading only set flags, so three of
// them still lead to one new reading, launched by the finished handler.
void BestGamesReader::start()
{
    if (m_thread) {
        m_cancel = true;
        m_again = true;
        return;
    }
    launch();
}

void BestGamesReader::launch()
{
    // Both flags are cleared before the thread exists; a cancel left over from the last reading
    // would otherwise apply to this one.
    m_cancel = false;
    m_again = false;
    // Shared by the worker, which fills it, and the finished handler, which reads it afterwards,
    // so it lives as long as either needs it.
    auto result = std::make_shared<BestGamesRead>();
    m_thread = QThread::create([this, result] { *result = readBestGames(&m_cancel); });
    // Queued to this object's thread: the worker has left its function when it runs.
    connect(m_thread, &QThread::finished, this, [this, result] {
        // finished is emitted shortly before the thread has really ended, and a QThread must not
        // be deleted while running.
        m_thread->wait();
        delete m_thread;
        // Cleared before ready is emitted, so a slot that calls start() launches a new reading at
        // once.
        m_thread = nullptr;
        // Tested before the cancelled flag: a start() that came after the worker was done finds a
        // complete result, which is still dropped for a newer one.
        if (m_again)
            launch();
        else if (!result->cancelled)
            emit ready(*result);
    });
    m_thread->start();
}

BestGamesDialog::BestGamesDialog(QWidget* parent) : QDialog(parent, kDialogFrame)
{
    setObjectName(QStringLiteral("BestGamesDialog"));
    setWindowTitle(QCoreApplication::translate("BestGames", "Yomba Best Games"));
    auto* layout = new QVBoxLayout(this);
    m_table = new QTableWidget(0, 4, this);
    m_table->setObjectName(QStringLiteral("BestGamesTable"));
    m_table->setHorizontalHeaderLabels({QCoreApplication::translate("BestGames", "Place"),
                                        QCoreApplication::translate("BestGames", "Name"),
                                        QCoreApplication::translate("BestGames", "Total"),
                                        QCoreApplication::translate("BestGames", "Date")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus); // Enter is for OK
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->setMinimumSize(360, 330);
    layout->addWidget(m_table);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lblBestGamesNote"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    auto* ok = new QPushButton(QCoreApplication::translate("BestGames", "&OK"), this);
    ok->setObjectName(QStringLiteral("btnBestGamesOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(&m_reader, &BestGamesReader::ready, this, &BestGamesDialog::fill);
}

// The result is delivered by the event loop that exec() runs, so start() can come first. Closing
// the window does not cancel the reading; a late result fills the hidden table, which the next
// showing empties again.
void BestGamesDialog::showModal()
{
    m_table->setRowCount(0);
    m_note->setText(QCoreApplication::translate("BestGames", "Reading the histories..."));
    m_note->show();
    m_reader.start();
    exec();
}

void BestGamesDialog::fill(const BestGamesRead& read)
{
    m_table->setRowCount(int(read.games.size()));
    for (int row = 0; row < int(read.games.size()); ++row) {
        const BestGame& game = read.games[row];
        m_table->setItem(row, 0, cellItem(QString::number(game.place), Qt::AlignRight));
        m_table->setItem(row, 1, cellItem(game.player, Qt::AlignLeft));
        m_table->setItem(row, 2, cellItem(QString::number(game.total), Qt::AlignRight));
        m_table->setItem(row, 3, cellItem(historyDateText(game.when), Qt::AlignLeft));
    }
    QStringList notes;
    if (read.games.isEmpty())
        notes << QCoreApplication::translate("BestGames", "There are no games on file yet.");
    if (read.errors.size() == 1)
        notes << QCoreApplication::translate("BestGames",
                                             "1 history could not be read and is left out.");
    else if (read.errors.size() > 1)
        notes << QCoreApplication::translate("BestGames",
                                             "%1 histories could not be read and are left out.")
                     .arg(read.errors.size());
    // The note gives only the number of unreadable histories; the tooltip lists the errors, one to
    // a line, and is empty when there are none.
    m_note->setToolTip(read.errors.join(QLatin1Char('\n')));
    m_note->setText(notes.join(QLatin1Char('\n')));
    m_note->setVisible(!notes.isEmpty());
}

BestGames::BestGames(const GameState& gs, const ComputerSeats& computers,
                     const BoardServices& services, WinnerPanel& winner, QMenu* options,
                     QWidget* window)
    : QObject(window), m_gs(gs), m_computers(computers), m_services(services), m_winner(winner),
      m_window(window)
{
    auto* action = new QAction(QCoreApplication::translate("BestGames", "&Best Games"), window);
    action->setObjectName(QStringLiteral("BestGames1"));
    const QList<QAction*> items = options->actions();
    qsizetype at = 0;
    while (at < items.size() && items[at]->objectName() != QLatin1String("DisplayStatBoard"))
        ++at;
    // Inserts before the entry that follows Display Stat Board. With five entries and a match at
    // index 2, that is items[3]; with a match at index 4, or none, the null pointer appends the
    // command at the end.
    options->insertAction(at + 1 < items.size() ? items[at + 1] : nullptr, action);
    connect(action, &QAction::triggered, this, &BestGames::showDialog);
    connect(&m_reader, &BestGamesReader::ready, this, &BestGames::markFrom);
    connect(this, &BestGames::markChanged, this, [this] {
        m_winner.setMark(m_mark);
        m_winner.show();
    });
}

void BestGames::showDialog()
{
    if (!m_dialog)
        m_dialog = new BestGamesDialog(m_window);
    m_dialog->showModal();
}

void BestGames::sync()
{
    if (!isGameOver(m_gs)) {
        // A new game: the mark of the last one goes, and a reading for it is dropped.
        m_markedGame = 0;
        if (!m_mark.isEmpty()) {
            m_mark.clear();
            emit markChanged();
        }
        return;
    }
    // Later calls during the same Game Over stop here, so the histories are read once for it.
    if (m_markedGame == m_gs.gamesStarted)
        return;
    m_markedGame = m_gs.gamesStarted;
    m_mark.clear();
    m_reader.start();
}

void BestGames::markFrom(const BestGamesRead& read)
{
    // A reading is not cancelled when a new game begins; its result arrives here and is ignored.
    if (!isGameOver(m_gs) || m_markedGame != m_gs.gamesStarted)
        return;
    // Each seat that finished a person's game on file: its record is its file's last line, less
    // the records of later seats of the same name, which came after it.
    QList<std::pair<int, QString>> entered; // place, player
    const int seats = std::min(int(m_gs.playerCount), kSeats);
    for (int seat = 1; seat <= seats; ++seat) {
        if (!m_gs.recordedThisGame[seat] || m_computers.levelAt(seat) ||
            !m_services.gameOnFile(seat))
            continue;
        // Counts records back from the end of the player's file. If seats 2 and 5 are both JANE
        // and both on file, seat 5 has 1 and seat 2 has 2.
        qint64 fromEnd = 1;
        for (int later = seat + 1; later <= seats; ++later) {
            if (m_gs.playerNames[later] == m_gs.playerNames[seat] && m_gs.recordedThisGame[later] &&
                m_services.gameOnFile(later))
                ++fromEnd;
        }
        const QString player = QString::fromLatin1(m_gs.playerNames[seat]);
        for (const BestGame& game : read.games) {
            // The total must agree as well, so a record at that position with another score is not
            // taken for this game.
            if (game.player == player && game.fromEnd == fromEnd &&
                game.total == m_gs.scores[seat][RowGrand])
                entered.append({game.place, player});
        }
    }
    // Best place first; equal places keep their seat order.
    std::stable_sort(entered.begin(), entered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList lines;
    for (const auto& [place, player] : entered)
        lines << QCoreApplication::translate("BestGames",
                                             "A best game: %1 is number %2 of the ten best.")
                     .arg(player)
                     .arg(place);
    m_mark = lines.join(QLatin1Char('\n'));
    if (!m_mark.isEmpty())
        emit markChanged();
}

} // namespace yomba
