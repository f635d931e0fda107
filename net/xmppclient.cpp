/*
 * Runs a libstrophe connection inside Qt's event loop and reports its progress as events.
 * Notifiers and timers call pump(), which runs libstrophe; the callbacks in XmppCallbacks set
 * flags or call the client's handlers, and these queue events that pump() delivers once libstrophe
 * has returned. After a drop, stanzas not yet written and those sent meanwhile wait in m_outbox
 * while timed tries go on; a resumed session sends them, a new one discards them. A connection
 * that ends in a callback is only marked with m_release, and pump() frees it after the loop.
 */
#include "xmppclient.h"

#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <strophe.h>

#include <csignal>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace yomba::net {

namespace {

// Tries after a drop, about ten seconds in all.
constexpr int kRetryDelaysMs[] = {200, 500, 1000, 1500, 2000, 2400, 2400};

// libstrophe's socket callback names the connection only: the clients by connection.
QMutex registryMutex;
// Callers hold registryMutex for as long as they use the reference.
QHash<xmpp_conn_t*, XmppClient*>& registry()
{
    static QHash<xmpp_conn_t*, XmppClient*> clients;
    return clients;
}

QByteArray bytes(const QString& s)
{
    return s.toUtf8();
}

} // namespace

// libstrophe takes plain function pointers, so these are static and get the client back from the
// self pointer or the registry.
struct XmppCallbacks {
    static void connection(xmpp_conn_t*, xmpp_conn_event_t event, int error,
                           xmpp_stream_error_t* streamError, void* self)
    {
        QString reason;
        if (streamError) {
            reason = streamError->text
                         ? utf8(streamError->text)
                         : QStringLiteral("stream error %1").arg(int(streamError->type));
        }
        const bool connected = event == XMPP_CONN_CONNECT || event == XMPP_CONN_RAW_CONNECT;
        static_cast<XmppClient*>(self)->connectionEvent(connected, error, reason);
    }

    static void log(void* self, xmpp_log_level_t level, const char* area, const char* msg)
    {
        auto* c = static_cast<XmppClient*>(self);
        const bool tls = qstrcmp(area, "tls") == 0;
        if (tls && level == XMPP_LEVEL_ERROR)
            c->m_tlsFailed = true;
        if (std::strstr(msg, "TLS") && level >= XMPP_LEVEL_ERROR)
            c->m_tlsFailed = true;
        // These states are read from the wording of libstrophe's log messages. connectionEvent()
        // and trimUnwritten() depend on the flags, so a library with other wording would change
        // how refused logins, resumptions and failed writes are seen.
        if (qstrcmp(area, "xmpp") == 0) {
            if (std::strncmp(msg, "SASL", 4) == 0 && std::strstr(msg, "auth failed"))
                c->m_loginFailed = true;
            else if (std::strcmp(msg, "Session resumed successfully.") == 0)
                c->m_resumed = true;
            else if (std::strcmp(msg, "Send error occurred, disconnecting.") == 0)
                c->m_sendFailed = true;
        }
        if (level >= XMPP_LEVEL_WARN)
            c->m_lastError = QString::fromUtf8(msg).trimmed();
    }

