#pragma once

#include <QIODevice>

#include <optional>

namespace yomba {

// Playing length in ms of the WAV file open in `file`, read from its header; nothing when it
// is not a RIFF WAVE file or holds no sample. A data chunk that claims more than the file
// holds counts only the bytes present.
std::optional<qint64> wavLengthMs(QIODevice& file);

} // namespace yomba
