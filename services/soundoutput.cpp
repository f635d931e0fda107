/*
 * Plays sound files through QSoundEffect behind an interface that hands effects around as plain
 * QObject pointers, which are cast back unchecked, so only a pointer obtained from create may be
 * passed to start, isPlaying or stop.
 */
#include "soundoutput.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace yomba {

// Sound effects of Qt Multimedia, which speak to the sound server without GStreamer.
class SoundEffectOutput : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YombaSoundOutput_iid)
    Q_INTERFACES(yomba::SoundOutput)

public:
    bool hasDevice() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

    QObject* create(QObject* owner, std::function<void(QObject*)> onEnd) const override
    {
        auto* effect = new QSoundEffect(owner);
        // The signal also fires when playing begins, hence the test. A source that fails to load
        // need not start playing at all, so the status is watched as well.
        QObject::connect(effect, &QSoundEffect::playingChanged, owner, [effect, onEnd] {
            if (!effect->isPlaying())
                onEnd(effect);
        });
        QObject::connect(effect, &QSoundEffect::statusChanged, owner, [effect, onEnd] {
            if (effect->status() == QSoundEffect::Error)
                onEnd(effect);
        });
        return effect;
    }

    void start(QObject* effect, const QString& path) const override
    {
        auto* e = static_cast<QSoundEffect*>(effect);
        // A file URL needs an absolute path, so a relative one is resolved against the current
        // directory.
        e->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        e->play();
    }

    bool isPlaying(QObject* effect) const override
    {
        return static_cast<QSoundEffect*>(effect)->isPlaying();
    }

    void stop(QObject* effect) const override { static_cast<QSoundEffect*>(effect)->stop(); }
};

} // namespace yomba

#include "soundoutput.moc"
