#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

#include <functional>

namespace yomba {

// The part of the sound service that needs Qt Multimedia. It is a plugin of its own
// (yomba_soundout), loaded when the first sound plays, so that start-up does not load the
// audio libraries.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Whether any audio output device exists.
    virtual bool hasDevice() const = 0;
    // A sound effect, a child of owner; onEnd(effect) runs whenever it stops playing or fails.
    // Its connections have owner as their context, so effect->disconnect(owner) cuts them.
    virtual QObject* create(QObject* owner, std::function<void(QObject* effect)> onEnd) const = 0;
    // Sets the effect's file and starts it.
    virtual void start(QObject* effect, const QString& path) const = 0;
    virtual bool isPlaying(QObject* effect) const = 0;
    virtual void stop(QObject* effect) const = 0;
};

} // namespace yomba

#define YombaSoundOutput_iid "io.github.yomba.SoundOutput/1"
Q_DECLARE_INTERFACE(yomba::SoundOutput, YombaSoundOutput_iid)
