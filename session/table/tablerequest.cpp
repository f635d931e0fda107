#include "tablerequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "filenames.h"
#include "tableprotocol.h"

namespace yomba {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TableRequest", text);
}

// A host name or address as a login may name it: letters, digits, dots, dashes, colons of an
// IPv6 address in brackets are not taken.
bool isHostName(const QString& host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    for (const QChar c : host) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') &&
            c != QLatin1Char('-'))
            return false;
    }
    return true;
}

bool isPlainPart(const QString& part)
{
    if (part.isEmpty() || part.size() > 1023)
        return false;
    for (const QChar c : part) {
        if (c.isSpace() || c == QLatin1Char('@') || c == QLatin1Char('/') ||
            c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('<') ||
            c == QLatin1Char('>') || c == QLatin1Char('&') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

bool isBareJid(const QString& jid)
{
    const qsizetype at = jid.indexOf(QLatin1Char('@'));
    return at > 0 && isPlainPart(jid.left(at)) && isHostName(jid.mid(at + 1));
}

std::optional<net::XmppLogin> tableLogin(TableRequest& request, QString* why)
{
    net::XmppLogin login;
    QString host = request.server.trimmed();
    const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        bool ok = false;
        const uint port = host.mid(colon + 1).toUInt(&ok);
        if (!ok || port == 0 || port > 65535) {
            *why = tr("The server's port must be a number from 1 to 65535.");
            return std::nullopt;
        }
        login.port = static_cast<quint16>(port);
        host.truncate(colon);
    }
    if (!isHostName(host)) {
        *why = tr("The server must be a host name, such as example.org.");
        return std::nullopt;
    }
    if (!isBareJid(request.account)) {
        *why = tr("The account must read name@server, such as alice@example.org.");
        return std::nullopt;
    }
    if (!isBareJid(request.table)) {
        *why = tr("The table must read name@service, such as t1@conference.example.org.");
        return std::nullopt;
    }
    if (request.name.isEmpty())
        request.name = request.account.left(request.account.indexOf(QLatin1Char('@'))).left(10);
    QString refusal;
    if (request.name.size() > 10 || !isSafePlayerName(request.name, &refusal)) {
        *why = refusal.isEmpty() ? tr("A name at the table has at most 10 characters.") : refusal;
        return std::nullopt;
    }
    if (request.host && (request.seats < 2 || request.seats > kSeats)) {
        *why = tr("A table has 2 to 6 seats.");
        return std::nullopt;
    }
    for (const QString& invite : request.invites) {
        if (!isBareJid(invite)) {
            *why = tr("%1 is not an account to invite.").arg(invite);
            return std::nullopt;
        }
    }
    login.host = host;
    login.jid = request.account;
    login.password = request.password;
    login.caFile = request.caFile;
    return login;
}

QString defaultStateDir(const QString& account, const QString& table)
{
    const QByteArray key = (account + QLatin1Char(' ') + table).toUtf8();
    return QStringLiteral("tables/") + QString::fromLatin1(net::sha256Hex(key).left(24));
}

QString entriesLogPath(const QString& stateDir)
{
    return QDir(stateDir).filePath(QStringLiteral("entries"));
}

std::optional<net::SeatSecrets> seatSecrets(const TableRequest& request, QString* why)
{
    if (request.stateDir.isEmpty()) {
        *why = tr("A seat needs a folder for its state.");
        return std::nullopt;
    }
    if (!QDir().mkpath(request.stateDir)) {
        *why = tr("The folder %1 cannot be made.").arg(request.stateDir);
        return std::nullopt;
    }
    QString problem;
    if (std::optional<net::SeatSecrets> kept =
            net::loadSeatSecrets(request.stateDir, request.table, &problem))
        return kept;
    // New secrets: what the folder logged of another table means nothing for this one.
    QFile::remove(entriesLogPath(request.stateDir));
    net::SeatSecrets fresh{request.table, net::SigningKey::generate(),
                           net::HashChain::generate(net::kChainLength)};
    if (!net::saveSeatSecrets(request.stateDir, fresh, &problem)) {
        *why = problem;
        return std::nullopt;
    }
    return fresh;
}

} // namespace yomba
