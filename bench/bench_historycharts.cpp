// Opening the stat board's charts of a long history: the file streamed, the series thinned, the
// window made and drawn once, with the longest stretch the window's thread did not turn
// (stall_ms). The second argument 1 reads the history on the window's thread, as the charts
// did before long histories went to a worker.
#include "benchscratch.h"
#include "benchwait.h"
#include "history.h"
#include "historycharts.h"
#include "historychartswindow.h"
#include "historyreader.h"
#include "offscreenmain.h"
#include "statboard.h"
#include "windowstall.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// PLAYER<n>.DAT of n games, made once in a temporary current directory; totals spread over a
// few hundred points, a few lines that cannot be read among them.
QString historyOf(std::int64_t games)
{
    enterScratchFolder();
    const QString player = QStringLiteral("P%1").arg(games);
    const QString fileName = yomba::historyFileName(player);
    if (!QFile::exists(fileName)) {
        QByteArray bytes;
        bytes.reserve(games * 23);
        QDateTime when(QDate(2020, 1, 1), QTime(12, 0));
        for (std::int64_t i = 0; i < games; ++i) {
            bytes += yomba::formatGameRecord(when.addSecs(i * 600), int(150 + (i * 7919) % 500));
            bytes += "\r\n";
            if (i % 100000 == 5)
                bytes += "unreadable\r\n";
        }
        QFile f(fileName);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
            std::exit(1);
        }
    }
    return player;
}

// The data alone: the history streamed through the reader into the charts' series.
void BM_ChartData(benchmark::State& state)
{
    const QString player = historyOf(state.range(0));
    for (auto _ : state) {
        const yomba::HistoryChartData d =
            yomba::readHistoryCharts(player, yomba::HistoryChartsWindow::kSeriesColumns);
        benchmark::DoNotOptimize(d.totals.size());
    }
}
BENCHMARK(BM_ChartData)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The Charts button of the stat board to the window drawn: reading, the charts made and the
// first painting of the whole window (the chart module is loaded before the first iteration).
void BM_OpenCharts(benchmark::State& state)
{
    const QString player = historyOf(state.range(0));
    const qint64 usual = yomba::HistoryReader::inlineLimit();
    if (state.range(1) != 0)
        yomba::HistoryReader::setInlineLimit(std::numeric_limits<qint64>::max());
    yomba::TForm4 board;
    board.setPlayer(player, yomba::StatBoardMode::DuringGame);
    board.show();
    auto* button = board.findChild<QPushButton*>(QStringLiteral("btnCharts"));
    auto shown = [&] { return board.chartsWindow() && board.chartsWindow()->isVisible(); };
    // The board's own figures first, then the charts once to load their module.
    spinUntil([&] { return button->isEnabled(); }, 60000);
    button->click();
    if (!spinUntil(shown, 60000)) {
        failWait(state, "the charts did not open within 60 s");
        return;
    }
    board.chartsWindow()->close();
    double stall = 0;
    for (auto _ : state) {
        WindowStall stallOf;
        button->click();
        if (!spinUntil(shown, 60000)) {
            failWait(state, "the charts did not open within 60 s");
            break;
        }
        yomba::HistoryChartsWindow* charts = board.chartsWindow();
        QApplication::processEvents();
        benchmark::DoNotOptimize(charts->grab().width());
        stall = std::max(stall, stallOf.longestMs());
        state.PauseTiming();
        charts->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["stall_ms"] = stall;
    yomba::HistoryReader::setInlineLimit(usual);
}
BENCHMARK(BM_OpenCharts)
    ->Args({5000000, 0})
    ->Args({5000000, 1})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
