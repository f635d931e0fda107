#pragma once

#include <QString>
#include <QStringList>

namespace yomba {

// What a seat asks of an online table. server: "host" or "host:port" (5222 by default).
struct TableRequest {
    QString server;
    QString account; // bare JID
    QString password;
    QString caFile; // further trusted certificates, beside the system's
    QString table;  // the room, e.g. t1@conference.example.org
    QString name;   // the seat's name on the board
    bool host = false;
    int seats = 2;       // host: the seats of the table, its own included (2..6)
    QStringList invites; // host: accounts sent an invitation
    QString stateDir;    // the seat's keys, secrets and progress, for a restart
    int timeoutSeconds = 120;
};

enum class TableFailure {
    BadRequest,   // the request itself is wrong (a server, account or name that cannot be)
    Unreachable,  // the server cannot be reached
    LoginRefused, // the account or password was refused
    NoTable,      // the table does not exist, is closed to this account, or is full
    Lost,         // the connection was lost for good
    Ended,        // the game ended without a finish: a seat forfeited, left or cheated
};

} // namespace yomba
