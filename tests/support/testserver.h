/*
 * Reads the description of an already running XMPP server from a folder of small files and turns
 * it into addresses, accounts and logins for tests. load() has to succeed first: it sets the
 * folder and fills the key table that the accessors read, and until then they give empty strings
 * and port 0. Passwords are not kept in the table; each request opens the account's own file.
 */
#pragma once

#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>

#include <memory>
#include <vector>

#include "xmpptransport.h"

namespace yomba::test {

// The private XMPP server the test command starts for the suite: where it listens, its domain
// and rooms, the certificate to trust and each account's password file, from the folder that
// YOMBA_TEST_XMPP names.
class TestServer {
public:
    // On false, *why holds the reason; it is written unchecked, so it must not be null. On true it
    // is left untouched.
    bool load(QString* why)
    {
        m_dir = qEnvironmentVariable("YOMBA_TEST_XMPP");
        if (m_dir.isEmpty()) {
            *why = QStringLiteral("no test server: YOMBA_TEST_XMPP is not set");
            return false;
        }
        // Looked at before env: if this file opens, its text becomes the reason and env is never
        // read.
        QFile skip(m_dir + QStringLiteral("/skip"));
        if (skip.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("no test server: %1")
                       .arg(QString::fromUtf8(skip.readAll()).trimmed());
            return false;
        }
        QFile env(m_dir + QStringLiteral("/env"));
        if (!env.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("no test server at %1: %2").arg(m_dir, env.errorString());
            return false;
        }
        for (const QByteArray& line : env.readAll().split('\n')) {
            // Cuts at the first '=' only, so "a=b=c" stores "b=c" under "a". Lines without '=' or
            // starting with it are dropped, and a repeated key keeps its last value.
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                m_values.insert(QString::fromLatin1(line.left(eq)),
                                QString::fromLatin1(line.mid(eq + 1)).trimmed());
        }
        if (m_values.value(QStringLiteral("port")).isEmpty()) {
            *why = QStringLiteral("the test server did not start: %1")
                       .arg(m_values.value(QStringLiteral("problem"), QStringLiteral("no port")));
            return false;
        }
        return true;
    }

    QString value(const char* key) const { return m_values.value(QLatin1String(key)); }
    QString domain() const { return value("domain"); }
    QString conference() const { return value("muc"); }
    QString address() const { return QStringLiteral("127.0.0.1:") + value("port"); }
    // A missing or non-numeric port becomes 0.
    quint16 port() const { return static_cast<quint16>(value("port").toUInt()); }
    QString caFile() const { return value("ca"); }
    QString account(const QString& user) const { return user + QLatin1Char('@') + domain(); }
    QString passwordFile(const QString& user) const
    {
        return m_dir + QLatin1Char('/') + user + QStringLiteral(".password");
    }
    QString password(const QString& user) const
    {
        QFile file(passwordFile(user));
        // An unreadable file gives an empty password, not an error.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed()
                                              : QString();
    }
    net::XmppLogin login(const QString& user) const
    {
        net::XmppLogin login;
        login.host = QStringLiteral("127.0.0.1");
        login.port = port();
        login.jid = account(user);
        login.password = password(user);
        login.caFile = caFile();
        return login;
    }
    // A port on 127.0.0.1 where nothing listens.
    static quint16 closedPort()
    {
        // listen() without a port lets the system pick a free one; the probe stops listening when
        // it is destroyed on return.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort();
    }

private:
    QString m_dir;
    QHash<QString, QString> m_values;
};

} // namespace yomba::test
