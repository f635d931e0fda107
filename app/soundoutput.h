#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace yomba {

// The part of the sound service that needs Qt Multimedia. It lives in a module of its own
// (yomba_soundout), loaded when the first sound plays, so that start-up does not load the
// audio libraries.
struct SoundOutputApi {
    // Whether any audio output device exists.
    bool (*hasDevice)();
    // A sound effect, a child of owner; onEnd(effect) runs whenever it stops playing or fails.
    // Its connections have owner as their context, so effect->disconnect(owner) cuts them.
    QObject* (*create)(QObject* owner, std::function<void(QObject* effect)> onEnd);
    // Sets the effect's file and starts it.
    void (*start)(QObject* effect, const QString& path);
    bool (*isPlaying)(QObject* effect);
    void (*stop)(QObject* effect);
};

// The module's one entry point.
using SoundOutputEntry = const SoundOutputApi* (*)();
inline constexpr char kSoundOutputEntry[] = "yombaSoundOutput";

} // namespace yomba
