/*
 * Plays sound files through QSoundEffect and offers this as a table of plain function pointers.
 * Effects travel as QObject pointers, so start, isPlaying and stop cast them back unchecked and
 * must be given only what create returned.
 */
#include "soundoutput.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

bool hasDevice()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

QObject* create(QObject* owner, std::function<void(QObject*)> onEnd)
{
    auto* effect = new QSoundEffect(owner);
    QObject::connect(effect, &QSoundEffect::playingChanged, owner, [effect, onEnd] {
        // The signal also comes when playing begins; the test lets only the change to silence
        // count as an end.
        if (!effect->isPlaying())
            onEnd(effect);
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, owner, [effect, onEnd] {
        if (effect->status() == QSoundEffect::Error)
            onEnd(effect);
    });
    return effect;
}

void start(QObject* effect, const QString& path)
{
    auto* e = static_cast<QSoundEffect*>(effect);
    e->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    e->play();
}

bool isPlaying(QObject* effect)
{
    return static_cast<QSoundEffect*>(effect)->isPlaying();
}

void stop(QObject* effect)
{
    static_cast<QSoundEffect*>(effect)->stop();
}

} // namespace

extern "C" Q_DECL_EXPORT const yomba::SoundOutputApi* yombaSoundOutput()
{
    // Static, so the returned pointer stays valid after the call.
    static const yomba::SoundOutputApi api{hasDevice, create, start, isPlaying, stop};
    return &api;
}
