#include "sound.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "modules.h"
#include "soundoutput.h"
#include "wavheader.h"

namespace yomba {

namespace {

// Slack on top of a sound's length before a synchronous call gives up waiting: covers
// loading the file and reaching the sound server.
constexpr int kWaitMarginMs = 1000;
// The longest a synchronous sound holds the game; a longer one plays on by itself.
constexpr qint64 kMaxSyncWaitMs = 5000;
// Time the server gets to drain its buffer once a sound's length has passed.
constexpr int kDrainMs = 150;
// How long shutdown waits for a worker that a sound server holds.
constexpr unsigned long kShutdownWaitMs = 2000;

} // namespace

QString soundFilePath(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (QFileInfo(name).isFile())
        return name;
    if (!name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
        const QString withExtension = name + QLatin1String(".wav");
        if (QFileInfo(withExtension).isFile())
            return withExtension;
    }
    return {};
}

namespace {

// The audio output is a plugin, loaded on the first sound that really plays: Qt Multimedia and
// the audio libraries it pulls in cost start-up about 3 MB and 23 shared libraries otherwise.
// It is looked for beside the program, in the library folder of an installation, or where the
// build put it. Null when none loads.
const SoundOutput* soundOutput()
{
    static const SoundOutput* output = qobject_cast<SoundOutput*>(
        loadModule(QStringLiteral("yomba_soundout"), QStringLiteral(YOMBA_SOUNDOUT_PATH)));
    return output;
}

// Owns the audio objects on the sound thread, so a sound server that blocks holds that
// thread and never the user interface. Every play request ends with exactly one ended(id).
// A sound ends when the effect stops playing or, as the effect does not always report its
// end, once its length has passed.
class SoundWorker : public QObject {
    Q_OBJECT
public:
    explicit SoundWorker(const SoundOutput& out) : m_out(out) {}

    void play(quint64 id, const QString& path, qint64 lengthMs)
    {
        finish();
        // Without an output device a sound effect reports "playing" forever.
        if (!m_out.hasDevice()) {
            emit ended(id);
            return;
        }
        m_id = id;
        m_effect = m_out.create(this, [this](QObject* effect) {
            if (effect == m_effect)
                finish();
        });
        QObject* effect = m_effect;
        m_out.start(effect, path);
        if (effect == m_effect && !m_out.isPlaying(effect)) {
            finish();
            return;
        }
        if (!m_lengthTimer) {
            m_lengthTimer = new QTimer(this);
            m_lengthTimer->setSingleShot(true);
            m_lengthTimer->setTimerType(Qt::PreciseTimer);
            connect(m_lengthTimer, &QTimer::timeout, this, &SoundWorker::finish);
        }
        m_lengthTimer->start(int(std::min<qint64>(lengthMs + kDrainMs, INT_MAX)));
    }

    // Stops the sound playing, if any.
    void finish()
    {
        QObject* effect = std::exchange(m_effect, nullptr);
        if (!effect)
            return;
        if (m_lengthTimer)
            m_lengthTimer->stop();
        effect->disconnect(this);
        m_out.stop(effect);
        effect->deleteLater();
        emit ended(m_id);
    }

signals:
    void ended(quint64 id);

private:
    const SoundOutput& m_out;
    QObject* m_effect = nullptr; // the sound playing, if any
    QTimer* m_lengthTimer = nullptr;
    quint64 m_id = 0;
};

struct SoundService {
    std::function<bool()> isOn;
    SoundRecorder recorder;
    QThread* thread = nullptr; // made on the first sound that really plays
    SoundWorker* worker = nullptr;
    quint64 lastId = 0;
};

SoundService& service()
{
    static SoundService s;
    return s;
}

SoundWorker* worker(const SoundOutput& out)
{
    SoundService& s = service();
    if (!s.worker) {
        s.thread = new QThread;
        s.thread->setObjectName(QStringLiteral("yomba-sound"));
        s.worker = new SoundWorker(out);
        s.worker->moveToThread(s.thread);
        QObject::connect(s.thread, &QThread::finished, s.worker, &QObject::deleteLater);
        s.thread->start();
    }
    return s.worker;
}

void stopPlaying()
{
    if (SoundWorker* w = service().worker)
        QMetaObject::invokeMethod(w, &SoundWorker::finish, Qt::QueuedConnection);
}

} // namespace

void playSound(Sound sound)
{
    const SoundEntry entry = soundEntry(sound);
    playSound(QString::fromLatin1(entry.name), entry.mode);
}

void playSound(const QString& name, SoundMode mode)
{
    SoundService& s = service();
    if (s.isOn && !s.isOn())
        return;
    if (s.recorder) {
        s.recorder(name, mode);
        return;
    }
    if (mode != SoundMode::Async && mode != SoundMode::Sync)
        return;

    const QString path = soundFilePath(name);
    std::optional<qint64> length;
    if (QFile file(path); !path.isEmpty() && file.open(QIODevice::ReadOnly))
        length = wavLengthMs(file);
    const SoundOutput* out = length ? soundOutput() : nullptr;
    if (!out) {
        stopPlaying();
        QApplication::beep();
        return;
    }

    SoundWorker* w = worker(*out);
    const quint64 id = ++s.lastId;
    auto start = [w, id, path, ms = *length] { w->play(id, path, ms); };
    if (mode == SoundMode::Async) {
        QMetaObject::invokeMethod(w, start, Qt::QueuedConnection);
        return;
    }

    // Wait for the end, or for the sound's length plus the margin when the server holds it,
    // and never for more than kMaxSyncWaitMs.
    QEventLoop loop;
    QObject::connect(w, &SoundWorker::ended, &loop, [&loop, id](quint64 endedId) {
        if (endedId == id)
            loop.quit();
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(int(std::min<qint64>(*length + kWaitMarginMs, kMaxSyncWaitMs)));
    QMetaObject::invokeMethod(w, start, Qt::QueuedConnection);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void setSoundSwitch(std::function<bool()> isOn)
{
    service().isOn = std::move(isOn);
}

void setSoundRecorder(SoundRecorder recorder)
{
    service().recorder = std::move(recorder);
}

bool soundWorkerStarted()
{
    return service().thread != nullptr;
}

bool shutdownSound()
{
    SoundService& s = service();
    if (!s.thread)
        return true;
    stopPlaying();
    s.thread->quit();
    const bool ended = s.thread->wait(kShutdownWaitMs);
    // A thread still running cannot be destroyed; it goes with the process.
    if (ended)
        delete s.thread;
    s.thread = nullptr;
    s.worker = nullptr;
    return ended;
}

} // namespace yomba

#include "sound.moc"