    static int socket(xmpp_conn_t* conn, void* sock)
    {
        QMutexLocker lock(&registryMutex);
        if (XmppClient* c = registry().value(conn))
            c->watchSocket(*static_cast<int*>(sock));
        // A move is a small stanza that must go at once: without this, Nagle's algorithm holds
        // it until the server's delayed acknowledgement of the one before, some 40 ms.
        const int on = 1;
        setsockopt(*static_cast<int*>(sock), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return xmpp_sockopt_cb_keepalive(conn, sock);
    }

    static int certificateRefused(const xmpp_tlscert_t* cert, const char* why)
    {
        QMutexLocker lock(&registryMutex);
        // The certificate names its context (one per client), not always its connection.
        for (XmppClient* c : std::as_const(registry())) {
            if (c->m_ctx == xmpp_tlscert_get_ctx(cert)) {
                c->m_tlsFailed = true;
                c->m_tlsReason = QString::fromUtf8(why);
            }
        }
        return 0; // never accepted
    }

    static int stanza(xmpp_conn_t*, xmpp_stanza_t* stanza, void* self)
    {
        auto* c = static_cast<XmppClient*>(self);
        c->m_handled = true;
        // While closing, stanzas are dropped but still counted in m_handled, so pump() reads on
        // towards the stream's end. Returning 1 keeps the handler installed.
        if (c->m_closing)
            return 1;
        const char* name = xmpp_stanza_get_name(stanza);
        if (qstrcmp(name, "presence") == 0)
            c->handlePresence(stanza);
        else if (qstrcmp(name, "message") == 0)
            c->handleMessage(stanza);
        else if (qstrcmp(name, "iq") == 0)
            c->handleIq(stanza);
        return 1;
    }
};

XmppClient::XmppClient(QObject* parent) : QObject(parent)
{
    // A write to a socket the server closed must fail, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    xmpp_initialize();
    // libstrophe keeps the pointer to the logger: it lives as long as the client.
    m_log = std::make_unique<xmpp_log_t>();
    m_log->handler = &XmppCallbacks::log;
    m_log->userdata = this;
    m_ctx = xmpp_ctx_new(nullptr, m_log.get());
    m_tick.setInterval(50);
    connect(&m_tick, &QTimer::timeout, this, &XmppClient::pump);
    m_flush.setSingleShot(true);
    // With no interval it fires on the next turn of the event loop, so several sends from one call
    // share one run.
    m_flush.setInterval(0);
    connect(&m_flush, &QTimer::timeout, this, &XmppClient::pump);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &XmppClient::connectNow);
}

XmppClient::~XmppClient()
{
    *m_alive = false;
    // Goes before the context, on which it may still run libstrophe once. An event that deletes
    // the client ends deliver() through m_alive.
    releaseConnection();
    xmpp_ctx_free(m_ctx);
}

void XmppClient::connectToServer(const XmppLogin& login)
{
    releaseConnection();
    m_login = login;
    m_conn = xmpp_conn_new(m_ctx);
    {
        QMutexLocker lock(&registryMutex);
        registry().insert(m_conn, this);
    }
    xmpp_conn_set_flags(m_conn, XMPP_CONN_FLAG_MANDATORY_TLS);
    QByteArray jid = bytes(login.jid);
    if (!login.resource.isEmpty())
        jid += '/' + bytes(login.resource);
    xmpp_conn_set_jid(m_conn, jid.constData());
    xmpp_conn_set_pass(m_conn, bytes(login.password).constData());
    // OpenSSL's default paths (with SSL_CERT_FILE) stay trusted beside the file.
    if (!login.caFile.isEmpty())
        xmpp_conn_set_cafile(m_conn, QFile::encodeName(login.caFile).constData());
    xmpp_conn_set_certfail_handler(m_conn, &XmppCallbacks::certificateRefused);
    xmpp_conn_set_sockopt_callback(m_conn, &XmppCallbacks::socket);
    xmpp_handler_add(m_conn, &XmppCallbacks::stanza, nullptr, nullptr, nullptr, this);
    m_everOnline = false;
    m_closing = false;
    m_retries = 0;
    m_tick.start();
    connectNow();
}

void XmppClient::connectNow()
{
    if (!m_conn)
        return;
    // These describe one try. The connection object is reused for each retry, so what an earlier
    // try left must not explain this one.
    m_tlsFailed = m_loginFailed = m_resumed = m_sendFailed = false;
    m_lastError.clear();
    m_tlsReason.clear();
    const QByteArray host = bytes(m_login.host);
    const int rc = xmpp_connect_client(m_conn, host.isEmpty() ? nullptr : host.constData(),
                                       m_login.port, &XmppCallbacks::connection, this);
    if (rc != XMPP_EOK)
        connectionEvent(false, ECONNREFUSED,
                        QStringLiteral("cannot connect to %1").arg(m_login.host));
    scheduleFlush();
}

