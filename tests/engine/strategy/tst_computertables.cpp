#include <QTest>

#include <cmath>

#include "computerchecks.h"
#include "strategy/computer.h"
#include "strategy/yombarules.h"

Q_DECLARE_METATYPE(yomba::strategy::ComputerLevel)

using namespace yomba;
using namespace yomba::strategy;

namespace {

QByteArray joined(const std::vector<std::string>& lines)
{
    QByteArray out;
    for (const std::string& l : lines)
        out += QByteArray::fromStdString(l) + '\n';
    return out;
}

} // namespace

// The computer players on the game's whole table.
class TestComputerTables : public QObject {
    Q_OBJECT

    std::optional<Strategy> m_table;

    ComputerPlayer player(ComputerLevel level) const
    {
        ComputerPlayer p(level);
        p.setTable(&*m_table);
        return p;
    }

private slots:
    void initTestCase() { m_table = Strategy::build(Rules(yombaRules())); }

    // In every position of 1,000 games each level's choice is legal and its own (the checks of
    // the tiny games in tst_computer), every position is one the engine accepts, and every
    // score's expected total is what the card after it is worth.
    void everyChoiceIsLegalAndTheLevels_data()
    {
        QTest::addColumn<ComputerLevel>("level");
        for (ComputerLevel level : kComputerLevels)
            QTest::addRow("%s", levelName(level)) << level;
    }
    void everyChoiceIsLegalAndTheLevels()
    {
        QFETCH(ComputerLevel, level);
        const testing::LevelCheck check = testing::checkLevel(player(level), 1000, 23, 0);
        QVERIFY2(check.failures.empty(), joined(check.failures).constData());
        QVERIFY(check.positions >= 15 * 1000);
        if (level == ComputerLevel::Casual) {
            QVERIFY(check.offBest > check.positions / 20);
            QVERIFY(check.zeroRowTraps > check.positions / 100);
        }
    }

    // 10,000 games of each level: Beginner below Casual below Expert, Expert at the table's
    // value, and the means a seat shows for the others where their games put them.
    void meansOfTheLevels()
    {
        constexpr std::uint64_t games = 10000;
        std::vector<SimulationResult> r;
        for (ComputerLevel level : kComputerLevels) {
            r.push_back(simulate(player(level), games, 1));
            qInfo("%-8s mean %.2f, sd %.2f, standard error %.2f", levelName(level), r.back().mean,
                  r.back().sd, r.back().sd / std::sqrt(double(games)));
        }
        const SimulationResult& beginner = r[0];
        const SimulationResult& casual = r[1];
        const SimulationResult& expert = r[2];
        QVERIFY(beginner.mean < casual.mean);
        QVERIFY(casual.mean < expert.mean);
        const double se = expert.sd / std::sqrt(double(games));
        QVERIFY2(std::abs(expert.mean - m_table->newGameValue()) < 3 * se,
                 qPrintable(QString::number(expert.mean)));
        QCOMPARE(player(ComputerLevel::Expert).expectedScore(),
                 std::optional(m_table->newGameValue()));
        // The shown means come from 100,000 games of their own.
        auto near = [&](const SimulationResult& s, double shown) {
            return std::abs(s.mean - shown) < 3 * s.sd * std::sqrt(1.0 / games + 1.0 / 100000);
        };
        QVERIFY2(near(beginner, *player(ComputerLevel::Beginner).expectedScore()),
                 qPrintable(QString::number(beginner.mean)));
        QVERIFY2(near(casual, *player(ComputerLevel::Casual).expectedScore()),
                 qPrintable(QString::number(casual.mean)));
    }

    // Games of six seats, two of each level, through the turn's own routines: every position a
    // seat reads off the board is one the engine accepts and the card its scores make, and every
    // Grand total is its card's.
    void sixSeatsPlayTheRealGame()
    {
        std::vector<ComputerPlayer> players;
        for (int k = 0; k < kSeats; ++k)
            players.push_back(player(kComputerLevels[k % 3]));
        std::vector<const ComputerPlayer*> seats;
        for (const ComputerPlayer& p : players)
            seats.push_back(&p);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const testing::RealGame game = testing::playRealGame(seats, seed);
            QVERIFY2(game.failures.empty(), joined(game.failures).constData());
            QVERIFY(game.decisions >= kSeats * 15);
        }
    }
};

QTEST_GUILESS_MAIN(TestComputerTables)
#include "tst_computertables.moc"
