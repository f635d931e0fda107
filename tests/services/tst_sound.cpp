/*
 * Checks the sound functions in two ways. Tests in this process write small WAV files by relative
 * name, call playSound or soundFilePath, and watch soundWorkerStarted to see whether the audio
 * layer came up. Timing tests start this same program again as a child with its own PulseAudio
 * environment, and read elapsed time and shutdown result from the text it prints. The tests share
 * one process and one working directory, so their order matters: the first ones expect a worker
 * that has not started, and later ones stop it before they look.
 */
#include "sound.h"
#include "tempcwd.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace yomba;

namespace {

constexpr int kRate = 8000; // 16-bit mono: 16000 bytes a second

// A PCM WAV file of ms milliseconds of a quiet tone.
QByteArray makeWav(int ms)
{
    // The level flips every 10 samples, so one period is 20 samples and the tone is a 400 Hz
    // square wave. makeWav(100) gives 800 samples, which is 1600 bytes of data.
    QByteArray samples;
    const int count = kRate * ms / 1000;
    for (int i = 0; i < count; ++i) {
        char s[2];
        qToLittleEndian<qint16>(qint16((i / 10) % 2 ? 800 : -800), s);
        samples.append(s, 2);
    }
    auto u32 = [](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    auto u16 = [](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        return QByteArray(b, 2);
    };
    // Format tag 1 (PCM), one channel, sample rate, bytes per second, bytes per sample frame, bits
    // per sample: 16 bytes in all. The byte rate must stay at kRate * 2 for the claimed length to
    // match the samples.
    QByteArray fmt = u16(1) + u16(1) + u32(kRate) + u32(kRate * 2) + u16(2) + u16(16);
    // The header is exactly 44 bytes: chunk id "fmt " at offset 12, its size at 16, byte rate at
    // 28, data size at 40. unplayableFilesReturnAtOnce_data patches these offsets, so a change of
    // layout here must be carried over there.
    return "RIFF" + u32(quint32(36 + samples.size())) + "WAVE" + "fmt " + u32(16) + fmt + "data" +
           u32(quint32(samples.size())) + samples;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // An existing file is truncated, so tests can reuse a name. A failed check marks the running
    // test as failed but returns only from this function; the caller goes on.
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size(), qPrintable(path));
}

// Runs in a child process, so that the sound server it talks to is the one its environment
// names: plays file in mode 2 and prints how long that took, then, when asked, how many
// outputs Qt sees (that query waits for the server, so not against one that hangs), then
// whether the worker shut down.
int playInChild(const QString& file, bool countOutputs)
{
    QElapsedTimer clock;
    clock.start();
    playSound(file, SoundMode::Sync);
    std::printf("elapsed %lld\n", static_cast<long long>(clock.elapsed()));
    if (countOutputs)
        std::printf("outputs %lld\n", static_cast<long long>(QMediaDevices::audioOutputs().size()));
    // Standard output is a pipe here and would be buffered. Flushing before shutdownSound lets the
    // parent have the timing even if the shutdown never returns.
    std::fflush(stdout);
    const bool ended = shutdownSound();
    std::printf("shutdown %d\n", ended ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

// What the child reported. A number stays -1 when its line was not printed, which tells "not
// reported" apart from a real 0, such as a shutdown that gave false.
struct ChildResult {
    qint64 elapsedMs = -1;
    qint64 outputs = -1;
    int shutdown = -1;
    bool cleanExit = false;
    QByteArray output;
};

// Runs playInChild and collects what it printed. Against a hung server the child is killed
// once it has reported its shutdown, as Qt's clean-up at exit waits for the server.
ChildResult runChild(const QString& wav, bool serverAnswers, const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    // Messages on standard error are mixed into the output, so a failing check that prints it
    // shows them too. The numbers are therefore searched for by keyword, not by line position.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--play-child"), wav,
                 serverAnswers ? QStringLiteral("count") : QStringLiteral("nocount")});
    ChildResult r;
    QElapsedTimer clock;
    clock.start();
    // Ends at the shutdown report, the child's exit, or two minutes, whichever is first. Each
    // round waits at most 100 ms, so an exit is noticed soon.
    while (!r.output.contains("shutdown ") && clock.elapsed() < 120000 &&
           child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(100);
        r.output += child.readAll();
    }
    // Only a child whose server answers is given time to leave by itself, as its exit code is
    // checked by the caller.
    if (serverAnswers)
        child.waitForFinished(30000);
    // Has to be read before the kill below, which would turn a child that is still running into a
    // crashed one.
    r.cleanExit = child.state() == QProcess::NotRunning &&
                  child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    child.kill();
    child.waitForFinished();
    // Collects what arrived between the last read and the end of the process.
    r.output += child.readAll();
    const QString text = QString::fromLocal8Bit(r.output);
    // For output "elapsed 1502" the key "elapsed" gives 1502; without a match the result is -1.
    auto number = [&text](const char* key) {
        const auto m =
            QRegularExpression(QLatin1String(key) + QStringLiteral(" (\\d+)")).match(text);
        return m.hasMatch() ? m.captured(1).toLongLong() : -1;
    };
    r.elapsedMs = number("elapsed");
    r.outputs = number("outputs");
    r.shutdown = int(number("shutdown"));
    return r;
}

// A PulseAudio server of its own with a null sink, for the children to play on; why says
// what kept it from coming up.
struct NullSink {
    NullSink()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (daemon.isEmpty()) {
            why = QStringLiteral("pulseaudio is not installed: no sound device to play on");
            return;
        }
        QVERIFY(runtime.isValid());
        const QString socket = runtime.filePath(QStringLiteral("native"));
        // Home and runtime directories point into the temporary directory, which keeps this server
        // and the children apart from the user's own sound setup.
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), runtime.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime.path());
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::MergedChannels);
        // Started without the default configuration, so only the two modules named here are
        // loaded. It stays in the foreground, so that QProcess can stop it, and does not exit when
        // idle between children. Clients need no cookie because the socket accepts anonymous ones.
        server.start(
            daemon, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                     QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                     QStringLiteral("--disable-shm=yes"), QStringLiteral("--load=module-null-sink"),
                     QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                         socket});
        if (!server.waitForStarted(10000)) {
            why = QStringLiteral("pulseaudio does not start: no sound device to play on");
            return;
        }
        QElapsedTimer waited;
        waited.start();
        // The socket file is the sign that the server can be reached. qWait runs the event loop,
        // so QProcess also notices a server that has quit early, and the wait ends before its 10
        // seconds.
        while (!QFile::exists(socket) && server.state() == QProcess::Running &&
               waited.elapsed() < 10000)
            QTest::qWait(50);
        if (!QFile::exists(socket)) {
            why = QStringLiteral("pulseaudio with a null sink did not come up: ") +
                  QString::fromLocal8Bit(server.readAll()).left(500);
            return;
        }
        // Added after the start because only clients need it: the server was given a copy of the
        // environment without it.
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
    }
    ~NullSink()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        // Asks first and kills after 10 seconds. The server has ended before the members are
        // destroyed, so its directory is not removed while it still runs.
        server.terminate();
        if (!server.waitForFinished(10000)) {
            server.kill();
            server.waitForFinished();
        }
    }

    QTemporaryDir runtime;
    QProcess server;
    QProcessEnvironment env; // for a child that plays on the sink
    // Empty when the sink is ready to use; otherwise the tests use it as the reason for skipping.
    QString why;
};

} // namespace

