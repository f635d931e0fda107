#include "roster.h"

#include "savefile.h"

#include <QFile>

namespace yomba {

namespace {

constexpr qsizetype kNameBytes = 10;

} // namespace

QStringList parseRoster(const QByteArray& bytes)
{
    // A CR ends a line (an LF right after it is part of the line end); a lone LF ends one
    // too, so a roster edited on Linux reads the same. The last line needs no line end.
    QStringList names;
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        const char c = data[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        names.append(QString::fromLatin1(data + start, qMin(i - start, kNameBytes)));
        ++i;
        if (c == '\r' && i < size && data[i] == '\n')
            ++i;
        start = i;
    }
    if (start < size)
        names.append(QString::fromLatin1(data + start, qMin(size - start, kNameBytes)));
    return names;
}

QByteArray formatRoster(const QStringList& names)
{
    QByteArray bytes;
    bytes.reserve(names.size() * (kNameBytes + 2));
    for (const QString& name : names) {
        bytes += name.left(kNameBytes).toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

RosterRead readRoster(const QString& path)
{
    RosterRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error =
            QStringLiteral("Could not read the player file %1: %2").arg(path, file.errorString());
        return result;
    }
    result.names = parseRoster(bytes);
    return result;
}

QString writeRoster(const QStringList& names, const QString& path)
{
    const QString error = replaceFile(path, formatRoster(names));
    if (!error.isEmpty())
        return QStringLiteral("Could not write the player file %1: %2").arg(path, error);
    return QString();
}

} // namespace yomba
