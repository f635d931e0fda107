/*
 * Turns what a player asked for into what the network layer needs: a checked login, a state folder
 * and the seat's secrets. tableLogin() tests one field after another and stops at the first that
 * cannot be, leaving a sentence in *why; it also fills in an empty name, so later steps must use
 * the request it has changed. seatSecrets() works in the request's state folder, where the secrets
 * and the entries log belong together: new secrets mean the old log goes.
 */
#include "tablerequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "filenames.h"
#include "tableprotocol.h"

namespace yomba {

namespace {

constexpr int kJidPartLimit = 1023;

} // namespace

bool isHostName(const QString& host)
{
    // One label has 1 to 63 characters, as 1 + 61 + 1, with a letter or digit at both ends: a-b
    // passes, -ab does not.
    static const QRegularExpression label(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    if (host.isEmpty() || host.size() > 253)
        return false;
    // split() keeps empty parts, so example..org and a name with a closing dot are refused.
    const QStringList labels = host.split(u'.');
    return std::all_of(labels.begin(), labels.end(),
                       [](const QString& l) { return label.match(l).hasMatch(); });
}

bool isBareJid(const QString& jid)
{
    // The first @ divides the JID; 0 means an empty local part and -1 no @ at all. A second @ or a
    // /resource ends up in the domain, where isHostName() refuses it.
    const qsizetype at = jid.indexOf(u'@');
    if (at <= 0 || at > kJidPartLimit)
        return false;
    const QString local = jid.left(at);
    static const QString refused = QStringLiteral("\"&'/:<>@");
    const bool localSound = std::none_of(local.begin(), local.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control || refused.contains(c);
    });
    return localSound && isHostName(jid.mid(at + 1));
}

std::optional<net::XmppLogin> tableLogin(TableRequest& request, QString* why)
{
    net::XmppLogin login;
    QString host = request.server.trimmed();
    // Without a colon the login keeps its default port. With example.org:5223 the port becomes
    // 5223 and the host is cut to example.org; an empty port, as in example.org:, fails the
    // conversion.
    const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        bool ok = false;
        const uint port = host.mid(colon + 1).toUInt(&ok);
        if (!ok || port == 0 || port > 65535) {
            *why = QCoreApplication::translate(
                "TableRequest", "The server's port must be a number from 1 to 65535.");
            return std::nullopt;
        }
        login.port = static_cast<quint16>(port);
        host.truncate(colon);
    }
    if (!isHostName(host)) {
        *why = QCoreApplication::translate("TableRequest",
                                           "The server must be a host name, such as example.org.");
        return std::nullopt;
    }
    if (!isBareJid(request.account)) {
        *why = QCoreApplication::translate(
            "TableRequest", "The account must read name@server, such as alice@example.org.");
        return std::nullopt;
    }
    if (!isBareJid(request.table)) {
        *why = QCoreApplication::translate(
            "TableRequest", "The table must read name@service, such as t1@conference.example.org.");
        return std::nullopt;
    }
    if (request.name.isEmpty())
        request.name = request.account.left(request.account.indexOf(QLatin1Char('@'))).left(10);
    QString refusal;
    // Too long a name is caught before isSafePlayerName() runs, so refusal is still empty then and
    // the sentence about the length is chosen.
    if (request.name.size() > 10 || !isSafePlayerName(request.name, &refusal)) {
        *why = refusal.isEmpty()
                   ? QCoreApplication::translate("TableRequest",
                                                 "A name at the table has at most 10 characters.")
                   : refusal;
        return std::nullopt;
    }
    if (request.host && (request.seats < 2 || request.seats > kSeats)) {
        *why = QCoreApplication::translate("TableRequest", "A table has 2 to 6 seats.");
        return std::nullopt;
    }
    for (const QString& invite : request.invites) {
        if (!isBareJid(invite)) {
            *why = QCoreApplication::translate("TableRequest", "%1 is not an account to invite.")
                       .arg(invite);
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
    // Both are bare JIDs, whose domains hold no '_': the name says which seat it is. One that
    // could not be a file name here, or is too long for one, is named by a hash of the two.
    constexpr int kLongestName = 200;
    QString name = account + u'_' + table;
    if (name.size() > kLongestName || !isSafePlayerName(name))
        name = QString::fromLatin1(net::sha256Hex((account + u'\n' + table).toUtf8()).left(32));
    return QDir::current().absoluteFilePath(QStringLiteral("tables/") + name);
}

QString entriesLogPath(const QString& stateDir)
{
    return QDir(stateDir).filePath(QStringLiteral("entries"));
}

std::optional<net::SeatSecrets> seatSecrets(const TableRequest& request, QString* why)
{
    if (request.stateDir.isEmpty()) {
        *why = QCoreApplication::translate("TableRequest", "A seat needs a folder for its state.");
        return std::nullopt;
    }
    if (!QDir().mkpath(request.stateDir)) {
        *why = QCoreApplication::translate("TableRequest", "The folder %1 cannot be made.")
                   .arg(request.stateDir);
        return std::nullopt;
    }
    QString problem;
    // Secrets that load for this table are used again with the log beside them, which is how a
    // restarted seat goes on.
    if (std::optional<net::SeatSecrets> kept =
            net::loadSeatSecrets(request.stateDir, request.table, &problem))
        return kept;
    // New secrets: what the folder logged of another table means nothing for this one.
    QFile::remove(entriesLogPath(request.stateDir));
    net::SeatSecrets fresh{request.table, net::SigningKey::generate(),
                           net::HashChain::generate(net::kChainLength)};
    // Secrets that could not be saved are not handed out, as a restart would not find them again.
    if (!net::saveSeatSecrets(request.stateDir, fresh, &problem)) {
        *why = problem;
        return std::nullopt;
    }
    return fresh;
}

} // namespace yomba
