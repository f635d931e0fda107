// The rooms of XmppClient: joining and creating them (XEP-0045), their payloads, their archive
// (XEP-0313 with result set paging) and direct invitations (XEP-0249).
#include "xmppclient.h"

#include <strophe.h>

namespace yomba::net {

namespace {

constexpr const char* kMucNs = "http://jabber.org/protocol/muc";
constexpr const char* kMucUserNs = "http://jabber.org/protocol/muc#user";
constexpr const char* kMucOwnerNs = "http://jabber.org/protocol/muc#owner";
constexpr const char* kMucAdminNs = "http://jabber.org/protocol/muc#admin";
constexpr const char* kMamNs = "urn:xmpp:mam:2";
constexpr const char* kRsmNs = "http://jabber.org/protocol/rsm";
constexpr const char* kForwardNs = "urn:xmpp:forward:0";
constexpr const char* kSidNs = "urn:xmpp:sid:0";
constexpr const char* kDataNs = "jabber:x:data";
constexpr const char* kConferenceNs = "jabber:x:conference";
constexpr const char* kHintsNs = "urn:xmpp:hints";

QByteArray key(const QString& room)
{
    return room.toLower().toUtf8();
}

// The room's archive id of a message: its stanza-id stamped by the room itself.
QString stanzaId(xmpp_stanza_t* message, const QByteArray& room)
{
    // Other entities may stamp a stanza-id of their own, so one counts only when its "by" names
    // the room. The room must be passed in lower case, as "by" is lowered for the comparison.
    for (xmpp_stanza_t* c = xmpp_stanza_get_children(message); c; c = xmpp_stanza_get_next(c)) {
        const char* name = xmpp_stanza_get_name(c);
        const char* ns = xmpp_stanza_get_ns(c);
        if (name && ns && qstrcmp(name, "stanza-id") == 0 && qstrcmp(ns, kSidNs) == 0 &&
            attribute(c, "by").toLower() == room)
            return utf8(attribute(c, "id"));
    }
    return {};
}

} // namespace

// Only asks for entry. The outcome comes later through handlePresence(), as roomJoined() or by way
// of failRoom().
void XmppClient::joinRoom(const QString& room, const QString& nick, bool create)
{
    const QByteArray k = key(room);
    if (!m_online) {
        const QString name = room;
        post([name](XmppEvents& e) {
            e.roomFailed(name, QStringLiteral("service-unavailable"), QStringLiteral("not online"));
        });
        return;
    }
    // Stored before the presence is sent, because handlePresence() ignores a room that has no
    // entry. A second join of the same room replaces the old entry, its occupants included.
    Room r;
    r.name = room;
    r.nick = nick.toUtf8();
    r.create = create;
    m_rooms.insert(k, r);
    Stanza presence(m_ctx, "presence", nullptr, {{"to", k + '/' + r.nick}});
    xmpp_stanza_t* x = presence.add(Stanza(m_ctx, "x", kMucNs));
    Stanza history(m_ctx, "history", nullptr, {{"maxstanzas", "0"}});
    // With 1 as last argument libstrophe takes a reference of its own, so history still releases
    // the one it holds.
    xmpp_stanza_add_child_ex(x, history.get(), 1);
    sendStanza(presence);
}

void XmppClient::leaveRoom(const QString& room)
{
    const QByteArray k = key(room);
    const auto it = m_rooms.constFind(k);
    if (it == m_rooms.constEnd())
        return;
    // Sent before the removal because the nick is read from the entry. Once that is gone, the
    // room's echo of our exit finds nothing in handlePresence() and is not reported as "gone".
    sendStanza(
        Stanza(m_ctx, "presence", nullptr, {{"to", k + '/' + it->nick}, {"type", "unavailable"}}));
    m_rooms.remove(k);
}

// Sorts a room's presences: an error fails the room, "unavailable" is an exit, the rest are
// entries or updates. Our own go to selfPresence() or failRoom(), those of others become occupant
// events.
void XmppClient::handlePresence(xmpp_stanza_t* stanza)
{
    const QByteArray from = attribute(stanza, "from");
    const QByteArray room = bareJid(from).toLower();
    auto it = m_rooms.find(room);
    if (it == m_rooms.end())
        return;
    // The exit notices of a room being destroyed are dropped here, else our own would end the join
    // as "gone" before the destroy request's answer ends it as "item-not-found".
    if (it->destroying)
        return;
    const QByteArray type = attribute(stanza, "type");
    if (type == "error") {
        failRoom(room, errorCondition(stanza), errorText(stanza));
        return;
    }
    const QString nick = utf8(resourceOf(from));
    xmpp_stanza_t* x = child(stanza, "x", kMucUserNs);
    QSet<QByteArray> status;
    for (xmpp_stanza_t* c = x ? xmpp_stanza_get_children(x) : nullptr; c;
         c = xmpp_stanza_get_next(c)) {
        if (xmpp_stanza_is_tag(c) && qstrcmp(xmpp_stanza_get_name(c), "status") == 0)
            status.insert(attribute(c, "code"));
    }
    // Status 110 marks our own presence; the nick comparison recognises one that comes without the
    // code.
    const bool self = status.contains("110") || resourceOf(from) == it->nick;
    xmpp_stanza_t* item = child(x, "item", nullptr);
    // Events carry the room's name as the caller spelled it, not the lower-cased key.
    const QString name = it->name;
    if (type == "unavailable") {
        if (self) {
            QString reason = utf8(text(child(item, "reason", nullptr)));
            failRoom(room, QStringLiteral("gone"), reason);
        } else if (it->occupants.remove(nick)) {
            post([name, nick](XmppEvents& e) { e.occupantLeft(name, nick); });
        }
        return;
    }
    if (self) {
        selfPresence(room, *it, status.contains("201"));
        return;
    }
    // Occupants send presence again when their state changes; only the first counts as an entry,
    // so realJid and owner are as they were at that moment.
    if (it->occupants.contains(nick))
        return;
    it->occupants.insert(nick);
    const QString realJid = utf8(bareJid(attribute(item, "jid")));
    const bool owner = attribute(item, "affiliation") == "owner";
    post([name, nick, realJid, owner](XmppEvents& e) {
        e.occupantJoined(name, nick, realJid, owner);
    });
}

// Our entry has three outcomes: an existing room is joined at once, a new one we wanted is
// configured first, and a new one we did not want is destroyed.
void XmppClient::selfPresence(const QByteArray& room, Room& r, bool created)
{
    if (r.joined)
        return;
    const QString name = r.name;
    if (!created) {
        r.joined = true;
        post([name](XmppEvents& e) { e.roomJoined(name); });
        return;
    }
    if (!r.create) {
        // The server made the room on our entry; a joiner must not: it goes again. The
        // answer comes once it is gone (the server tells its occupants first), so that a new
        // entry is not taken for this one.
        r.destroying = true;
        Stanza query(m_ctx, "query", kMucOwnerNs);
        query.add(Stanza(m_ctx, "destroy"));
        // Whether the destroy request succeeded is not looked at: either way the join ends through
        // failRoom().
        sendIq(room, "set", std::move(query), [this, room](xmpp_stanza_t*, bool) {
            failRoom(room, QStringLiteral("item-not-found"), QStringLiteral("no such room"));
        });
        return;
    }
    // A new room stays locked to others until its owner has submitted the configuration, so
    // roomJoined() waits for that.
    configureRoom(room, false, [this, room, name] {
        // Found again by key, because leaveRoom() may have removed the entry while the requests
        // were under way; the reference r must not be used in here.
        auto it = m_rooms.find(room);
        if (it == m_rooms.end())
            return;
        it->joined = true;
        post([name](XmppEvents& e) { e.roomJoined(name); });
    });
}

// Takes two requests, one to get the form and one to submit it. done runs only after the second
// succeeds and may be empty; a failure of either goes to failRoom().
void XmppClient::configureRoom(const QByteArray& room, bool membersOnly, std::function<void()> done)
{
    // The room's own form, read first, is sent back with our choices in it: fields this server
    // does not have are never sent, those we do not set keep their values.
    sendIq(room, "get", Stanza(m_ctx, "query", kMucOwnerNs),
           [this, room, membersOnly, done](xmpp_stanza_t* reply, bool ok) {
               // child() passes null through, so a reply without query or form ends as a null
               // form. If the request itself succeeded, that is reported as
               // "feature-not-implemented".
               xmpp_stanza_t* form = child(child(reply, "query", kMucOwnerNs), "x", kDataNs);
               if (!ok || !form) {
                   failRoom(room,
                            ok ? QStringLiteral("feature-not-implemented") : errorCondition(reply),
                            errorText(reply));
                   return;
               }
               const QHash<QByteArray, QByteArray> ours = {
                   {"muc#roomconfig_persistentroom", "1"},
                   {"muc#roomconfig_membersonly", membersOnly ? "1" : "0"},
                   {"muc#roomconfig_whois", "moderators"},
                   {"muc#roomconfig_enablearchiving", "1"},
               };
               Stanza query(m_ctx, "query", kMucOwnerNs);
               xmpp_stanza_t* submit = query.add(Stanza(m_ctx, "x", kDataNs, {{"type", "submit"}}));
               for (xmpp_stanza_t* f = xmpp_stanza_get_children(form); f;
                    f = xmpp_stanza_get_next(f)) {
                   // Text between elements, fields without a name and "fixed" fields, which only
                   // display text, have no answer to send back.
                   const QByteArray var = attribute(f, "var");
                   if (!xmpp_stanza_is_tag(f) || qstrcmp(xmpp_stanza_get_name(f), "field") != 0 ||
                       var.isEmpty() || attribute(f, "type") == "fixed")
                       continue;
                   Stanza field(m_ctx, "field", nullptr, {{"var", var}});
                   // With membersOnly set, a form that offers muc#roomconfig_membersonly as "0"
                   // goes back with "1"; a field absent from ours is copied as it came.
                   if (ours.contains(var)) {
                       field.addText(m_ctx, "value", ours.value(var));
                   } else {
                       // A field may hold several values, so each is copied; one without a value
                       // goes back empty.
                       for (xmpp_stanza_t* v = xmpp_stanza_get_children(f); v;
                            v = xmpp_stanza_get_next(v)) {
                           if (xmpp_stanza_is_tag(v) &&
                               qstrcmp(xmpp_stanza_get_name(v), "value") == 0)
                               field.addText(m_ctx, "value", text(v));
                       }
                   }
                   xmpp_stanza_add_child_ex(submit, field.get(), 1);
               }
               sendIq(room, "set", std::move(query),
                      [this, room, done](xmpp_stanza_t* answer, bool done_ok) {
                          if (!done_ok)
                              failRoom(room, errorCondition(answer), errorText(answer));
                          else if (done)
                              done();
                      });
           });
}

// Does nothing for a room without an entry. Success raises no event; a refusal ends in failRoom().
void XmppClient::closeRoom(const QString& room, const QStringList& memberJids)
{
    const QByteArray k = key(room);
    if (!m_rooms.contains(k))
        return;
    // One request per account, then members only: the server applies them in order.
    for (const QString& jid : memberJids) {
        Stanza query(m_ctx, "query", kMucAdminNs);
        query.add(
            Stanza(m_ctx, "item", nullptr, {{"affiliation", "member"}, {"jid", jid.toUtf8()}}));
        sendIq(k, "set", std::move(query), [this, k](xmpp_stanza_t* reply, bool ok) {
            if (!ok)
                failRoom(k, errorCondition(reply), errorText(reply));
        });
    }
    // The other settings go out again with the same values as at creation; only members-only
    // changes.
    configureRoom(k, true, {});
}

// The payload goes out twice, as the body and in an element of kPayloadNamespace, and
// handleMessage() reads only the latter. The store hint asks the server to archive the message,
// which queryArchive() depends on. The bytes are handed on as a C string, so they must not contain
// a zero.
void XmppClient::sendToRoom(const QString& room, const QByteArray& payload)
{
    const QByteArray k = key(room);
    Stanza message(m_ctx, "message", nullptr, {{"type", "groupchat"}, {"to", k}, {"id", nextId()}});
    message.addText(m_ctx, "body", payload);
    message.addText(m_ctx, "payload", payload, kPayloadNamespace);
    message.add(Stanza(m_ctx, "store", kHintsNs));
    sendStanza(message);
}

// Goes straight to the account rather than through the room, so it needs no entry in m_rooms.
void XmppClient::sendInvitation(const QString& toJid, const QString& room, const QString& reason)
{
    Stanza message(m_ctx, "message", nullptr, {{"to", toJid.toUtf8()}, {"id", nextId()}});
    if (reason.isEmpty())
        message.add(Stanza(m_ctx, "x", kConferenceNs, {{"jid", room.toUtf8()}}));
    else
        message.add(Stanza(m_ctx, "x", kConferenceNs,
                           {{"jid", room.toUtf8()}, {"reason", reason.toUtf8()}}));
    sendStanza(message);
}

// The order of the tests matters, as the first match ends the handling: errors, archive results,
// invitations, then live payloads.
void XmppClient::handleMessage(xmpp_stanza_t* stanza)
{
    const QByteArray from = attribute(stanza, "from");
    const QByteArray room = bareJid(from).toLower();
    const QByteArray type = attribute(stanza, "type");
    // Tested first because an error may carry the content of the message it answers: a bounced
    // invitation of ours would otherwise be taken for one sent to us.
    if (type == "error") {
        if (m_rooms.contains(room))
            failRoom(room, errorCondition(stanza), errorText(stanza));
        return;
    }
    if (xmpp_stanza_t* result = child(stanza, "result", kMamNs)) {
        handleArchived(room, result);
        return;
    }
    if (xmpp_stanza_t* x = child(stanza, "x", kConferenceNs)) {
        const QString toRoom = utf8(attribute(x, "jid"));
        const QString by = utf8(bareJid(from));
        const QString reason = utf8(attribute(x, "reason"));
        if (!toRoom.isEmpty())
            post([toRoom, by, reason](XmppEvents& e) { e.invited(toRoom, by, reason); });
        return;
    }
    // Chat without a payload element, private messages and rooms we have not asked to enter are
    // passed over.
    const auto it = m_rooms.constFind(room);
    xmpp_stanza_t* p = child(stanza, "payload", kPayloadNamespace);
    if (type != "groupchat" || it == m_rooms.constEnd() || !p)
        return;
    const QString name = it->name;
    const QString nick = utf8(resourceOf(from));
    const QString id = stanzaId(stanza, room);
    const QByteArray payload = text(p);
    post([name, nick, id, payload](XmppEvents& e) { e.payload(name, nick, id, payload, false); });
}

// The query id keeps concurrent queries apart. Each holds the room's key for addressing and
// comparing, its name as spelled for events, and the id to go on from, at first afterId.
void XmppClient::queryArchive(const QString& room, const QString& afterId)
{
    const QByteArray queryId = nextId();
    m_archive.insert(queryId, ArchiveQuery{key(room), room, afterId.toUtf8()});
    requestArchivePage(queryId);
}

// Asks for one page and calls itself from the answer until the archive is read. With 120 messages
// and full pages of 50, three requests bring 50, 50 and 20. Every page uses the same query id, so
// handleArchived() can match its results.
void XmppClient::requestArchivePage(const QByteArray& queryId)
{
    const ArchiveQuery q = m_archive.value(queryId);
    Stanza query(m_ctx, "query", kMamNs, {{"queryid", queryId}});
    xmpp_stanza_t* set = query.add(Stanza(m_ctx, "set", kRsmNs));
    Stanza max(m_ctx, "max");
    xmpp_stanza_t* count = xmpp_stanza_new(m_ctx);
    xmpp_stanza_set_text(count, "50"); // the server may give fewer; paging takes the rest
    // With 0 the parent takes over our reference, so count needs no release.
    xmpp_stanza_add_child_ex(max.get(), count, 0);
    xmpp_stanza_add_child_ex(set, max.get(), 1);
    // Without an "after" the page starts at the oldest message.
    if (!q.lastId.isEmpty()) {
        Stanza after(m_ctx, "after");
        xmpp_stanza_t* t = xmpp_stanza_new(m_ctx);
        xmpp_stanza_set_text(t, q.lastId.constData());
        xmpp_stanza_add_child_ex(after.get(), t, 0);
        xmpp_stanza_add_child_ex(set, after.get(), 1);
    }
    sendIq(q.room, "set", std::move(query), [this, queryId](xmpp_stanza_t* reply, bool ok) {
        auto it = m_archive.find(queryId);
        if (it == m_archive.end())
            return;
        // A copy, since erasing the entry below leaves the iterator invalid while name and lastId
        // are still needed.
        const ArchiveQuery done = it.value();
        if (!ok) {
            m_archive.erase(it);
            const QString name = done.name, condition = errorCondition(reply),
                          why = errorText(reply);
            // Posted directly instead of through failRoom(), because a query works without an
            // entry in m_rooms and its refusal does not end a stay in the room.
            post([name, condition, why](XmppEvents& e) { e.roomFailed(name, condition, why); });
            return;
        }
        xmpp_stanza_t* fin = child(reply, "fin", kMamNs);
        const QByteArray last = text(child(child(fin, "set", kRsmNs), "last", nullptr));
        if (!last.isEmpty())
            it->lastId = last;
        // A page without results has no "last". Paging must stop there too, as the next request
        // would repeat the same "after" without end.
        if (attribute(fin, "complete") == "true" || last.isEmpty()) {
            m_archive.erase(it);
            // If nothing follows "a7", the answer is "a7" again, so the caller can always use
            // lastId for its next query.
            const QString name = done.name, lastId = utf8(last.isEmpty() ? done.lastId : last);
            post([name, lastId](XmppEvents& e) { e.archiveDone(name, lastId); });
            return;
        }
        requestArchivePage(queryId);
    });
}

// Takes one archived message of a running query. from must be the lower-cased bare JID, as
// handleMessage() passes it, to equal the stored key.
void XmppClient::handleArchived(const QByteArray& from, xmpp_stanza_t* result)
{
    // Only the room itself answers our query: a result from anyone else is not its archive.
    const auto it = m_archive.find(attribute(result, "queryid"));
    if (it == m_archive.end() || it->room != from)
        return;
    // Moved on before the payload is looked for, so that messages without one are also counted as
    // read.
    const QByteArray id = attribute(result, "id");
    if (!id.isEmpty())
        it->lastId = id;
    xmpp_stanza_t* message = child(child(result, "forwarded", kForwardNs), "message", nullptr);
    xmpp_stanza_t* p = child(message, "payload", kPayloadNamespace);
    if (!p)
        return;
    const QString name = it->name;
    // The nick stands in the forwarded message's own sender; the outer message comes from the room
    // itself.
    const QString nick = utf8(resourceOf(attribute(message, "from")));
    const QString sid = utf8(id);
    const QByteArray payload = text(p);
    post([name, nick, sid, payload](XmppEvents& e) { e.payload(name, nick, sid, payload, true); });
}

} // namespace yomba::net
