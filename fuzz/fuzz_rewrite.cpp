// Any bytes as a history file through the rewrite of an append, read by the game's own line
// reader with a small buffer (chosen by the first byte), so that lines longer than the buffer
// and CR LF split between two reads occur: the result must be what splitting the whole file
// at once gives, each line converted only when it is a month-first record.
#include "check.h"
#include "history.h"
#include "linereader.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

using namespace yomba;

namespace {

// At LF, one trailing CR removed, nothing after a final line end.
QByteArray expectedRewrite(const QByteArray& bytes)
{
    QByteArray out;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool hasEnd = end >= 0;
        if (!hasEnd)
            end = bytes.size();
        qsizetype len = end - start;
        if (hasEnd && len > 0 && bytes.at(end - 1) == '\r')
            --len;
        out += readHistoryLine(bytes.mid(start, len)) + "\r\n";
        start = end + 1;
    }
    return out;
}

} // namespace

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
    FUZZ_CHECK(out == expectedRewrite(bytes));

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
