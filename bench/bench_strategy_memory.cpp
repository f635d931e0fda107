// The peak memory of the game's way to its strategy table when no table is kept yet: the
// provider computes the table of the game's rules on its worker and writes it to a cache of its
// own. Prints the process's peak resident size (VmHWM) before and after; not a test.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include "strategy/yombarules.h"
#include "strategycache.h"
#include "strategyprovider.h"

namespace {

// The peak resident size in kB from /proc/self/status, -1 where there is none.
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("strategy.table"));
    const long before = peakKilobytes();

    yomba::StrategyProvider provider(yomba::strategy::yombaRules(), {cache, QString()});
    QEventLoop loop;
    QObject::connect(&provider, &yomba::StrategyProvider::ready, &loop, &QEventLoop::quit);
    QObject::connect(&provider, &yomba::StrategyProvider::failed, &loop, &QEventLoop::quit);
    // A computation that has not ended in ten minutes fails the run.
    bool late = false;
    QTimer::singleShot(600000, &loop, [&] {
        late = true;
        loop.quit();
    });
    provider.request();
    loop.exec();
    if (late || !provider.isReady()) {
        std::fprintf(stderr, "bench_strategy_memory: no table after ten minutes\n");
        return 1;
    }
    const yomba::ObtainedStrategy& got = *provider.result();
    if (!got.writeProblem.isEmpty() || !QFile::exists(cache)) {
        std::fprintf(stderr, "bench_strategy_memory: the table was not kept: %s\n",
                     qPrintable(got.writeProblem));
        return 1;
    }
    std::printf("peak resident size: %.1f MB at start, %.1f MB after computing and writing the "
                "table (%.1f MB of values)\n",
                before / 1024.0, peakKilobytes() / 1024.0,
                static_cast<double>(got.strategy->stats().tableBytes) / 1e6);
    return 0;
}