void XmppClient::disconnectFromServer()
{
    m_closing = true;
    m_retry.stop();
    m_online = false;
    // With the stream up, the end comes later: connectionEvent() sees m_closing and has pump()
    // release the connection. A try still under way is released at once.
    if (m_conn && xmpp_conn_is_connected(m_conn)) {
        xmpp_disconnect(m_conn); // the server's answer ends the connection
        scheduleFlush();
    } else {
        releaseConnection();
    }
}

void XmppClient::releaseConnection()
{
    m_retry.stop();
    m_tick.stop();
    unwatchSocket();
    m_online = false;
    // The IQ replies are dropped uncalled. m_pending stays, so a failure posted before the release
    // is still delivered.
    m_rooms.clear();
    m_iqs.clear();
    m_archive.clear();
    m_unwritten.clear();
    m_outbox.clear();
    if (!m_conn)
        return;
    {
        QMutexLocker lock(&registryMutex);
        registry().remove(m_conn);
    }
    m_closing = true; // the release's own disconnect is no drop
    if (xmpp_conn_is_connected(m_conn)) {
        // The stream's end goes out (one run, no wait), so the server does not keep the
        // session waiting to be resumed, nor us in the rooms.
        xmpp_disconnect(m_conn);
        xmpp_run_once(m_ctx, 0);
    }
    xmpp_conn_t* conn = std::exchange(m_conn, nullptr);
    xmpp_conn_release(conn);
}

void XmppClient::connectionEvent(bool connected, int error, const QString& streamError)
{
    if (connected) {
        const bool resumed = m_everOnline && m_resumed;
        m_online = true;
        m_everOnline = true;
        m_retries = 0;
        // Emptied in both cases: a resumed session sends it in order, a new one lets it go.
        std::deque<QByteArray> outbox = std::exchange(m_outbox, {});
        if (resumed) {
            for (const QByteArray& xml : outbox)
                sendRaw(xml);
        } else {
            // A new session: what the old one held is gone; be available for invitations.
            m_rooms.clear();
            m_iqs.clear();
            m_archive.clear();
            m_unwritten.clear();
            sendStanza(Stanza(m_ctx, "presence"));
        }
        post([resumed](XmppEvents& e) { e.online(resumed); });
        return;
    }
    unwatchSocket();
    const bool wasOnline = m_online;
    m_online = false;
    if (wasOnline) {
        // What never reached the server whole is sent again after the resumption.
        trimUnwritten();
        // In front, to keep the order of sending: with B and C unwritten and D sent later, the
        // outbox becomes B, C, D.
        m_outbox.insert(m_outbox.begin(), m_unwritten.begin(), m_unwritten.end());
        m_unwritten.clear();
    }
    if (m_closing || !m_conn) {
        // This may run inside libstrophe's own loop, where the connection must not be freed, so
        // pump() does it afterwards.
        m_release = true;
        return;
    }
    QString reason = streamError;
    if (reason.isEmpty() && error)
        reason = QString::fromLocal8Bit(std::strerror(error));
    if (reason.isEmpty())
        reason = m_lastError;
    // After a first success a failure is a drop whatever its cause. The dropped event is posted
    // once, as wasOnline is false for the tries that follow.
    if (m_everOnline) {
        if (wasOnline)
            post([reason](XmppEvents& e) { e.dropped(reason); });
        retryOrFail(reason);
        return;
    }
    XmppFailure failure = XmppFailure::Unreachable;
    const QString where = QStringLiteral("%1:%2").arg(m_login.host).arg(m_login.port);
    reason = reason.isEmpty() ? QStringLiteral("no connection to %1").arg(where)
                              : QStringLiteral("no connection to %1: %2").arg(where, reason);
    if (m_tlsFailed) {
        failure = XmppFailure::Tls;
        reason = m_tlsReason.isEmpty()
                     ? m_lastError
                     : QStringLiteral("the server's certificate is not trusted: ") + m_tlsReason;
    } else if (m_loginFailed) {
        failure = XmppFailure::LoginRefused;
        reason = QStringLiteral("the server refused the account or its password");
    }
    m_release = true;
    post([failure, reason](XmppEvents& e) { e.failed(failure, reason); });
}

