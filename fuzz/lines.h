#pragma once

#include <QByteArray>
#include <QList>

// The lines of a history file split from the whole file at once, the reference the targets
// hold the game's readers to: at LF, one trailing CR removed, nothing after a final line end.
inline QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool hasEnd = end >= 0;
        if (!hasEnd)
            end = bytes.size();
        qsizetype len = end - start;
        if (hasEnd && len > 0 && bytes.at(end - 1) == '\r')
            --len;
        lines.append(bytes.mid(start, len));
        start = end + 1;
    }
    return lines;
}
