#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "tablecrypto.h"
#include "xmpptransport.h"

namespace yomba {

// What a seat asks of an online table. server: "host" or "host:port" (5222 by default).
struct TableRequest {
    QString server;
    QString account; // bare JID
    QString password;
    QString caFile; // further trusted certificates, beside the system's
    QString table;  // the room, e.g. t1@conference.example.org
    QString name;   // the seat's name on the board; empty: the account's local part
    bool host = false;
    int seats = 2;       // host: the seats of the table, its own included (2..6)
    QStringList invites; // host: accounts sent an invitation
    QString stateDir;    // the seat's keys, secrets and progress, for a restart
    int timeoutSeconds = 120;
};

enum class TableFailure {
    BadRequest,   // the request itself is wrong (a server, account or name that cannot be)
    Unreachable,  // the server cannot be reached or trusted
    LoginRefused, // the account or password was refused
    NoTable,      // the table does not exist, is closed to this account, or is full
    Lost,         // the connection was lost for good
    Ended,        // the game ended without a finish: a seat forfeited, left or cheated
};

// A host name as DNS spells it (labels of letters, digits and hyphens), or an IPv4 address.
bool isHostName(const QString& host);
// local@domain: a local part without blanks, controls or the characters XMPP keeps out of it
// ("&'/:<>@), and a host name.
bool isBareJid(const QString& jid);

// The login the request makes (its name filled in from the account when empty), or nullopt
// with a sentence in *why: a server, account, table, name or seat count that cannot be.
std::optional<net::XmppLogin> tableLogin(TableRequest& request, QString* why);

// The state folder of an account's seat at a table when none is given: in tables/ of the
// current folder, named by the two (or a hash of them), so that no outside text steers the path.
QString defaultStateDir(const QString& account, const QString& table);

// The seat's log of the entries it has taken, "ID PAYLOAD" a line each, in its state folder: a
// restarted seat reads it back and asks the room's archive only for what came after.
QString entriesLogPath(const QString& stateDir);

// The seat's secrets for the request's table from its state folder, or new ones saved there
// (the folder made if missing, the seat's old log of another table removed). Nullopt with the
// reason when the folder cannot be used.
std::optional<net::SeatSecrets> seatSecrets(const TableRequest& request, QString* why);

} // namespace yomba