void XmppClient::retryOrFail(const QString& reason)
{
    // The first drop waits 200 ms. When the seventh try fails too, m_retries is 7 and the list is
    // used up; clearing m_everOnline also stops sendStanza() from filling the outbox.
    if (m_retries >= int(std::size(kRetryDelaysMs))) {
        m_release = true;
        m_everOnline = false;
        post([reason](XmppEvents& e) { e.failed(XmppFailure::Lost, reason); });
        return;
    }
    m_retry.start(kRetryDelaysMs[m_retries++]);
}

void XmppClient::watchSocket(int fd)
{
    // Each try opens a new socket. The callback calls this with registryMutex held, which is not
    // recursive, so nothing here may lock it.
    unwatchSocket();
    m_readNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    m_writeNotifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &XmppClient::pump);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &XmppClient::pump);
}

void XmppClient::unwatchSocket()
{
    // libstrophe closes the socket itself: the notifiers stop watching it at once.
    for (QSocketNotifier** n : {&m_readNotifier, &m_writeNotifier}) {
        // The notifier may be the one whose signal led here, so it is deleted later, not now.
        if (*n) {
            (*n)->setEnabled(false);
            (*n)->deleteLater();
            *n = nullptr;
        }
    }
}

void XmppClient::breakConnection()
{
    if (m_readNotifier)
        ::shutdown(int(m_readNotifier->socket()), SHUT_RDWR);
}

void XmppClient::pump()
{
    if (m_inLoop || !m_ctx)
        return;
    m_inLoop = true;
    // Each run reads one buffer; TLS may hold more than the socket shows, so run on while
    // stanzas come (and twice at least), then let the notifiers and the timer take over.
    int runs = 0;
    do {
        m_handled = false;
        xmpp_run_once(m_ctx, 0);
    } while ((m_handled || runs < 1) && ++runs < 64);
    m_inLoop = false;
    // An idle call makes two runs and leaves runs at 1. After 64 busy runs the rest waits for the
    // flush timer, so that other Qt events get their turn.
    if (runs >= 64)
        scheduleFlush();
    if (m_release) {
        m_release = false;
        // releaseConnection() sets m_closing for its own use; the old value comes back, so a
        // connection that failed is not taken for one the caller ended.
        const bool closing = m_closing;
        releaseConnection();
        m_closing = closing;
    }
    trimUnwritten();
    if (m_writeNotifier && m_conn) {
        // An open socket is nearly always writable, so this notifier left on would call pump()
        // without pause.
        m_writeNotifier->setEnabled(xmpp_conn_is_connecting(m_conn) ||
                                    xmpp_conn_send_queue_len(m_conn) > 0);
    }
    // Comes last because an event may delete the client; no member may be touched after it.
    deliver();
}

void XmppClient::scheduleFlush()
{
    if (!m_flush.isActive())
        m_flush.start();
}

void XmppClient::post(std::function<void(XmppEvents&)> event)
{
    m_pending.push_back(std::move(event));
    if (!m_inLoop)
        scheduleFlush();
}

void XmppClient::deliver()
{
    const std::shared_ptr<bool> alive = m_alive;
    while (*alive && !m_pending.empty()) {
        // Taken off the queue before the call, so an event that leads back into pump() cannot be
        // delivered twice. The local copy of m_alive outlives the client.
        auto event = std::move(m_pending.front());
        m_pending.pop_front();
        if (m_events)
            event(*m_events);
    }
}

