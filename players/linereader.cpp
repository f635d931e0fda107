/*
 * Splits a device's bytes into lines through one fixed buffer, where m_pos to m_end marks the
 * bytes not yet handed out. next searches them for an LF and calls fill when it needs more; a line
 * that fills the whole buffer goes out in pieces, with m_inLine and m_heldCr carrying its state to
 * the next call. Ask failed() once next returns false, since bytes held before a read error still
 * come out first.
 */
#include "linereader.h"

#include <cstring>

namespace yomba {

LineReader::LineReader(QIODevice& in, qsizetype bufferBytes)
    : m_in(in), m_buffer(qMax(bufferBytes, kMinBuffer), Qt::Uninitialized)
{
}

// Moves what is left to the front and reads behind it.
void LineReader::fill()
{
    char* data = m_buffer.data();
    if (m_pos > 0) {
        std::memmove(data, data + m_pos, size_t(m_end - m_pos));
        m_end -= m_pos;
        m_pos = 0;
    }
    // There must be room here, as a read of 0 bytes counts as the end of the input.
    const qint64 got = m_in.read(data + m_end, m_buffer.size() - m_end);
    if (got > 0) {
        m_end += got;
        return;
    }
    m_atEnd = true;
    if (got < 0) {
        m_failed = true;
        m_error = m_in.errorString();
    }
}

bool LineReader::next(Piece* piece)
{
    for (;;) {
        if (m_pos == m_end && !m_atEnd) {
            fill();
            continue;
        }
        if (m_heldCr) {
            m_heldCr = false;
            if (m_pos < m_end && m_buffer.at(m_pos) == '\n') {
                ++m_pos;
                m_inLine = false;
                *piece = {QByteArrayView(), false, true};
                return true;
            }
            // Not a line end after all: the CR is a character of the line.
            const bool ends = m_pos == m_end;
            m_inLine = !ends;
            *piece = {QByteArrayView("\r", 1), false, ends};
            return true;
        }
        // The input ended right after a full-buffer piece, so an empty last piece closes that
        // line.
        if (m_pos == m_end) {
            if (!m_inLine)
                return false;
            m_inLine = false;
            *piece = {QByteArrayView(), false, true};
            return true;
        }

        const char* data = m_buffer.constData();
        const auto* lf =
            static_cast<const char*>(std::memchr(data + m_pos, '\n', size_t(m_end - m_pos)));
        if (lf || m_atEnd) {
            const qsizetype end = lf ? lf - data : m_end;
            qsizetype length = end - m_pos;
            if (lf && length > 0 && data[end - 1] == '\r')
                --length;
            *piece = {QByteArrayView(data + m_pos, length), !m_inLine, true};
            m_inLine = false;
            m_pos = lf ? end + 1 : m_end;
            return true;
        }
        if (m_pos > 0 || m_end < m_buffer.size()) {
            fill();
            continue;
        }
        // A full buffer without a line end: hand it over as a piece of a longer line.
        qsizetype length = m_end;
        // Whether this CR belongs to a line end depends on a byte not read yet: a 32-byte buffer
        // ending in CR gives 31 bytes now.
        if (data[length - 1] == '\r') {
            --length;
            m_heldCr = true;
        }
        *piece = {QByteArrayView(data, length), !m_inLine, false};
        m_inLine = true;
        m_pos = m_end;
        return true;
    }
}

} // namespace yomba
