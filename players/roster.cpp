#include "roster.h"

#include "filelock.h"
#include "regularfile.h"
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
    auto readError = [&path](const QString& reason) {
        return QStringLiteral("Could not read the player file %1: %2").arg(path, reason);
    };
    QFile file(path);
    const FileOpen opened = openRegularFile(file, kRosterMaxBytes);
    if (opened.status == FileOpen::Refused)
        result.refusal = readError(opened.reason);
    if (opened.status == FileOpen::Failed)
        result.openError = readError(opened.reason);
    if (opened.status != FileOpen::Opened)
        return result;
    QByteArray bytes;
    QString reason;
    if (!readWhole(file, kRosterMaxBytes, &bytes, &reason)) {
        // Grown over the limit since it was opened, or a read error.
        (file.error() == QFileDevice::NoError ? result.refusal : result.error) = readError(reason);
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

QString addToRoster(const QStringList& added, QStringList* roster, const QString& path)
{
    FileLock lock(path);
    if (!lock.acquire())
        return lock.failure(QStringLiteral("player file")) +
               QStringLiteral("; the names were not saved.");
    if (const QString refusal = linkRefusal(path); !refusal.isEmpty())
        return QStringLiteral("Could not write the player file %1: %2").arg(path, refusal);
    // Names on file that cannot be read must not be replaced by this copy's list.
    RosterRead now = readRoster(path);
    for (const QString* problem : {&now.error, &now.refusal, &now.openError}) {
        if (!problem->isEmpty())
            return *problem;
    }
    now.names += added;
    if (const QString error = writeRoster(now.names, path); !error.isEmpty())
        return error;
    *roster = std::move(now.names);
    return QString();
}

} // namespace yomba
