/*
 * Builds and reads libstrophe stanza trees. A Stanza releases its reference when destroyed unless
 * add() has passed it to a parent, so only the root of a finished tree is left to release. The
 * readers of stanzas accept null and answer null or empty, which lets callers chain child()
 * without a check at each step.
 */
#include "xmppstanza.h"

#include <strophe.h>

namespace yomba::net {

Stanza::Stanza(xmpp_ctx_t* ctx, const char* name, const char* ns, Attributes attrs)
    : m_s(xmpp_stanza_new(ctx))
{
    xmpp_stanza_set_name(m_s, name);
    if (ns)
        xmpp_stanza_set_ns(m_s, ns);
    for (const auto& [key, value] : attrs)
        xmpp_stanza_set_attribute(m_s, key, value.constData());
}

Stanza::~Stanza()
{
    if (m_s)
        xmpp_stanza_release(m_s);
}

xmpp_stanza_t* Stanza::add(Stanza child)
{
    // Emptied first so that child's destructor releases nothing: the parent takes over the
    // reference. The returned pointer is only borrowed and must not outlive the parent.
    xmpp_stanza_t* c = std::exchange(child.m_s, nullptr);
    xmpp_stanza_add_child_ex(m_s, c, 0);
    return c;
}

void Stanza::addText(xmpp_ctx_t* ctx, const char* name, const QByteArray& text, const char* ns)
{
    Stanza element(ctx, name, ns);
    xmpp_stanza_t* t = xmpp_stanza_new(ctx);
    xmpp_stanza_set_text(t, text.constData());
    xmpp_stanza_add_child_ex(element.m_s, t, 0);
    add(std::move(element));
}

QByteArray attribute(xmpp_stanza_t* s, const char* name)
{
    const char* v = s ? xmpp_stanza_get_attribute(s, name) : nullptr;
    return v ? QByteArray(v) : QByteArray();
}

xmpp_stanza_t* child(xmpp_stanza_t* s, const char* name, const char* ns)
{
    if (!s)
        return nullptr;
    for (xmpp_stanza_t* c = xmpp_stanza_get_children(s); c; c = xmpp_stanza_get_next(c)) {
        if (!xmpp_stanza_is_tag(c))
            continue;
        const char* n = xmpp_stanza_get_name(c);
        const char* cns = xmpp_stanza_get_ns(c);
        if ((!name || (n && qstrcmp(n, name) == 0)) && (!ns || (cns && qstrcmp(cns, ns) == 0)))
            return c;
    }
    return nullptr;
}

QByteArray text(xmpp_stanza_t* s)
{
    if (!s)
        return {};
    char* t = xmpp_stanza_get_text(s);
    if (!t)
        return {};
    // The text is an allocation of the stanza's context, so it is copied and then freed through
    // that same context.
    QByteArray out(t);
    xmpp_free(xmpp_stanza_get_context(s), t);
    return out;
}

QString utf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

QByteArray bareJid(const QByteArray& jid)
{
    const qsizetype slash = jid.indexOf('/');
    return slash < 0 ? jid : jid.left(slash);
}

QByteArray resourceOf(const QByteArray& jid)
{
    const qsizetype slash = jid.indexOf('/');
    return slash < 0 ? QByteArray() : jid.mid(slash + 1);
}

static constexpr const char* kStanzasNs = "urn:ietf:params:xml:ns:xmpp-stanzas";

QString errorCondition(xmpp_stanza_t* s)
{
    xmpp_stanza_t* error = child(s, "error", nullptr);
    for (xmpp_stanza_t* c = error ? xmpp_stanza_get_children(error) : nullptr; c;
         c = xmpp_stanza_get_next(c)) {
        const char* ns = xmpp_stanza_get_ns(c);
        const char* n = xmpp_stanza_get_name(c);
        // The "text" element shares the conditions' namespace and may stand beside one, so it is
        // skipped by name.
        if (xmpp_stanza_is_tag(c) && ns && n && qstrcmp(ns, kStanzasNs) == 0 &&
            qstrcmp(n, "text") != 0)
            return QString::fromLatin1(n);
    }
    // An error without a known condition still gets a name; empty means there was no error
    // element.
    return error ? QStringLiteral("undefined-condition") : QString();
}

QString errorText(xmpp_stanza_t* s)
{
    return utf8(text(child(child(s, "error", nullptr), "text", kStanzasNs)));
}

} // namespace yomba::net
