#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "sound.h"

namespace yomba::testing {

// A sound as the service was asked for it: its name and its mode (1 asynchronous, 2 synchronous).
using Heard = QPair<QString, int>;

// While it lives, every sound the game asks for is written down here instead of played.
class SoundLog {
public:
    SoundLog()
    {
        setSoundRecorder([this](const QString& name, SoundMode mode) {
            heard.append({name, int(mode)});
        });
    }
    ~SoundLog() { setSoundRecorder({}); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    QList<Heard> heard;
};

} // namespace yomba::testing
