#pragma once

#include <QByteArrayList>
#include <QtTest>

#include "tableprotocol.h"
#include "testserver.h"
#include "xmpptransport.h"

namespace yomba::test {

// An account in a table's room that holds no seat: it hears the seats' entries and sends them
// back, and sends forgeries of them (a byte of each changed).
class Stranger final : public net::XmppEvents {
public:
    Stranger(const TestServer& server, QString room) : m_server(server), m_room(std::move(room)) {}
    ~Stranger() override
    {
        if (m_transport)
            m_transport->setEvents(nullptr);
    }

    // Logs in; he enters the room once he is invited to it.
    bool connect()
    {
        m_transport = net::makeXmppTransport(&m_problem);
        if (!m_transport)
            return false;
        m_transport->setEvents(this);
        m_transport->connectToServer(m_server.login(QStringLiteral("stranger")));
        return waitFor(m_online, QStringLiteral("the stranger did not log in"));
    }
    bool enterOnInvitation()
    {
        return waitFor(m_joined,
                       QStringLiteral("the stranger got no invitation to %1").arg(m_room));
    }
    QString problem() const { return m_problem; }
    int heard() const { return static_cast<int>(m_heard.size()); }

    void replayAndForge()
    {
        for (const QByteArray& payload : m_heard) {
            m_transport->sendToRoom(m_room, payload);
            QByteArray forged = payload;
            const qsizetype at = forged.size() / 2;
            forged[at] = forged[at] == 'A' ? 'B' : 'A';
            m_transport->sendToRoom(m_room, forged);
        }
    }

    // A start of the stranger's own, seating himself first and every seat that offered so far:
    // signed by him, so that only the room's ownership tells it from the host's.
    bool forgeStart()
    {
        net::TableProtocol::Me me{m_server.account(QStringLiteral("stranger")),
                                  QStringLiteral("stranger"), net::SigningKey::generate(),
                                  net::HashChain::generate(net::kChainLength)};
        net::TableProtocol own(std::move(me));
        std::vector<net::SeatInfo> seats{*net::TableProtocol::readOffer(own.offer())};
        for (const QByteArray& payload : m_heard) {
            if (std::optional<net::SeatInfo> offer = net::TableProtocol::readOffer(payload))
                seats.push_back(*offer);
        }
        if (seats.size() < 2)
            return false;
        m_transport->sendToRoom(m_room, own.start(m_room, seats, 30));
        return true;
    }

    void online(bool) override { m_online = true; }
    void failed(net::XmppFailure, const QString& reason) override { m_problem = reason; }
    void dropped(const QString&) override {}
    void roomJoined(const QString&) override { m_joined = true; }
    void roomFailed(const QString&, const QString& condition, const QString&) override
    {
        m_problem = condition;
    }
    void occupantJoined(const QString&, const QString&, const QString&, bool) override {}
    void occupantLeft(const QString&, const QString&) override {}
    void payload(const QString&, const QString&, const QString&, const QByteArray& payload,
                 bool) override
    {
        m_heard.append(payload);
    }
    void archiveDone(const QString&, const QString&) override {}
    void invited(const QString& room, const QString&, const QString&) override
    {
        if (room == m_room)
            m_transport->joinRoom(m_room, QStringLiteral("stranger"), false);
    }

private:
    bool waitFor(const bool& done, const QString& otherwise)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done && m_problem.isEmpty() && clock.elapsed() < 15000)
            QTest::qWait(20);
        if (!done && m_problem.isEmpty())
            m_problem = otherwise;
        return done;
    }

    const TestServer& m_server;
    QString m_room;
    std::unique_ptr<net::XmppTransport> m_transport;
    QString m_problem;
    bool m_online = false;
    bool m_joined = false;
    QByteArrayList m_heard;
};

} // namespace yomba::test
