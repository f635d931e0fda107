#pragma once

#include "xmppstanza.h"
#include "xmpptransport.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class QSocketNotifier;
struct _xmpp_ctx_t;
struct _xmpp_conn_t;
struct _xmpp_stanza_t;
struct _xmpp_log_t;

namespace yomba::net {

// XmppTransport over libstrophe inside Qt's event loop. libstrophe's socket is watched by two
// QSocketNotifiers (reads; writes while connecting or while data waits to be sent) and a 50 ms
// timer runs libstrophe's own timers; every call runs libstrophe's loop without waiting
// (xmpp_run_once with timeout 0). Only the TLS handshake runs to its end inside one call.
//
// A payload goes to the room as a groupchat message whose <body> is the payload text itself
// (plain clients and archives keep it) and whose element <payload xmlns='urn:yomba:table:1'>
// holds it for us, with <store xmlns='urn:xmpp:hints'/>. Only messages with that element are
// payloads.
//
// Occupants: occupantJoined() tells every other occupant of a room, never this client itself;
// roomJoined() tells that this client is in. An unrequested exit from a room (kicked, the room
// destroyed or closed to non-members) is roomFailed() with the condition "gone". An archive
// query the room refuses (e.g. an unknown id) is roomFailed() with the IQ's condition.
class XmppClient final : public QObject, public XmppTransport {
    Q_OBJECT

public:
    explicit XmppClient(QObject* parent = nullptr);
    ~XmppClient() override;

    void setEvents(XmppEvents* events) override { m_events = events; }
    void connectToServer(const XmppLogin& login) override;
    void disconnectFromServer() override;
    bool isOnline() const override { return m_online; }

    void joinRoom(const QString& room, const QString& nick, bool create) override;
    void leaveRoom(const QString& room) override;
    void closeRoom(const QString& room, const QStringList& memberJids) override;
    void sendToRoom(const QString& room, const QByteArray& payload) override;
    void queryArchive(const QString& room, const QString& afterId) override;
    void sendInvitation(const QString& toJid, const QString& room, const QString& reason) override;

    // Breaks the TCP connection under the stream as a failing network does (both directions
    // shut), so that tests can see a drop resumed.
    void breakConnection();

private:
    struct Room {
        QString name; // as the caller gave it
        QByteArray nick;
        bool create = false;
        bool joined = false;
        bool destroying = false; // made by our entry as a joiner: going again
        QSet<QString> occupants;
    };
    struct ArchiveQuery {
        QByteArray room;
        QString name;
        QByteArray lastId;
    };
    using IqReply = std::function<void(_xmpp_stanza_t* reply, bool ok)>;

    friend struct XmppCallbacks;

    void connectNow();
    void connectionEvent(bool connected, int error, const QString& streamError);
    void watchSocket(int fd);
    void unwatchSocket();
    void pump();
    void scheduleFlush();
    void deliver();
    void post(std::function<void(XmppEvents&)> event);
    void retryOrFail(const QString& reason);
    void releaseConnection();
    void failRoom(const QByteArray& room, const QString& condition, const QString& text);

    void handlePresence(_xmpp_stanza_t* stanza);
    void handleMessage(_xmpp_stanza_t* stanza);
    void handleIq(_xmpp_stanza_t* stanza);
    void handleArchived(const QByteArray& from, _xmpp_stanza_t* result);
    void selfPresence(const QByteArray& room, Room& r, bool created);
    void configureRoom(const QByteArray& room, bool membersOnly, std::function<void()> done);
    void sendIq(const QByteArray& to, const char* type, Stanza query, IqReply reply);
    void requestArchivePage(const QByteArray& queryId);
    void sendStanza(const Stanza& stanza);
    void sendRaw(const QByteArray& xml);
    void trimUnwritten();
    QByteArray nextId();

    std::unique_ptr<_xmpp_log_t> m_log;
    _xmpp_ctx_t* m_ctx = nullptr;
    _xmpp_conn_t* m_conn = nullptr;
    XmppEvents* m_events = nullptr;
    XmppLogin m_login;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    QTimer m_tick;  // libstrophe's timers, while a connection exists
    QTimer m_flush; // one run of the loop after a call queued data
    QTimer m_retry; // the next try after a drop
    bool m_online = false;
    bool m_everOnline = false; // this login has been online: a drop is resumed
    bool m_closing = false;    // disconnectFromServer() asked for the end
    bool m_tlsFailed = false;
    bool m_loginFailed = false;
    bool m_resumed = false;
    bool m_handled = false;    // a stanza arrived during the current run of the loop
    bool m_sendFailed = false; // the last write failed: libstrophe's first queued item is lost
    bool m_inLoop = false;
    bool m_release = false; // the connection goes once the loop returns
    int m_retries = 0;
    QString m_lastError;
    QString m_tlsReason; // why the server's certificate was refused
    quint64 m_nextId = 0;
    QHash<QByteArray, Room> m_rooms;
    QHash<QByteArray, IqReply> m_iqs;
    QHash<QByteArray, ArchiveQuery> m_archive; // by query id
    std::deque<std::function<void(XmppEvents&)>> m_pending;
    // Our stanzas libstrophe has not yet written whole (stream management keeps those it has),
    // and those sent while the stream is away: both go out when it is resumed.
    std::deque<QByteArray> m_unwritten;
    std::deque<QByteArray> m_outbox;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace yomba::net
