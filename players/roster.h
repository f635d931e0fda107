#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace yomba {

inline constexpr char kRosterFileName[] = "PlayerNm.Dat";

// Names of a roster file's bytes: each line up to CR, its first 10 bytes; an LF right after
// the CR belongs to the line end; an empty line is an empty name. Bytes are Latin-1.
QStringList parseRoster(const QByteArray& bytes);
// Each name cut to 10 characters, followed by CR LF.
QByteArray formatRoster(const QStringList& names);

struct RosterRead {
    QStringList names;
    QString error; // set when the file opened but could not be read
};
// A file that cannot be opened reads as an empty roster, without error.
RosterRead readRoster(const QString& path = QString::fromLatin1(kRosterFileName));

// Replaces the file atomically; returns the system's error text, empty on success.
QString writeRoster(const QStringList& names,
                    const QString& path = QString::fromLatin1(kRosterFileName));

} // namespace yomba
