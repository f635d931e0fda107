// Prints the best play's games in 25-point bins of the Grand total, as counts, for the table in
// players/historycharts.cpp: bestplaybins GAMES SEED (the table holds 1000000 games, seed 1;
// the same play as `yomba-strategy --simulate GAMES --seed SEED`).
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "strategy/strategy.h"
#include "strategy/yombarules.h"
#include "strategyprovider.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bestplaybins GAMES SEED\n");
        return 2;
    }
    const auto games = std::strtoull(argv[1], nullptr, 10);
    const auto seed = std::strtoull(argv[2], nullptr, 10);
    const yomba::strategy::Rules rules(yomba::strategy::yombaRules());
    const auto got = yomba::obtainStrategy(
        rules, yomba::strategyFilesFor(QString::fromStdString(rules.ruleSet().name)), {});
    if (!got.strategy)
        return 1;
    const auto r = got.strategy->simulate(games, seed);
    std::map<int, unsigned long long> bins;
    for (const auto& [score, n] : r.scores)
        bins[score / 25 * 25] += n;
    std::printf("games %llu, mean %.4f\n", static_cast<unsigned long long>(r.games), r.mean);
    for (const auto& [bin, n] : bins)
        std::printf("%d %llu\n", bin, n);
    return 0;
}
