#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace yomba {

// Reads the lines of a text file in bounded memory, whatever the file holds. A line ends at
// LF, and one CR right before the LF belongs to the line end; a CR anywhere else is a
// character; nothing follows a final line end. A line longer than the buffer comes in
// several pieces, the first holding at least its first bufferBytes - 1 bytes.
class LineReader {
public:
    static constexpr qsizetype kDefaultBuffer = 64 * 1024;
    static constexpr qsizetype kMinBuffer = 32;

    // bufferBytes below kMinBuffer count as kMinBuffer.
    explicit LineReader(QIODevice& in, qsizetype bufferBytes = kDefaultBuffer);

    struct Piece {
        QByteArrayView bytes; // valid until the next call
        bool first = false;   // a line starts with these bytes
        bool last = false;    // and ends after them
    };

    // The next piece; false at the end of the input or after a read error.
    bool next(Piece* piece);

    bool failed() const { return m_failed; }
    QString errorString() const { return m_error; }

private:
    void fill();

    QIODevice& m_in;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    bool m_atEnd = false;
    bool m_failed = false;
    bool m_inLine = false; // a line has begun and its last piece is still to come
    bool m_heldCr = false; // a CR ended the last piece: a line end if an LF follows
    QString m_error;
};

} // namespace yomba