QByteArray XmppClient::nextId()
{
    // A random start keeps the ids of separate runs from easily meeting: if 5 is drawn, the first
    // id is y5001.
    if (m_nextId == 0)
        m_nextId = QRandomGenerator::global()->bounded(1u << 30) * 1000ull;
    return "y" + QByteArray::number(++m_nextId);
}

void XmppClient::sendStanza(const Stanza& stanza)
{
    char* buf = nullptr;
    size_t len = 0;
    if (xmpp_stanza_to_text(stanza.get(), &buf, &len) != XMPP_EOK)
        return;
    const QByteArray xml(buf, qsizetype(len));
    xmpp_free(m_ctx, buf);
    // Before the first login succeeds, and while closing, the stanza is dropped without a word.
    if (m_online)
        sendRaw(xml);
    else if (m_everOnline && !m_closing)
        m_outbox.push_back(xml); // the stream is away: it goes out once resumed
}

void XmppClient::sendRaw(const QByteArray& xml)
{
    if (!m_conn)
        return;
    xmpp_send_raw(m_conn, xml.constData(), size_t(xml.size()));
    m_unwritten.push_back(xml);
    if (!m_inLoop)
        scheduleFlush();
}

void XmppClient::trimUnwritten()
{
    // libstrophe's queue holds the newest of ours; the first of them it may hold unseen after
    // a write that failed.
    if (!m_conn)
        return;
    // With 5 in m_unwritten and 2 queued, the oldest 3 were written and go. After a failed write 3
    // are kept, as the one libstrophe took off its queue may not be out.
    const size_t queued = size_t(xmpp_conn_send_queue_len(m_conn)) + (m_sendFailed ? 1 : 0);
    while (m_unwritten.size() > queued)
        m_unwritten.pop_front();
}

void XmppClient::sendIq(const QByteArray& to, const char* type, Stanza query, IqReply reply)
{
    const QByteArray id = nextId();
    Stanza iq(m_ctx, "iq", nullptr, {{"type", type}, {"to", to}, {"id", id}});
    iq.add(std::move(query));
    m_iqs.insert(id, std::move(reply));
    sendStanza(iq);
}

void XmppClient::handleIq(xmpp_stanza_t* stanza)
{
    const QByteArray type = attribute(stanza, "type");
    const QByteArray id = attribute(stanza, "id");
    if (type == "result" || type == "error") {
        auto it = m_iqs.find(id);
        // XMPP forbids an answer to a result or an error, so one with an unknown id is ignored.
        if (it == m_iqs.end())
            return;
        // Moved out and erased before the call: the reply may send another IQ, and inserting into
        // m_iqs would make the iterator invalid.
        IqReply reply = std::move(it.value());
        m_iqs.erase(it);
        reply(stanza, type == "result");
        return;
    }
    // A request we do not serve; a ping is answered.
    const bool ping = child(stanza, "ping", "urn:xmpp:ping");
    xmpp_stanza_t* answer =
        ping ? xmpp_stanza_reply(stanza)
             : xmpp_stanza_reply_error(stanza, "cancel", "service-unavailable", nullptr);
    if (ping)
        xmpp_stanza_set_type(answer, "result");
    xmpp_send(m_conn, answer);
    xmpp_stanza_release(answer);
}

void XmppClient::failRoom(const QByteArray& room, const QString& condition, const QString& text)
{
    const auto it = m_rooms.constFind(room);
    // Copied before the removal, which ends the iterator; an unknown room goes by the key it was
    // looked up with.
    const QString name = it != m_rooms.constEnd() ? it->name : utf8(room);
    m_rooms.remove(room);
    post([name, condition, text](XmppEvents& e) { e.roomFailed(name, condition, text); });
}

} // namespace yomba::net
