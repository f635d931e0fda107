// The player selection filled from a large roster: the six lists merged from the roster
// names, as Pick for Play does before it shows the dialog.
#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "offscreenmain.h"
#include "playerselection.h"

using namespace yomba;

namespace {

// Distinct names of up to 10 letters in mixed case, some differing only in case.
QStringList rosterOf(int count)
{
    std::mt19937 random(5);
    QStringList names;
    QSet<QString> seen;
    while (names.size() < count) {
        QString name;
        const int length = 3 + int(random() % 8);
        for (int i = 0; i < length; ++i)
            name += QLatin1Char(char((random() % 2 ? 'a' : 'A') + random() % 26));
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

// Into six empty lists: the first Pick for Play of a run.
void firstPick(benchmark::State& state)
{
    const QStringList roster = rosterOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<TForm2>();
        state.ResumeTiming();
        dialog->mergeRoster(roster);
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

// Into lists that hold the roster already, one name short: a later Pick for Play after a
// name was added.
void laterPick(benchmark::State& state)
{
    const QStringList roster = rosterOf(int(state.range(0)));
    TForm2 dialog;
    dialog.mergeRoster(roster.mid(1));
    for (auto _ : state) {
        dialog.mergeRoster(roster);
        state.PauseTiming();
        for (QComboBox* combo : dialog.findChildren<QComboBox*>())
            combo->removeItem(combo->findText(roster.first()));
        state.ResumeTiming();
    }
}

// The dialog's first showing with the lists full.
void firstShowing(benchmark::State& state)
{
    const QStringList roster = rosterOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<TForm2>();
        dialog->mergeRoster(roster);
        state.ResumeTiming();
        dialog->show();
        QApplication::processEvents();
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(firstPick)->Arg(2'000)->Arg(10'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
BENCHMARK(laterPick)->Arg(2'000)->Arg(10'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
BENCHMARK(firstShowing)->Arg(30'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
