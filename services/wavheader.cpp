/*
 * Steps through the chunks of a RIFF file, remembers the byte rate and block size from the format
 * chunk, and divides the length of the first data chunk by that rate, so the format must come
 * before the samples.
 */
#include "wavheader.h"

#include <algorithm>

namespace yomba {

std::optional<qint64> wavLengthMs(QIODevice& file)
{
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;

    auto le = [](const QByteArray& b, int at, int width) {
        quint32 v = 0;
        for (int i = width - 1; i >= 0; --i)
            v = (v << 8) | quint8(b[at + i]);
        return v;
    };
    quint32 byteRate = 0;
    quint32 blockAlign = 0;
    const qint64 fileSize = file.size();
    qint64 at = 12;
    while (fileSize - at >= 8) {
        if (!file.seek(at))
            return std::nullopt;
        const QByteArray head = file.read(8);
        if (head.size() != 8)
            return std::nullopt;
        const QByteArray id = head.left(4);
        const qint64 size = le(head, 4, 4);
        at += 8;
        if (id == "fmt ") {
            const QByteArray fmt = file.read(16);
            if (size < 16 || fmt.size() != 16)
                return std::nullopt;
            const quint32 tag = le(fmt, 0, 2);
            const quint32 channels = le(fmt, 2, 2);
            const quint32 bits = le(fmt, 14, 2);
            byteRate = le(fmt, 8, 4);
            blockAlign = le(fmt, 12, 2);
            // Accepts PCM, floating point and extensible formats. The zero checks also protect the
            // division below and let a byteRate of 0 mean that no format has been seen.
            if ((tag != 1 && tag != 3 && tag != 0xfffe) || channels == 0 || byteRate == 0 ||
                blockAlign == 0 || bits == 0)
                return std::nullopt;
        } else if (id == "data") {
            if (byteRate == 0) // no format before the samples
                return std::nullopt;
            const qint64 bytes = std::min(size, fileSize - at);
            if (bytes < qint64(blockAlign))
                return std::nullopt;
            // 88200 bytes at 176400 bytes per second give 500 ms; fractions are dropped.
            return bytes * 1000 / byteRate;
        }
        // Chunks are padded to an even length that their size field leaves out: a size of 5
        // advances by 6.
        at += size + (size & 1);
    }
    return std::nullopt;
}

} // namespace yomba
