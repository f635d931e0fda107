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
    QString error;     // set when the file opened but could not be read
    QString refusal;   // the file is no regular file, or too large: it reads as empty, unread
    QString openError; // the file is there but cannot be opened: it reads as empty
};
// A file that cannot be opened reads as an empty roster, without error; one that is no
// regular file or too large reads as empty too, with a refusal that names it.
RosterRead readRoster(const QString& path = QString::fromLatin1(kRosterFileName));

// Replaces the file atomically; returns the system's error text, empty on success.
QString writeRoster(const QStringList& names,
                    const QString& path = QString::fromLatin1(kRosterFileName));

// Adds names to the end of the roster file, under its lock: after the names the file holds
// now, which another copy of the game may have added to since this one read it. *roster gets
// the roster as written. Returns the message for the user, empty on success; on failure the
// file is left as it was.
QString addToRoster(const QStringList& added, QStringList* roster,
                    const QString& path = QString::fromLatin1(kRosterFileName));

} // namespace yomba
