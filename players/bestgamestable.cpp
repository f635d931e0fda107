/*
 * Keeps the best kBestGamesShown games in order and fills them from the *.DAT histories of the
 * current directory. Each history goes into a table of its own first and is merged only once it
 * was read to the end without an error, so a broken one adds nothing. Places are given last, when
 * the order is final.
 */
#include "bestgamestable.h"

#include "filenames.h"
#include "history.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace yomba {

namespace {

// Among equal totals the earlier game leads; player and line settle the rest, so the order does
// not depend on which file is read first.
bool comesBefore(const BestGame& a, const BestGame& b)
{
    if (a.total != b.total)
        return a.total > b.total;
    if (a.when != b.when)
        return a.when < b.when;
    if (a.player != b.player)
        return a.player < b.player;
    return a.line < b.line;
}

constexpr qsizetype kWhenChars = 16;
constexpr int kNameChars = 10;

} // namespace

bool BestGamesTable::couldEnter(int total) const
{
    // An equal total may still enter, since an earlier date can put it before the last game.
    return m_games.size() < kBestGamesShown || total >= m_games.last().total;
}

void BestGamesTable::offer(const BestGame& game)
{
    const auto at = std::upper_bound(m_games.begin(), m_games.end(), game, comesBefore);
    if (at - m_games.begin() >= kBestGamesShown)
        return;
    m_games.insert(at, game);
    if (m_games.size() > kBestGamesShown)
        m_games.removeLast();
}

void BestGamesTable::setLineCount(qint64 lines)
{
    // Counts from 1 at the end: in a history of 10 lines the last, index 9, gets 1. Must run
    // before merge(), while the games are of one file.
    for (BestGame& game : m_games)
        game.fromEnd = lines - game.line;
}

void BestGamesTable::merge(const BestGamesTable& other)
{
    for (const BestGame& game : other.m_games) {
        // Totals only fall from here on, so no later game could enter either.
        if (!couldEnter(game.total))
            break;
        offer(game);
    }
}

QList<BestGame> BestGamesTable::games() const
{
    QList<BestGame> out = m_games;
    // Equal totals share a place and the next one skips: 300, 280, 280, 250 give 1, 2, 2, 4.
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i].place = i > 0 && out[i].total == out[i - 1].total ? out[i - 1].place : int(i + 1);
    return out;
}

bool isHistoryFileName(const QString& fileName, QString* player)
{
    if (!fileName.endsWith(QLatin1String(".DAT"), Qt::CaseSensitive))
        return false;
    const QString name = fileName.chopped(4);
    if (name.size() > kNameChars || !isSafePlayerName(name))
        return false;
    if (player)
        *player = name;
    return true;
}

BestGamesRead readBestGames(const std::atomic<bool>* cancel)
{
    BestGamesRead result;
    BestGamesTable table;
    BestGamesTable ofFile; // a history's own best, kept only once it has been read whole
    QDirIterator files(QStringLiteral("."), {QStringLiteral("*.DAT")},
                       QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    while (files.hasNext()) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            result.cancelled = true;
            break;
        }
        QString player;
        if (!isHistoryFileName(files.nextFileInfo().fileName(), &player))
            continue;
        ofFile.clear();
        qint64 lines = 0;
        const HistoryScan scan = scanHistoryFile(player, [&](QByteArrayView line) {
            // Counted before any test, so lines without a score keep the index true to the file.
            const qint64 index = lines++;
            int total = 0;
            if (!readScoreField(line, &total) || !ofFile.couldEnter(total) ||
                !table.couldEnter(total))
                return;
            ofFile.offer(
                {player, total, line.first(qMin(kWhenChars, line.size())).toByteArray(), index});
        });
        if (!scan.error.isEmpty() || !scan.refusal.isEmpty()) {
            result.errors << (scan.error.isEmpty() ? scan.refusal : scan.error);
            continue;
        }
        if (!scan.opened)
            continue;
        ++result.players;
        ofFile.setLineCount(lines);
        table.merge(ofFile);
    }
    result.games = table.games();
    return result;
}

} // namespace yomba
