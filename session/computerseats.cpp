#include "computerseats.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

#include "choicetext.h"
#include "gamesession.h"
#include "rules.h"
#include "strategyprovider.h"
#include "turn.h"

namespace yomba {

using strategy::ComputerLevel;
using strategy::ComputerStep;

std::string computerSeatName(ComputerLevel level)
{
    // "PC/" and the level's first three letters.
    return std::string("PC/") + std::string(strategy::levelName(level)).substr(0, 3);
}

std::optional<ComputerLevel> computerLevelOfSeat(const std::string& seatName)
{
    for (ComputerLevel level : strategy::kComputerLevels) {
        if (seatName == computerSeatName(level))
            return level;
    }
    return std::nullopt;
}

QString computerEntry(ComputerLevel level)
{
    // The levels' names, for the catalogues.
    [[maybe_unused]] static const char* const names[] = {
        QT_TRANSLATE_NOOP("ComputerSeats", "Beginner"),
        QT_TRANSLATE_NOOP("ComputerSeats", "Casual"), QT_TRANSLATE_NOOP("ComputerSeats", "Expert")};
    return QCoreApplication::translate("ComputerSeats", "Computer (%1)")
        .arg(QCoreApplication::translate("ComputerSeats", strategy::levelName(level)));
}

QString planText(const GameState& gs, const std::vector<ComputerStep>& steps)
{
    std::array<bool, kDice + 1> thrown{};
    bool doublerToggled = false;
    for (const ComputerStep& s : steps) {
        switch (s.kind) {
        case ComputerStep::Kind::MarkDie:
            if (s.die >= 1 && s.die <= kDice)
                thrown[std::size_t(s.die)] = true;
            break;
        case ComputerStep::Kind::ToggleDoubler:
            doublerToggled = !doublerToggled;
            break;
        case ComputerStep::Kind::Roll: {
            QStringList kept;
            int rolled = 0;
            for (int die = 1; die <= kDice; ++die) {
                if (thrown[std::size_t(die)])
                    ++rolled;
                else
                    kept << QString::number(gs.dice[die]);
            }
            if (kept.isEmpty())
                return QCoreApplication::translate("ComputerSeats", "Rolls all five dice again.");
            return (rolled == 1 ? QCoreApplication::translate("ComputerSeats",
                                                              "Keeps %1, rolls 1 die again.")
                                : QCoreApplication::translate("ComputerSeats",
                                                              "Keeps %1, rolls %n dice again.",
                                                              nullptr, rolled))
                .arg(kept.join(QLatin1Char(' ')));
        }
        case ComputerStep::Kind::Score: {
            const bool doubled = gs.doublerPending != doublerToggled;
            const int seat = gs.currentPlayer;
            const RowScore score = scoreFor(s.row, diceOf(gs), yombaRowOf(gs, seat), doubled);
            QString text =
                QCoreApplication::translate("ComputerSeats", "Scores %1").arg(rowName(s.row));
            if (doubled)
                text += QCoreApplication::translate("ComputerSeats", ", doubled");
            text += QCoreApplication::translate("ComputerSeats", ": %1").arg(score.points);
            if (score.yombaBonus > 0)
                text += QCoreApplication::translate("ComputerSeats", ", and a Yomba bonus of %1")
                            .arg(score.yombaBonus);
            return text + QLatin1Char('.');
        }
        }
    }
    return QString();
}

ComputerSeats::ComputerSeats(const GameState& gs, Hands hands, QObject* parent)
    : QObject(parent), m_gs(gs),
      m_hands(std::move(hands)), m_players{strategy::ComputerPlayer(ComputerLevel::Beginner),
                                           strategy::ComputerPlayer(ComputerLevel::Casual),
                                           strategy::ComputerPlayer(ComputerLevel::Expert)}
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ComputerSeats::step);
    // One thread, kept for the run: the chance-to-win engine it holds learns as it plays.
    m_planner.setMaxThreadCount(1);
    m_planner.setExpiryTimeout(-1);
}

