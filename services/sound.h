#pragma once

#include <QString>

#include <functional>

#include "sounds.h"

namespace yomba {

// Plays a WAV file of the current directory by name; ".wav" is added when the name alone
// finds no file. Mode 1 returns at once; mode 2 returns when the sound has ended (user input
// is held back meanwhile), bounded by the sound's length, so no device or server can freeze
// the game, and by 5 seconds, after which a longer sound plays on by itself. One sound at a
// time: a new one stops the one playing. A name that finds no file, or a file that is no
// playable WAV, plays the platform's alert instead and nothing waits. Nothing plays while the
// switch says off.
void playSound(const QString& name, SoundMode mode);
// One of the game's sounds, under its name and in its mode.
void playSound(Sound sound);

// The file playSound plays for name in the current directory: the name itself, else the name
// with ".wav" added when it does not end in ".wav"; an empty text when neither is a file.
QString soundFilePath(const QString& name);

// The Sounds menu switch; playSound asks it on every call. Default: on.
void setSoundSwitch(std::function<bool()> isOn);

// Test seam: while set, playSound hands (name, mode) to the recorder instead of playing.
using SoundRecorder = std::function<void(const QString& name, SoundMode mode)>;
void setSoundRecorder(SoundRecorder recorder);

// Stops any sound and ends the audio worker; called once before the application exits.
// Safe when no sound was ever played. False when a sound server still holds the worker after
// a short wait: the worker is then left running, and Qt Multimedia's own clean-up at exit
// waits until the sound library gives up on that server.
bool shutdownSound();

// Whether the audio worker has been started: only a sound that really plays starts it.
bool soundWorkerStarted();

} // namespace yomba
