#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <utility>

struct _xmpp_ctx_t;
struct _xmpp_stanza_t;

namespace yomba::net {

// A libstrophe stanza held by its one reference: the small tree builder and reader the
// transport needs.
class Stanza {
public:
    using Attributes = std::initializer_list<std::pair<const char*, QByteArray>>;

    Stanza(_xmpp_ctx_t* ctx, const char* name, const char* ns = nullptr, Attributes attrs = {});
    Stanza(Stanza&& other) noexcept : m_s(std::exchange(other.m_s, nullptr)) {}
    Stanza(const Stanza&) = delete;
    Stanza& operator=(const Stanza&) = delete;
    ~Stanza();

    _xmpp_stanza_t* get() const { return m_s; }
    // Adds child (taking it) and returns it, for chains.
    _xmpp_stanza_t* add(Stanza child);
    // A child element holding text.
    void addText(_xmpp_ctx_t* ctx, const char* name, const QByteArray& text,
                 const char* ns = nullptr);

private:
    _xmpp_stanza_t* m_s;
};

// Reading: the attribute, the first child by name and namespace (either may be null), its text.
QByteArray attribute(_xmpp_stanza_t* s, const char* name);
_xmpp_stanza_t* child(_xmpp_stanza_t* s, const char* name, const char* ns);
QByteArray text(_xmpp_stanza_t* s);
QString utf8(const QByteArray& bytes);

// The bare JID (local@domain) and the resource of a full JID.
QByteArray bareJid(const QByteArray& jid);
QByteArray resourceOf(const QByteArray& jid);

// The condition of a stanza's <error> (e.g. "item-not-found") and its text.
QString errorCondition(_xmpp_stanza_t* s);
QString errorText(_xmpp_stanza_t* s);

} // namespace yomba::net