class TestSound : public QObject {
    Q_OBJECT

    std::unique_ptr<TempCwd> m_cwd;

private slots:
    // Qt Test runs this first, so the check sees the process before any playSound call.
    void initTestCase()
    {
        m_cwd = std::make_unique<TempCwd>();
        QVERIFY2(!soundWorkerStarted(), "nothing of the audio layer may start before a sound");
    }

    void cleanupTestCase()
    {
        shutdownSound();
        m_cwd.reset();
    }

    // Runs before each test and each data row. The recorder and the switch may hold references to
    // local variables of the previous test, so both must be gone before the next playSound.
    void init()
    {
        setSoundRecorder({});
        setSoundSwitch({});
    }

    void recorderSeesEveryCallInOrder()
    {
        QList<QPair<QString, int>> calls;
        setSoundRecorder([&](const QString& name, SoundMode mode) {
            calls.append({name, int(mode)});
        });
        bool on = true;
        setSoundSwitch([&] { return on; });

        playSound(QStringLiteral("Rolldice.wav"), SoundMode::Async);
        playSound(QStringLiteral("BigCheer"), SoundMode::Sync);
        // A mode outside the known ones still reaches the recorder, with its number unchanged.
        playSound(QStringLiteral("Odd"), SoundMode(7));
        // With the switch off, calls are not recorded at all: the two that follow are absent from
        // the expected list, and recording resumes with TYFPY.
        on = false;
        playSound(QStringLiteral("Yes"), SoundMode::Sync);
        playSound(QStringLiteral("Rolldice.wav"), SoundMode::Async);
        on = true;
        playSound(QStringLiteral("TYFPY"), SoundMode::Sync);

        const QList<QPair<QString, int>> expected = {{QStringLiteral("Rolldice.wav"), 1},
                                                     {QStringLiteral("BigCheer"), 2},
                                                     {QStringLiteral("Odd"), 7},
                                                     {QStringLiteral("TYFPY"), 2}};
        QCOMPARE(calls, expected);
        // Holds only while no earlier test has started the worker, since Qt Test runs the slots in
        // the order they are declared.
        QVERIFY(!soundWorkerStarted());
    }