ComputerSeats::ComputerSeats(GameSession& session, std::function<bool()> modalOpen, QObject* parent)
    : ComputerSeats(session.state(),
                    {[&session](int die) { session.markDie(die); }, [&session] { session.roll(); },
                     [&session] { session.toggleDoubler(); },
                     [&session](int seat, int row) { session.score(seat, row); },
                     std::move(modalOpen)},
                    parent)
{
    session.addSeatKind(*this);
}

ComputerSeats::~ComputerSeats()
{
    m_planner.waitForDone();
}

std::optional<ComputerLevel> ComputerSeats::levelAt(int seat) const
{
    if (seat < 1 || seat > m_gs.playerCount || seat > kSeats)
        return std::nullopt;
    return computerLevelOfSeat(m_gs.playerNames[seat]);
}

bool ComputerSeats::anyComputer() const
{
    for (int seat = 1; seat <= m_gs.playerCount && seat <= kSeats; ++seat) {
        if (levelAt(seat))
            return true;
    }
    return false;
}

bool ComputerSeats::wantsTable() const
{
    for (int seat = 1; seat <= m_gs.playerCount && seat <= kSeats; ++seat) {
        const auto level = levelAt(seat);
        if (level && *level != ComputerLevel::Beginner && !m_players[int(*level)].table())
            return true;
    }
    return false;
}

void ComputerSeats::setTable(const strategy::Strategy* table)
{
    for (strategy::ComputerPlayer& p : m_players)
        p.setTable(table);
}

void ComputerSeats::setFutures(const strategy::FutureTable* futures)
{
    for (strategy::ComputerPlayer& p : m_players)
        p.setFutures(futures);
}

std::optional<double> ComputerSeats::expectedScore(int seat) const
{
    const auto level = levelAt(seat);
    if (!level)
        return std::nullopt;
    return m_players[int(*level)].expectedScore();
}

std::optional<std::string> ComputerSeats::averageText(int seat) const
{
    const std::optional<double> expected = expectedScore(seat);
    if (!expected)
        return std::nullopt;
    return QString::number(std::lround(*expected)).rightJustified(4).toStdString();
}

bool ComputerSeats::playsByRuleOfThumb(int seat) const
{
    const auto level = levelAt(seat);
    return level && m_players[int(*level)].playsByRuleOfThumb();
}

bool ComputerSeats::playsNow() const
{
    // At Game Over the last seat is still current.
    return !m_gs.noGameRunning && !isGameOver(m_gs) && levelAt(m_gs.currentPlayer).has_value();
}

void ComputerSeats::setSpeed(ComputerSpeed speed)
{
    m_speed = speed;
    if (m_timer.isActive())
        m_timer.start(pauseOf(m_speed));
}

ComputerSeats::Plan ComputerSeats::planNow() const
{
    return {m_gs.gamesStarted, m_gs.currentPlayer, m_gs.rollsUsed};
}

void ComputerSeats::sync()
{
    if (m_acting)
        return; // the step that is running syncs when it is done
    const int seat = playsNow() ? int(m_gs.currentPlayer) : 0;
    if (seat != m_announced) {
        m_announced = seat;
        emit playing(seat);
    }
    if (!seat) {
        stop();
        return;
    }
    if (!m_steps.empty() && !(m_plan == planNow()))
        m_steps.clear(); // the game went elsewhere (a new game, an undo): plan anew
    if (!m_timer.isActive())
        m_timer.start(pauseOf(m_speed));
}

void ComputerSeats::stop()
{
    m_timer.stop();
    m_steps.clear();
    // A plan being worked out is for a game that has moved on.
    ++m_planSerial;
    m_planning = false;
}

namespace {

// On the planner's thread: failure gets the reason when the engine failed (out of memory),
// to be said on the window's thread.
std::vector<ComputerStep> workOutSteps(const strategy::ComputerPlayer& player, const GameState& gs,
                                       std::mt19937_64& rng, QString& failure)
{
    try {
        return player.nextSteps(gs, rng);
    } catch (const std::exception& e) {
        // A card the table cannot value (never in a game played on this board), or the
        // engine failed: the rule of thumb takes any card.
        if (!dynamic_cast<const std::invalid_argument*>(&e))
            failure = engineFailure(e);
        strategy::ComputerPlayer plain(ComputerLevel::Beginner);
        return plain.nextSteps(gs, rng);
    }
}

} // namespace

