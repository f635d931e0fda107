// Opening the stat board's charts of a long history: the file streamed, the series thinned, the
// window made and drawn once.
#include "benchscratch.h"
#include "history.h"
#include "historycharts.h"
#include "historychartswindow.h"
#include "offscreenmain.h"
#include "statboard.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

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
    yomba::TForm4 board;
    board.setPlayer(player, yomba::StatBoardMode::DuringGame);
    board.show();
    QApplication::processEvents();
    auto* button = board.findChild<QPushButton*>(QStringLiteral("btnCharts"));
    button->click();
    board.chartsWindow()->close();
    for (auto _ : state) {
        button->click();
        yomba::HistoryChartsWindow* charts = board.chartsWindow();
        QApplication::processEvents();
        benchmark::DoNotOptimize(charts->grab().width());
        state.PauseTiming();
        charts->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCharts)->Arg(1000000)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