    void fileResolution_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name as given") << QStringList{QStringLiteral("Ooh.wav")} << "Ooh.wav"
                                       << "Ooh.wav";
        QTest::newRow(".wav added") << QStringList{QStringLiteral("Yes.wav")} << "Yes"
                                    << "Yes.wav";
        QTest::newRow("bare file wins")
            << QStringList{QStringLiteral("Yes"), QStringLiteral("Yes.wav")} << "Yes"
            << "Yes";
        // A name that already ends in .wav, in either case, is not given a second one, so an
        // existing Ooh.wav.wav is not found under "Ooh.wav". No match gives an empty string.
        QTest::newRow("no second .wav") << QStringList{QStringLiteral("Ooh.wav.wav")} << "Ooh.wav"
                                        << "";
        QTest::newRow("no second .WAV") << QStringList{QStringLiteral("OOH.WAV.wav")} << "OOH.WAV"
                                        << "";
        QTest::newRow("missing") << QStringList{QStringLiteral("Other.wav")} << "Dummy"
                                 << "";
        // An empty name must not become ".wav" and pick up a file called just that.
        QTest::newRow("empty name") << QStringList{QStringLiteral(".wav")} << ""
                                    << "";
        QTest::newRow("directory is no sound") << QStringList{QStringLiteral("NiceG/")} << "NiceG"
                                               << "";
    }

    void fileResolution()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        for (const QString& f : files) {
            // A trailing slash in the data row asks for a directory instead of a file; it is
            // chopped off for mkdir.
            if (f.endsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkdir(f.chopped(1)));
            else
                writeFile(f, makeWav(10));
        }
        const QString found = soundFilePath(name);
        // Back to the shared directory before the comparison, because QCOMPARE returns on failure
        // and the current directory would then be one that is about to be deleted.
        QVERIFY(QDir::setCurrent(m_cwd->path()));
        QCOMPARE(found, expected);
    }

    // Nothing here can be played: every call returns without waiting for the length the
    // header claims, and without starting the audio layer.
    void unplayableFilesReturnAtOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray wav = makeWav(100);
        // Just the 44-byte header, with the data size set to 60 * 8000 * 2 = 960000 bytes and no
        // sample after it.
        QByteArray sixtySeconds = wav.left(44);
        qToLittleEndian<quint32>(60 * kRate * 2, sixtySeconds.data() + 40);
        QByteArray zeroRate = makeWav(100);
        // Byte rate 0: a length computed as data size divided by byte rate would divide by zero.
        qToLittleEndian<quint32>(0, zeroRate.data() + 28);
        QByteArray noFormat = wav;
        noFormat.replace(12, 4, "junk");
        // The format chunk's size becomes 4294967295, so adding it to an offset in 32 bits would
        // wrap round instead of pointing past the end.
        QByteArray hugeChunk = wav.left(16) + QByteArray("\xff\xff\xff\xff", 4) + wav.mid(20);

        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("text") << QByteArray("not a sound\r\n");
        // The length is given explicitly, as the zero bytes would otherwise end the string early.
        QTest::newRow("RIFF of another kind") << QByteArray("RIFF\x04\0\0\0AVI ", 12);
        // The format chunk announces 16 bytes from offset 20, but only 10 of them are there.
        QTest::newRow("cut in the format") << wav.left(30);
        QTest::newRow("claims 60 s, holds no sample") << sixtySeconds;
        QTest::newRow("zero byte rate") << zeroRate;
        QTest::newRow("no format chunk") << noFormat;
        QTest::newRow("format chunk runs past the end") << hugeChunk;
    }

    void unplayableFilesReturnAtOnce()
    {
        QFETCH(QByteArray, bytes);
        writeFile(QStringLiteral("Broken.wav"), bytes);
        // Compared with the state afterwards instead of with false, so the check also holds when
        // the worker is already running.
        const bool started = soundWorkerStarted();
        QElapsedTimer clock;
        clock.start();
        playSound(QStringLiteral("Broken"), SoundMode::Sync);
        playSound(QStringLiteral("Broken.wav"), SoundMode::Async);
        playSound(QStringLiteral("Missing"), SoundMode::Sync);
        QVERIFY2(clock.elapsed() < 10000, "a sound that cannot play must not be waited for");
        QCOMPARE(soundWorkerStarted(), started);
    }

    void otherModesPlayNothing()
    {
        // The file itself can be played, so only the mode can be the reason for silence.
        writeFile(QStringLiteral("Short.wav"), makeWav(50));
        const bool started = soundWorkerStarted();
        playSound(QStringLiteral("Short"), SoundMode(0));
        playSound(QStringLiteral("Short"), SoundMode(3));
        playSound(QStringLiteral("Short"), SoundMode(-1));
        QCOMPARE(soundWorkerStarted(), started);
    }

    // With whatever device this machine has (usually none), synchronous and asynchronous
    // sounds return, one cutting the other, and the worker stops and starts again.
    void validSoundsReturn()
    {
        writeFile(QStringLiteral("Clap.wav"), makeWav(300));
        writeFile(QStringLiteral("Yes.wav"), makeWav(200));
        playSound(QStringLiteral("Clap.wav"), SoundMode::Async);
        playSound(QStringLiteral("Yes"), SoundMode::Sync);
        QVERIFY(soundWorkerStarted());
        // Asynchronous sounds in quick succession, each 300 ms long, followed by a synchronous one
        // that must still return.
        for (int i = 0; i < 5; ++i)
            playSound(QStringLiteral("Clap.wav"), SoundMode::Async);
        playSound(QStringLiteral("Yes"), SoundMode::Sync);
        shutdownSound();
        QVERIFY(!soundWorkerStarted());
        // A second shutdown, with no worker left, must do no harm, and the next sound must bring
        // the worker up again.
        shutdownSound();
        playSound(QStringLiteral("Yes"), SoundMode::Sync);
        QVERIFY(soundWorkerStarted());
    }

    void switchedOffPlaysNothing()
    {
        // validSoundsReturn leaves the worker running; without this stop the last check would fail
        // whatever the switch did.
        shutdownSound();
        writeFile(QStringLiteral("Yes.wav"), makeWav(200));
        setSoundSwitch([] { return false; });
        playSound(QStringLiteral("Yes"), SoundMode::Sync);
        playSound(QStringLiteral("Missing"), SoundMode::Sync);
        QVERIFY(!soundWorkerStarted());
    }

    void mode2WaitsOnANullSink()
    {
        NullSink sink;
        if (!sink.why.isEmpty())
            QSKIP(qPrintable(sink.why));
        const int lengthMs = 1500;
        const QString wav = sink.runtime.filePath(QStringLiteral("Ooh.wav"));
        writeFile(wav, makeWav(lengthMs));
        const ChildResult r = runChild(wav, true, sink.env);
        // Checked first: without an output in the child, the elapsed time would say nothing about
        // waiting for the sound.
        QVERIFY2(r.outputs > 0, r.output.constData());
        // Half the length, 750 ms of 1500, leaves room for timing differences, while a call that
        // does not wait returns far sooner.
        QVERIFY2(r.elapsedMs >= lengthMs / 2, r.output.constData());
        QVERIFY2(r.shutdown == 1, r.output.constData());
        QVERIFY2(r.cleanExit, r.output.constData());
    }

    // A synchronous sound of a minute holds the game for 5 seconds, not for its length.
    void mode2WaitsAtMostFiveSeconds()
    {
        NullSink sink;
        if (!sink.why.isEmpty())
            QSKIP(qPrintable(sink.why));
        const QString wav = sink.runtime.filePath(QStringLiteral("TYFPY.wav"));
        writeFile(wav, makeWav(60000));
        const ChildResult r = runChild(wav, true, sink.env);
        QVERIFY2(r.outputs > 0, r.output.constData());
        // The lower bound shows that the call did wait, with a second of slack. The upper one is
        // half the sound's 60 seconds, so waiting for the whole length fails even on a slow
        // machine.
        QVERIFY2(r.elapsedMs >= 4000 && r.elapsedMs < 30000, r.output.constData());
        QVERIFY2(r.shutdown == 1, r.output.constData());
    }

    // A server that takes the connection and never answers holds the audio thread, not the
    // caller: mode 2 gives up after about the sound's length.
    void mode2ReturnsWhenTheServerHangs()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QString socket = runtime.filePath(QStringLiteral("native"));
        const QByteArray socketPath = QFile::encodeName(socket);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly less, so that the zeroed address keeps a terminating null after the copied
        // path.
        QVERIFY(size_t(socketPath.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(listener >= 0);
        // Closes the socket on every way out, including a QVERIFY that returns early.
        auto closeListener = qScopeGuard([&] { ::close(listener); });
        // Connections complete in the backlog and are never accepted nor answered.
        QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        QVERIFY(::listen(listener, 16) == 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), runtime.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
        const QString wav = runtime.filePath(QStringLiteral("Yes.wav"));
        writeFile(wav, makeWav(500));
        // Passes false so the child does not ask for the outputs, a query that would block on this
        // server, and is killed after its shutdown report.
        const ChildResult r = runChild(wav, false, env);
        // A value of -1 would mean that playSound never came back in the child, so the lower bound
        // matters as much as the upper one.
        QVERIFY2(r.elapsedMs >= 0 && r.elapsedMs < 20000, r.output.constData());
        // Either result is accepted, 0 or 1, because the audio thread may still be stuck in its
        // connection; what counts is that the line was printed.
        QVERIFY2(r.shutdown >= 0, r.output.constData()); // shutting down did not hang either
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The child branch comes before Qt Test sees the arguments, as it would reject this option.
    // The four are program, option, file and "count" or "nocount", in the order runChild passes
    // them.
    if (argc == 4 && qstrcmp(argv[1], "--play-child") == 0)
        return playInChild(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "count") == 0);
    TestSound test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sound.moc"
