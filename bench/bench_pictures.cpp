// How long a player's picture holds the window, for the largest pictures the game accepts:
// the longest stretch in which the event loop does not turn, from the board's ask for the
// picture until it is painted on the board. Decoding runs on a worker thread meanwhile.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "benchwait.h"
#include "boardwindow.h"
#include "fonts.h"
#include "gamestate.h"
#include "jpeg.h"
#include "jpegencode.h"
#include "playerpictures.h"
#include "regularfile.h"
#include "scorecell.h"

using namespace yomba;

namespace {

constexpr int kSide = 7071; // 50 megapixels, the most the decoder takes

// A showing that takes longer fails: the slowest picture is on the board after some 5 s.
constexpr qint64 kShowLimitMs = 60000;

// A 4:4:4 colour picture of noise, which compresses worst, or of a smooth photo-like field;
// progressive with exactly 100 scans when asked: the DC of all three components, then for
// each component three bands of coefficients, each in a first scan and ten refining ones.
QByteArray encode(int quality, bool progressive, bool noise)
{
    testing::JpegEncoding how;
    how.width = kSide;
    how.height = kSide;
    how.quality = quality;
    how.fullChroma = true;
    if (progressive) {
        how.script.push_back(testing::scan({0, 1, 2}, 0, 0, 0, 0));
        const int bands[] = {1, 6, 21, 64};
        for (int component = 0; component < 3; ++component) {
            for (int b = 0; b < 3; ++b) {
                how.script.push_back(testing::scan({component}, bands[b], bands[b + 1] - 1, 0, 10));
                for (int bit = 10; bit > 0; --bit)
                    how.script.push_back(
                        testing::scan({component}, bands[b], bands[b + 1] - 1, bit, bit - 1));
            }
        }
    }
    unsigned seed = 12345;
    return testing::encodeJpeg(how, [noise, &seed](int x, int y, int c) {
        if (!noise)
            return (x / 7 + y / 5 + c * 60) & 0xff;
        seed = seed * 1103515245u + 12345u;
        return int(seed >> 16) & 0xff;
    });
}

// Comment segments after the start marker, so the file comes to the size limit less a few
// bytes.
QByteArray padded(QByteArray bytes)
{
    QByteArray comments;
    qint64 room = kPictureMaxBytes - bytes.size();
    while (room > 4 + 16) {
        const int body = int(qMin<qint64>(65533, room - 4));
        comments += QByteArray("\xff\xfe", 2) + char((body + 2) >> 8) + char((body + 2) & 0xff) +
                    QByteArray(body, 'c');
        room -= body + 4;
    }
    return bytes.left(2) + comments + bytes.mid(2);
}

// The test pictures, made once (they take a while) and kept in the temporary folder.
QString pictureFile(const char* name, int quality, bool progressive, bool noise, bool pad)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("yomba-bench-pictures"));
    QDir().mkpath(dir);
    const QString path = QStringLiteral("%1/%2.jpg").arg(dir, QLatin1String(name));
    if (!QFile::exists(path)) {
        const QByteArray encoded = encode(quality, progressive, noise);
        const QByteArray bytes = pad ? padded(encoded) : encoded;
        if (bytes.size() > kPictureMaxBytes) {
            std::fprintf(stderr, "%s: %lld bytes, over the limit\n", name,
                         static_cast<long long>(bytes.size()));
            std::exit(1);
        }
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            std::exit(1);
    }
    return path;
}

// One showing on the board: the ask, the event loop until the picture is on screen, and its
// first paint. The time is the longest stretch without a turn of the event loop.
void showOnBoard(benchmark::State& state, const QString& file)
{
    const QString work = QDir::temp().filePath(QStringLiteral("yomba-bench-pictures/work"));
    QDir().mkpath(work);
    QDir::setCurrent(work);
    QFile::remove(QStringLiteral("Ann.jpg"));
    QFile::link(file, QStringLiteral("Ann.jpg"));

    GameState gs;
    TForm1 board(gs);
    board.show();
    QApplication::processEvents();
    const qint64 bytes = QFileInfo(file).size();
    double untilShownMs = 0;
    for (auto _ : state) {
        PlayerPictures::instance().forget();
        board.picture().forgetShown();
        board.setCurrentPlayerName("Ann");

        QElapsedTimer clock;
        QEventLoop loop;
        QTimer turn; // times out at every turn of the event loop
        qint64 last = 0;
        qint64 longest = 0;
        bool timedOut = false;
        QObject::connect(&turn, &QTimer::timeout, &loop, [&] {
            if (board.shownPicture() == QLatin1String("Ann"))
                board.imPlayer->repaint();
            const qint64 now = clock.nsecsElapsed();
            longest = qMax(longest, now - last);
            last = now;
            if (board.shownPicture() == QLatin1String("Ann")) {
                loop.quit();
            } else if (now > kShowLimitMs * 1000000) {
                timedOut = true;
                loop.quit();
            }
        });
        clock.start();
        // The board's call for a named player's picture, as at a seat's turn.
        board.showPlayerPicture("Ann");
        turn.start(0);
        loop.exec();
        if (timedOut) {
            failWait(state, QStringLiteral("%1: Ann's picture not on the board after %2 s")
                                .arg(QFileInfo(file).fileName())
                                .arg(kShowLimitMs / 1000)
                                .toStdString());
            break;
        }
        untilShownMs = clock.nsecsElapsed() / 1e6;
        state.SetIterationTime(double(longest) / 1e9);
    }
    state.counters["shown_after_ms"] = untilShownMs;
    state.counters["file_MB"] = double(bytes) / (1 << 20);
    state.counters["decoded_px"] =
        PlayerPictures::instance().picture(QStringLiteral("Ann")).image.width();
    QFile::remove(QStringLiteral("Ann.jpg"));
}

void progressive100Scans64MB(benchmark::State& state)
{
    showOnBoard(state, pictureFile("progressive-100-scans", 75, true, true, true));
}

void baseline64MB(benchmark::State& state)
{
    showOnBoard(state, pictureFile("baseline-noise", 75, false, true, true));
}

void photo7071(benchmark::State& state)
{
    showOnBoard(state, pictureFile("photo", 85, false, false, false));
}

} // namespace

BENCHMARK(progressive100Scans64MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(baseline64MB)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(photo7071)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return benchWaitFailed() ? 1 : 0;
}
