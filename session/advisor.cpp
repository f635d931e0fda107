/*
 * Notes every decision of the running game, keeps the log of the last game that ended, and values
 * both against a strategy table got on demand. The board's calls pass through sync(), which opens,
 * updates or closes the log, and the decision is then read from the game state; so beforeRoll()
 * and beforeScore() must run before the state changes. Hints need the table, while chances to win
 * also need the moments or a chance source set from outside. The review of those chances runs on a
 * worker thread that posts its result back, where a generation number tells whether it still
 * belongs to the last game.
 */
#include "advisor.h"

#include <QDir>

#include <stdexcept>

#include "strategy/gameposition.h"
#include "strategy/yombarules.h"
#include "turn.h"

namespace yomba {

// Only a reference to the game state is kept, so the state must outlive this object.
Advisor::Advisor(const GameState& gs, QObject* parent) : QObject(parent), m_gs(gs) {}

// The files reach the provider only when provider() creates it. A later call would change nothing
// but the path that tellCacheProblem() names.
void Advisor::setStrategyFiles(const StrategyFiles& files)
{
    m_files = files;
    m_filesSet = true;
}

// Creates the provider on the first call, with the default files if none were set, and returns the
// same one afterwards. As a child of this object it is deleted with it.
StrategyProvider* Advisor::provider()
{
    if (!m_provider) {
        if (!m_filesSet)
            setStrategyFiles(strategyFilesFor(QStringLiteral("yomba")));
        m_provider = new StrategyProvider(strategy::yombaRules(), m_files, this);
        connect(m_provider, &StrategyProvider::progress, this, &Advisor::progress);
        connect(m_provider, &StrategyProvider::ready, this, &Advisor::ready);
        connect(m_provider, &StrategyProvider::failed, this, &Advisor::reportFailure);
        connect(m_provider, &StrategyProvider::ready, this, &Advisor::tellCacheProblem);
        connect(m_provider, &StrategyProvider::futuresFailed, this, [this](const QString& why) {
            reportFailure(why);
            // The chances of the last game cannot be had without the moments.
            if (m_lastChancesWanted) {
                // Cleared before the signal, so that a slot asking again is not turned away by
                // requestLastGameChances().
                m_lastChancesWanted = false;
                emit lastGameChancesFailed();
            }
        });
        connect(m_provider, &StrategyProvider::futuresReady, this, [this] {
            // A slot of this signal may itself call requestLastGameChances(), which then starts
            // the work and clears the wanted flag; testing the flag afterwards keeps the work from
            // starting twice.
            emit futuresReady();
            if (m_lastChancesWanted)
                startLastGameChances();
        });
    }
    return m_provider;
}

// Const because hint() and reviewLastGame() are, hence the mutable flag and the cast below. The
// flag has no lock, so the chance worker doesn't call this directly but posts a call to this
// object's thread.
void Advisor::reportFailure(const QString& reason) const
{
    // The reason engineFailure() gives for memory, for the catalogues of the windows' texts.
    [[maybe_unused]] static const char* const memory =
        QT_TRANSLATE_NOOP("StrategyProvider", "not enough memory");
    if (m_failureTold)
        return;
    // Set now and not on delivery, so a second failure found before the event loop runs is dropped
    // too.
    m_failureTold = true;
    // Queued: it may be found inside a handler that the message would interrupt.
    auto* self = const_cast<Advisor*>(this);
    QMetaObject::invokeMethod(
        self, [self, reason] { emit self->failed(reason); }, Qt::QueuedConnection);
}

void Advisor::tellCacheProblem()
{
    const ObtainedStrategy* got = m_provider ? m_provider->result() : nullptr;
    if (!got || got->writeProblem.isEmpty())
        return;
    // Both values go into one arg() call: a path that happens to contain "%2" is then left as it
    // is, where chained calls would replace it.
    const QString text =
        tr("The strategy table could not be saved to %1, so it will be worked out again next "
           "time: %2")
            .arg(QDir::toNativeSeparators(m_files.cache), got->writeProblem);
    QMetaObject::invokeMethod(
        this, [this, text] { emit cacheProblem(text); }, Qt::QueuedConnection);
}

void Advisor::requestStrategy()
{
    provider()->request();
}

const strategy::Strategy* Advisor::strategy() const
{
    return m_provider ? m_provider->strategy() : nullptr;
}

// Doesn't create the provider: with no table asked for yet, the call has no effect and is not
// remembered.
void Advisor::requestFutures()
{
    if (m_provider)
        m_provider->requestFutures();
}

const strategy::FutureTable* Advisor::futures() const
{
    return m_provider ? m_provider->futures() : nullptr;
}

// Compares just the fields that count for the kind. Two keeps with the same hold are equal
// whatever their row says; the same row scored with and without the doubler is two choices.
bool differentChoices(const strategy::Choice& a, const strategy::Choice& b)
{
    if (a.kind != b.kind)
        return true;
    if (a.kind == strategy::Choice::Kind::Keep)
        return a.hold != b.hold;
    return a.row != b.row || a.doubled != b.doubled;
}

// A source set from outside wins over the engine. An empty function is returned while the table or
// the moments are missing, and callers test for that.
strategy::ChanceSource Advisor::chanceSource() const
{
    if (m_chanceSource)
        return m_chanceSource;
    const strategy::Strategy* table = strategy();
    const strategy::FutureTable* moments = futures();
    if (!table || !moments)
        return {};
    // Built at the first need and kept for later hints. The function returned below holds a bare
    // pointer to it, so it must not be used after this object is gone.
    if (!m_win)
        m_win = std::make_unique<strategy::WinEngine>(*table, *moments);
    strategy::WinEngine* engine = m_win.get();
    return [engine](const strategy::SeatsPosition& p) { return engine->chances(p); };
}

// Works in two stages: the table's advice for points, without which there is no hint, then the
// best choice to win, whose failure leaves the first stage standing.
std::optional<Hint> Advisor::hint() const
{
    const strategy::Strategy* table = strategy();
    const int seat = m_gs.currentPlayer;
    if (!table || seat < 1 || seat > m_gs.playerCount || m_gs.noGameRunning || isGameOver(m_gs))
        return std::nullopt;
    Hint hint;
    hint.seat = seat;
    hint.position = strategy::positionOf(m_gs, seat);
    hint.doublerArmed = m_gs.doublerPending;
    try {
        const std::vector<strategy::Choice> choices = table->advise(hint.position);
        if (choices.empty())
            return std::nullopt;
        hint.best = choices[0];
        if (choices.size() > 1)
            hint.nextBest = choices[1];
    } catch (const std::invalid_argument&) {
        return std::nullopt; // a card the rules cannot reach, e.g. edited by hand
    } catch (const std::exception& e) {
        reportFailure(engineFailure(e));
        return std::nullopt;
    }
    const strategy::ChanceSource chances =
        m_gs.playerCount > 1 ? chanceSource() : strategy::ChanceSource();
    if (chances) {
        // The other seats count as they stand at the start of a turn. The current seat's entry is
        // then replaced by its card in mid-turn, with its dice and rolls left. Seats count from 1
        // on the board but from 0 here, so seat 3 becomes current 2.
        strategy::SeatsPosition at;
        for (int s = 1; s <= m_gs.playerCount && s <= kSeats; ++s)
            at.seats.push_back(strategy::turnStartOf(m_gs, s));
        at.current = seat - 1;
        at.seats[std::size_t(seat - 1)] = hint.position.card;
        at.dice = hint.position.dice;
        at.rollsLeft = hint.position.rollsLeft;
        try {
            const std::vector<strategy::WinChoice> ranked = chances(at);
            if (!ranked.empty())
                hint.toWin = ranked.front();
        } catch (const std::invalid_argument&) {
            // Another seat's card the rules cannot reach: the hint for points alone.
        } catch (const std::exception& e) {
            reportFailure(engineFailure(e)); // the hint for points alone too
        }
    }
    return hint;
}

// The list holds one play, or two when the best choice to win is a different one. It stays in
// force until the next recorded decision or a new game.
void Advisor::hintShown(const Hint& hint)
{
    m_hinted = true;
    m_hintPlays = {hint.best};
    if (hint.toWin && differentChoices(hint.best, hint.toWin->choice))
        m_hintPlays.push_back(hint.toWin->choice);
}

// Can be called at any time and repeatedly: a changed gamesStarted is what marks a new game, and
// without one only the totals are refreshed.
void Advisor::sync()
{
    if (m_gs.gamesStarted != m_currentGame) {
        // A game that was left unfinished ends with the next one.
        if (!m_currentClosed && !m_current.empty())
            closeGame(false);
        std::vector<std::string> names;
        for (int seat = 1; seat <= m_gs.playerCount && seat <= kSeats; ++seat)
            names.push_back(m_gs.playerNames[seat]);
        m_current.start(names);
        m_currentGame = m_gs.gamesStarted;
        m_currentClosed = false;
        m_hinted = false;
    }
    if (m_currentClosed || m_currentGame == 0)
        return;
    // Done before the game-over test, so that the log closeGame() copies carries the final totals.
    for (int seat = 1; seat <= m_current.seats(); ++seat)
        m_current.setTotal(seat, m_gs.scores[seat][RowGrand]);
    if (isGameOver(m_gs))
        closeGame(true);
}

// Moves the generation on, so that a result already queued for the game before is ignored when it
// arrives. The stop request only asks the worker to end and doesn't wait for it.
void Advisor::closeGame(bool finished)
{
    m_last = m_current;
    m_lastFinished = finished;
    m_currentClosed = true;
    // The chances of the game before are worked out no more.
    ++m_lastGeneration;
    m_lastChances.reset();
    m_lastChancesWanted = false;
    m_lastChancesRunning = false;
    m_chanceWorker.request_stop();
}

// Must run before the state changes, since position and seats are read from it here. The hint is
// used up: it marks this one decision and not the next.
void Advisor::record(int seat, const strategy::Choice& choice)
{
    strategy::Decision decision;
    decision.position = strategy::positionOf(m_gs, seat);
    decision.taken = choice;
    decision.hinted = m_hinted;
    if (m_hinted)
        decision.hintPlays = m_hintPlays;
    for (int s = 1; s <= m_gs.playerCount && s <= kSeats; ++s)
        decision.seats.push_back(strategy::turnStartOf(m_gs, s));
    m_hinted = false;
    m_current.record(seat, decision);
}

void Advisor::beforeRoll()
{
    sync();
    if (m_currentClosed)
        return;
    if (const auto choice = strategy::rollChoice(m_gs))
        record(m_gs.currentPlayer, *choice);
}

void Advisor::beforeScore(int seat, int boardRow)
{
    sync();
    if (m_currentClosed)
        return;
    // A click that makes no choice leaves here, before the counts below are touched, so the undo
    // point of the last real score survives.
    const auto choice = strategy::clickChoice(m_gs, seat, boardRow);
    if (!choice)
        return;
    // Counts are taken before the new decision is added. With 7 and 6 decisions, a person's score
    // makes 8 and a computer's turn of three makes 9; the undo then cuts back to 7 and 6. A
    // computer's own score leaves the counts alone.
    if (!m_gs.seatPlaysItself[std::size_t(seat)]) {
        m_beforePersonScore.clear();
        for (int s = 1; s <= m_current.seats(); ++s)
            m_beforePersonScore.push_back(m_current.decisions(s).size());
    }
    record(seat, *choice);
}

void Advisor::afterUndo(int seat)
{
    if (!m_currentClosed) {
        if (m_beforePersonScore.size() == std::size_t(m_current.seats())) {
            for (int s = 1; s <= m_current.seats(); ++s) {
                while (m_current.decisions(s).size() > m_beforePersonScore[std::size_t(s - 1)])
                    m_current.takeBack(s);
            }
        } else {
            // With no counts that fit, as after an earlier undo, just the latest decision of the
            // given seat goes.
            m_current.takeBack(seat);
        }
    }
    m_beforePersonScore.clear();
    sync();
}

// A log the table cannot value gives no review and no message; any other exception is reported as
// an engine failure as well.
std::optional<strategy::GameReview> Advisor::reviewLastGame() const
{
    const strategy::Strategy* table = strategy();
    if (!table || m_last.empty())
        return std::nullopt;
    try {
        return strategy::reviewGame(*table, m_last);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    } catch (const std::exception& e) {
        reportFailure(engineFailure(e));
        return std::nullopt;
    }
}

// The pointer is good until the next game ends, when closeGame() drops the result.
const std::vector<strategy::ChanceReview>* Advisor::lastGameChances() const
{
    return m_lastChances.get();
}

void Advisor::requestLastGameChances()
{
    if (m_lastChances || m_lastChancesWanted || m_lastChancesRunning || m_last.seats() < 2 ||
        !strategy())
        return;
    // Set before the futures are asked for, because the futuresReady handler starts the work only
    // if it finds this flag.
    m_lastChancesWanted = true;
    if (m_chanceSource || futures())
        startLastGameChances();
    else
        requestFutures();
}

void Advisor::startLastGameChances()
{
    const strategy::Strategy* table = strategy();
    const strategy::FutureTable* moments = futures();
    if (!table || (!m_chanceSource && !moments))
        return;
    m_lastChancesWanted = false;
    m_lastChancesRunning = true;
    // Assigning to a jthread stops and joins the one before, so there is one worker at a time. The
    // log and the source are copied, but table and moments are bare pointers that must last until
    // the thread ends. On destruction the member joins before the provider, a child object, is
    // deleted.
    m_chanceWorker = std::jthread([this, table, moments, source = m_chanceSource, log = m_last,
                                   generation = m_lastGeneration](std::stop_token stop) {
        std::optional<std::vector<strategy::ChanceReview>> got;
        try {
            if (source) {
                got.emplace();
                for (int seat = 1; seat <= log.seats(); ++seat)
                    got->push_back(
                        strategy::reviewChances(*table, source, log.decisions(seat), seat));
            } else {
                got = strategy::reviewGameChances(*table, *moments, log, stop);
            }
        } catch (const std::exception& e) {
            // A game that cannot be reviewed says so in the review; any other failure (memory
            // among them) is told once besides.
            const bool unreviewable = dynamic_cast<const std::invalid_argument*>(&e) != nullptr;
            const QString reason = unreviewable ? QString() : engineFailure(e);
            QMetaObject::invokeMethod(
                this,
                [this, generation, reason] {
                    // Comes before the generation test: an engine failure is worth telling even
                    // when its game is no longer the last one.
                    if (!reason.isEmpty())
                        reportFailure(reason);
                    if (generation != m_lastGeneration)
                        return;
                    m_lastChancesRunning = false;
                    emit lastGameChancesFailed();
                },
                Qt::QueuedConnection);
            return;
        }
        // A stopped run posts nothing; if closeGame() stopped it, the running flag is already
        // cleared.
        if (!got || stop.stop_requested())
            return;
        auto shared = std::make_shared<const std::vector<strategy::ChanceReview>>(std::move(*got));
        QMetaObject::invokeMethod(
            this,
            [this, shared, generation] {
                // Work begun under generation 4 is dropped here if another game has ended
                // meanwhile and made it 5.
                if (generation != m_lastGeneration)
                    return;
                m_lastChances = shared;
                m_lastChancesRunning = false;
                emit lastGameChancesReady();
            },
            Qt::QueuedConnection);
    });
}

} // namespace yomba
