#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <memory>

namespace yomba::net {

// An account on an XMPP server. host may name the server by address; the account's domain is
// the part of jid after '@', and the server's certificate must be valid for it.
struct XmppLogin {
    QString host;
    quint16 port = 5222;
    QString jid; // bare: local@domain
    QString password;
    QString resource; // empty: the server picks one
    QString caFile;   // further trusted certificates (PEM), beside the system's and SSL_CERT_FILE
};

enum class XmppFailure {
    Unreachable,  // no connection to the server (refused, no route, name unknown, timed out)
    LoginRefused, // the server refused the account or its password
    Tls,          // the server's certificate is not trusted or TLS failed
    Lost,         // the connection was lost and could not be resumed or made again
};

// What the transport tells, always on the thread that owns it, from Qt's event loop, never
// from inside one of the calls of XmppTransport.
class XmppEvents {
public:
    virtual ~XmppEvents() = default;
    // Logged in and bound; resumed: a dropped stream came back with its state (stream
    // management), so nothing was lost and the rooms are still joined. A fresh login after a
    // drop that could not be resumed says resumed = false: the rooms must be joined again.
    virtual void online(bool resumed) = 0;
    virtual void failed(XmppFailure failure, const QString& reason) = 0;
    // A drop noticed; the transport is trying to resume (online() or failed() follows).
    virtual void dropped(const QString& reason) = 0;

    // Rooms (multi-user chat). condition: the stanza error's condition element, e.g.
    // "item-not-found" (no such room), "registration-required" (members only, not a member),
    // "service-unavailable" (full), "forbidden", "conflict" (nick taken); text: the server's
    // text when it gave one.
    virtual void roomJoined(const QString& room) = 0;
    virtual void roomFailed(const QString& room, const QString& condition, const QString& text) = 0;
    // Every other occupant (never this client itself, whose entry is roomJoined()). realJid: the
    // occupant's bare account JID when the room lets this client see it, else empty. An exit
    // this client did not ask for (kicked, the room destroyed or closed to it) is roomFailed()
    // with the condition "gone".
    // owner: the room says the occupant owns it (its affiliation, which every occupant sees).
    virtual void occupantJoined(const QString& room, const QString& nick, const QString& realJid,
                                bool owner) = 0;
    virtual void occupantLeft(const QString& room, const QString& nick) = 0;
    // A payload of ours from the room: live, or from its archive. stanzaId: the room's archive id
    // of the message (empty when the room gave none). The room sends each message back to its
    // sender too: a client sees its own payloads, with their ids, in the room's order.
    virtual void payload(const QString& room, const QString& nick, const QString& stanzaId,
                         const QByteArray& payload, bool fromArchive) = 0;
    // queryArchive() has delivered every archived payload after its id; lastId: the newest id.
    virtual void archiveDone(const QString& room, const QString& lastId) = 0;
    // A direct invitation to a room.
    virtual void invited(const QString& room, const QString& fromJid, const QString& reason) = 0;
};

// One XMPP connection inside Qt's event loop: TLS required and verified, SASL login, stream
// management with resumption, rooms and their archive. Payloads are ASCII text of ours, carried
// in an element of the namespace kPayloadNamespace.
class XmppTransport {
public:
    virtual ~XmppTransport() = default;
    virtual void setEvents(XmppEvents* events) = 0;

    virtual void connectToServer(const XmppLogin& login) = 0;
    virtual void disconnectFromServer() = 0;
    virtual bool isOnline() const = 0;

    // Enters the room under nick, with no history sent on entry (the archive is read instead).
    // create: make it if it does not exist, as its owner: persistent, archived, open to join,
    // the occupants' real JIDs seen by its owner.
    virtual void joinRoom(const QString& room, const QString& nick, bool create) = 0;
    virtual void leaveRoom(const QString& room) = 0;
    // As the room's owner: the accounts become members and the room members only.
    virtual void closeRoom(const QString& room, const QStringList& memberJids) = 0;
    virtual void sendToRoom(const QString& room, const QByteArray& payload) = 0;
    // Every archived payload of the room after the archive id (empty: from the first), page by
    // page, then archiveDone(). Needs no entry to the room. A query the room refuses (e.g. an id
    // it does not hold) ends in roomFailed() with the condition.
    virtual void queryArchive(const QString& room, const QString& afterId) = 0;
    virtual void sendInvitation(const QString& toJid, const QString& room,
                                const QString& reason) = 0;
};

inline constexpr const char* kPayloadNamespace = "urn:yomba:table:1";

// The root object of the transport's plugin module, which holds libstrophe, so that the game
// does not load the network libraries until it plays online.
class XmppTransportMaker {
public:
    virtual ~XmppTransportMaker() = default;
    virtual std::unique_ptr<XmppTransport> makeTransport() const = 0;
};

// The transport from its module; null (with the reason in *why) when the module does not load.
std::unique_ptr<XmppTransport> makeXmppTransport(QString* why = nullptr);

} // namespace yomba::net

#define YombaXmppTransportMaker_iid "io.github.yomba.XmppTransportMaker/1"
Q_DECLARE_INTERFACE(yomba::net::XmppTransportMaker, YombaXmppTransportMaker_iid)