void ComputerSeats::startPlan()
{
    // Worked out on the planner's thread, from copies: a plan to win can take longer than the
    // window may stand still. The window goes on answering meanwhile.
    m_planning = true;
    const std::uint64_t serial = m_planSerial;
    auto job = [this, serial, gs = m_gs, player = m_players[int(*levelAt(m_gs.currentPlayer))],
                rng = m_rng]() mutable {
        QString failure;
        std::vector<ComputerStep> steps = workOutSteps(player, gs, rng, failure);
        QMetaObject::invokeMethod(
            this,
            [this, serial, rng, failure, steps = std::move(steps),
             plan = Plan{gs.gamesStarted, gs.currentPlayer, gs.rollsUsed}] {
                if (!failure.isEmpty())
                    emit engineFailed(failure);
                planReady(serial, plan, steps, rng);
            },
            Qt::QueuedConnection);
    };
    m_planner.start(std::move(job));
}

void ComputerSeats::planReady(std::uint64_t serial, const Plan& plan,
                              const std::vector<ComputerStep>& steps, const std::mt19937_64& rng)
{
    if (serial != m_planSerial)
        return; // stopped since: the game went elsewhere
    m_planning = false;
    if (!playsNow() || !(plan == planNow())) {
        sync();
        return;
    }
    m_rng = rng;
    m_steps.assign(steps.begin(), steps.end());
    m_plan = plan;
    // The plan is told first; its steps follow, one a pause.
    tell(planText(m_gs, steps));
    m_timer.start(pauseOf(m_speed));
}

void ComputerSeats::step()
{
    if (m_acting || (m_hands.modalOpen && m_hands.modalOpen())) {
        m_timer.start(pauseOf(m_speed)); // a question or a message is open: wait for it
        return;
    }
    if (!playsNow()) {
        sync();
        return;
    }
    if (m_steps.empty() || !(m_plan == planNow())) {
        if (!m_planning)
            startPlan();
        return; // the plan's end steps on
    }
    const ComputerStep next = m_steps.front();
    m_steps.pop_front();
    m_acting = true;
    switch (next.kind) {
    case ComputerStep::Kind::MarkDie:
        m_hands.markDie(next.die);
        break;
    case ComputerStep::Kind::Roll:
        m_hands.roll();
        break;
    case ComputerStep::Kind::ToggleDoubler:
        m_hands.toggleDoubler();
        break;
    case ComputerStep::Kind::Score:
        m_hands.score(m_gs.currentPlayer, next.row);
        break;
    }
    m_acting = false;
    m_plan = planNow(); // the rest of the plan goes on from here
    if (next.kind == ComputerStep::Kind::Roll || next.kind == ComputerStep::Kind::Score)
        m_steps.clear();
    if (next.kind == ComputerStep::Kind::Score) {
        m_logEnded = true; // the turn is over; its log stays until the next one begins
        m_handedTo = m_gs.currentPlayer;
    }
    sync();
}

ComputerSeats::Told ComputerSeats::toldNow() const
{
    if (!playsNow())
        return {};
    const int seat = m_gs.currentPlayer;
    const bool thisGame = !m_log.isEmpty() && m_logged.game == m_gs.gamesStarted;
    if (thisGame && !m_logEnded && m_logged.seat == seat)
        return {seat, m_log};
    if (thisGame && m_logEnded && m_handedTo == seat && m_gs.rollsUsed <= 1)
        return {m_logged.seat, m_log};
    return {seat, {}};
}

void ComputerSeats::takenBack()
{
    stop();
    m_log.clear();
    m_logEnded = false;
    m_handedTo = 0;
}

void ComputerSeats::tell(const QString& line)
{
    // A turn's log begins with its first plan; a plan made again at the same point (after a
    // pause for a question) takes the place of the one told there.
    const bool sameTurn = !m_logEnded && !m_log.isEmpty() && m_logged.game == m_plan.game &&
                          m_logged.seat == m_plan.seat;
    if (!sameTurn)
        m_log.clear();
    else if (m_logged == m_plan)
        m_log.removeLast();
    m_logEnded = false;
    m_handedTo = 0;
    m_log << line;
    m_logged = m_plan;
    emit told(m_plan.seat);
}

} // namespace yomba
