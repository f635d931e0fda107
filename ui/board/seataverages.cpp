/*
 * Turns each seat's history into the text of its average cell. read() feeds the lines to a tally;
 * when the reader is done at once, the text is returned to the caller, otherwise finished() puts
 * it into the cell later. Both ways pass through take().
 */
#include "seataverages.h"

#include <QLineEdit>

#include "history.h"
#include "historyreader.h"

namespace yomba {

namespace {

// Short enough for the narrow cell; the cell's tooltip says what it means.
const QString kReadingText = QStringLiteral("...");

} // namespace

SeatAverages::SeatAverages(const std::array<QLineEdit*, kSeats + 1>& cells) : m_cells(cells)
{
    // Seats count from 1, so entry 0 has no reader and must be skipped wherever one is used.
    for (int seat = 1; seat <= kSeats; ++seat) {
        m_seats[seat].reader = new HistoryReader(this);
        connect(m_seats[seat].reader, &HistoryReader::finished, this,
                [this, seat](const HistoryScan& scan) { finished(seat, scan); });
    }
}

SeatAverages::~SeatAverages()
{
    stop();
}

QString SeatAverages::chosen(int seat, const QString& player, QString* refusal)
{
    const QString text = read(seat, player, refusal);
    m_seats[seat].fresh = true;
    return text;
}

QString SeatAverages::atNewGame(int seat, const QString& player)
{
    Seat& s = m_seats[seat];
    // The choice serves one new game, and only for the same player. If its read is still running,
    // "..." is returned and finished() fills the cell.
    if (s.fresh && s.player == player) {
        s.fresh = false;
        return s.reader->isReading() ? kReadingText : s.text;
    }
    return read(seat, player, nullptr);
}

void SeatAverages::forget()
{
    for (Seat& s : m_seats)
        s.fresh = false;
}

void SeatAverages::stop()
{
    for (int seat = 1; seat <= kSeats; ++seat) {
        m_seats[seat].reader->stop();
        m_seats[seat].tally.reset();
    }
}

bool SeatAverages::isReading(int seat) const
{
    return seat >= 1 && seat <= kSeats && m_seats[seat].reader->isReading();
}

QString SeatAverages::read(int seat, const QString& player, QString* refusal)
{
    Seat& s = m_seats[seat];
    s.player = player;
    s.fresh = false;
    // The callback shares ownership, so its tally stays valid while the callback exists, even
    // after stop() or a newer read drops it here.
    auto tally = std::make_shared<AverageTally>();
    HistoryScan scan;
    const bool done = s.reader->start(
        player, [tally](QByteArrayView line) { tally->add(line); }, &scan);
    if (refusal)
        *refusal = scan.refusal;
    s.tally = tally;
    if (!done) {
        // Sets just the tooltip; the caller gets "..." to put into the cell.
        showInCell(seat, QString(), true);
        return kReadingText;
    }
    take(seat, scan);
    return s.text;
}

void SeatAverages::take(int seat, const HistoryScan& scan)
{
    Seat& s = m_seats[seat];
    // A file that could not be read to its end, or not at all, gives no games.
    s.text =
        s.tally && scan.opened && scan.error.isEmpty() ? s.tally->text() : QStringLiteral("   0");
    s.tally.reset();
}

void SeatAverages::finished(int seat, const HistoryScan& scan)
{
    take(seat, scan);
    showInCell(seat, m_seats[seat].text, false);
}

void SeatAverages::showInCell(int seat, const QString& text, bool reading)
{
    QLineEdit* cell = m_cells[seat];
    if (!cell)
        return;
    cell->setToolTip(reading ? tr("Reading…") : QString());
    if (reading)
        return;
    cell->setText(text);
    // Puts the cursor at the start, so that a text wider than the cell shows its beginning.
    cell->home(false);
}

} // namespace yomba
