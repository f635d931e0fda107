// Any bytes as a history file through the rewrite of an append, read by the game's own line
// reader with a small buffer (chosen by the first byte), so that lines longer than the buffer
// and CR LF split between two reads occur: the result must be what splitting the whole file
// at once gives, each line converted only when it is a month-first record.
#include "check.h"
#include "history.h"
#include "linereader.h"
#include "lines.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

using namespace yomba;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype buffer = LineReader::kMinBuffer + data[0];
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    QBuffer in(&bytes);
    FUZZ_CHECK(in.open(QIODevice::ReadOnly));
    QByteArray out;
    const HistoryCopy copy = copyHistoryLines(
        in,
        [&](QByteArrayView chunk) {
            // A chunk is about the buffer's size: a piece and a line end beyond it at most.
            FUZZ_CHECK(!chunk.isEmpty() && chunk.size() < 2 * buffer + 24);
            out += chunk;
            return true;
        },
        buffer);
    FUZZ_CHECK(copy.ok && copy.readError.isEmpty());
    QByteArray expected;
    for (const QByteArray& line : splitLines(bytes))
        expected += readHistoryLine(line) + "\r\n";
    FUZZ_CHECK(out == expected);

    // The first piece of every line holds all of it, or at least buffer - 1 bytes of it.
    QBuffer again(&bytes);
    FUZZ_CHECK(again.open(QIODevice::ReadOnly));
    LineReader reader(again, buffer);
    LineReader::Piece piece;
    qsizetype lineLength = 0;
    qsizetype firstLength = 0;
    while (reader.next(&piece)) {
        if (piece.first) {
            lineLength = 0;
            firstLength = piece.bytes.size();
        }
        lineLength += piece.bytes.size();
        if (piece.last)
            FUZZ_CHECK(firstLength == lineLength || firstLength >= buffer - 1);
    }
    FUZZ_CHECK(!reader.failed());
    return 0;
}
