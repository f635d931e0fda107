// The XMPP transport against the private test server (tests/net/prosody.sh).
#include "xmppclient.h"
#include "xmpptransport.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace yomba::net;

namespace {

// One flat record serves all the callbacks, so the meaning of a and b depends on kind: a payload
// event keeps the nick in a and the stanza id in b, while a failed event keeps the failure code in
// a and its reason in b.
struct Event {
    QString
        kind; // online, failed, dropped, joined, roomFailed, occupant, left, payload, done, invited
    QString room;
    QString a; // nick, condition, reason, lastId, failure...
    QString b; // real JID, stanza id, text, from...
    QByteArray payload;
    bool archive = false;
};

// Turns each callback into an Event appended in order of arrival. Nothing is ever removed, so
// counts run over the whole life of the recorder: a second login shows as two online events, and a
// test that waits for one must expect 2.
class Recorder : public XmppEvents {
public:
    QList<Event> events;

    void online(bool resumed) override
    {
        // A fresh login leaves a as a null string, which the tests compare with QString() to tell
        // it from a resumption.
        add(QStringLiteral("online"), {}, resumed ? QStringLiteral("resumed") : QString());
    }
    void failed(XmppFailure f, const QString& reason) override
    {
        // The enum value is stored as decimal text, and the tests read it back with toInt() before
        // comparing it with an XmppFailure.
        add(QStringLiteral("failed"), {}, QString::number(int(f)), reason);
    }
    void dropped(const QString& reason) override { add(QStringLiteral("dropped"), {}, reason); }
    void roomJoined(const QString& room) override { add(QStringLiteral("joined"), room); }
    void roomFailed(const QString& room, const QString& condition, const QString& text) override
    {
        add(QStringLiteral("roomFailed"), room, condition, text);
    }
    // The unnamed bool is not recorded, so no test can depend on it.
    void occupantJoined(const QString& room, const QString& nick, const QString& realJid,
                        bool) override
    {
        add(QStringLiteral("occupant"), room, nick, realJid);
    }
    void occupantLeft(const QString& room, const QString& nick) override
    {
        add(QStringLiteral("left"), room, nick);
    }
    void payload(const QString& room, const QString& nick, const QString& stanzaId,
                 const QByteArray& payload, bool fromArchive) override
    {
        add(QStringLiteral("payload"), room, nick, stanzaId, payload, fromArchive);
    }
    void archiveDone(const QString& room, const QString& lastId) override
    {
        add(QStringLiteral("done"), room, lastId);
    }
    void invited(const QString& room, const QString& fromJid, const QString& reason) override
    {
        add(QStringLiteral("invited"), room, fromJid, reason);
    }

    // Returns a filtered copy that keeps the order of arrival, so first() and last() are the
    // earliest and latest of that kind. Two calls give two separate lists: iterators must come
    // from one named copy, and first() needs a wait or check that the list is not empty.
    QList<Event> of(const QString& kind) const
    {
        QList<Event> out;
        for (const Event& e : events) {
            if (e.kind == kind)
                out.append(e);
        }
        return out;
    }
    int count(const QString& kind) const { return int(of(kind).size()); }
    // Splits live payloads from those read out of the archive, so that a test of one is not
    // disturbed by the other.
    QList<Event> payloads(bool archive) const
    {
        QList<Event> out;
        for (const Event& e : of(QStringLiteral("payload"))) {
            if (e.archive == archive)
                out.append(e);
        }
        return out;
    }

private:
    void add(const QString& kind, const QString& room = {}, const QString& a = {},
             const QString& b = {}, const QByteArray& payload = {}, bool archive = false)
    {
        Event e;
        e.kind = kind;
        e.room = room;
        e.a = a;
        e.b = b;
        e.payload = payload;
        e.archive = archive;
        events.append(e);
    }
};

// The client is given the address of the events member, so a Peer has to stay where it was built.
// online() puts it on the heap, where passing the unique_ptr around leaves that address unchanged.
struct Peer {
    XmppClient client;
    Recorder events;
    QString jid;
    Peer() { client.setEvents(&events); }
};

// A port of 127.0.0.1 nobody listens on: one the system just gave and took back.
quint16 closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed sin_port asks the system to choose a free port at bind; getsockname then tells
    // which one it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    quint16 port = 0;
    // If either call fails, or socket() already did, port stays 0, which the caller has to check.
    // listen() is never called, so the port accepts no connection even before the close.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

constexpr int kWait = 15000; // an upper bound only: each case ends as soon as its event comes

} // namespace

// Qt Test runs initTestCase first, and it fills the fields below from the server's folder; the
// test slots then read them. Test slots open their own connections and the room tests use fresh
// room names, so they share the server and its accounts but no recorder or room.
class TestXmpp : public QObject {
    Q_OBJECT

    QString m_dir;
    // Zero means not configured; initTestCase fails if it is still zero after the env file is
    // read.
    quint16 m_port = 0;
    QString m_domain, m_muc, m_ca, m_otherCa;

    // Builds the login for a test account on the shared server. It connects to the loopback
    // address while the JID carries the server's own domain. The password is the whole content of
    // the account's file, untrimmed, so a trailing newline in that file would become part of it.
    // This is an overload of the test slot login(), told apart by its argument.
    XmppLogin login(const QString& name) const
    {
        XmppLogin l;
        l.host = QStringLiteral("127.0.0.1");
        l.port = m_port;
        l.jid = name + QLatin1Char('@') + m_domain;
        QFile f(m_dir + QLatin1Char('/') + name + QStringLiteral(".password"));
        if (f.open(QIODevice::ReadOnly))
            l.password = QString::fromUtf8(f.readAll());
        l.caFile = m_ca;
        return l;
    }

    // Connects an account and waits until it is online. Returns null if that does not happen in
    // time, so callers must check the pointer before using it.
    std::unique_ptr<Peer> online(const QString& name)
    {
        auto peer = std::make_unique<Peer>();
        peer->jid = name + QLatin1Char('@') + m_domain;
        peer->client.connectToServer(login(name));
        // QTRY_VERIFY_WITH_TIMEOUT leaves the enclosing function with a plain return when it
        // fails, which does not compile where a value must be returned. The void lambda gives it
        // something to leave; the code after it runs either way and so has to check the result
        // itself.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(peer->events.count(QStringLiteral("online")) == 1, kWait);
        }();
        if (!peer->client.isOnline())
            return nullptr;
        return peer;
    }

    // Makes a room address such as payloads-RANDOM@MUC, where RANDOM is a 64-bit number written in
    // base 36. The server keeps running between tests, so a fixed name could meet the occupants or
    // archive of an earlier one.
    QString freshRoom(const char* what) const
    {
        return QStringLiteral("%1-%2@%3")
            .arg(QLatin1String(what))
            .arg(QRandomGenerator::global()->generate64(), 0, 36)
            .arg(m_muc);
    }

    // The room made by owner and joined by the others, each seeing that it is in.
    bool enter(Peer& owner, const QList<Peer*>& others, const QString& room)
    {
        // The owner has to be in before the others try, because they join with false and so cannot
        // create the room. His nick is always "owner", which the payload checks rely on.
        owner.client.joinRoom(room, QStringLiteral("owner"), true);
        bool ok = false;
        // A failed wait returns from this lambda alone, so ok is set as its last step and stays
        // false if any join timed out.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(owner.events.count(QStringLiteral("joined")) == 1, kWait);
            for (Peer* p : others) {
                // The nick is the part of the JID before the @, so the account bob enters as
                // "bob". The wait for a count of exactly 1 means that a peer passed here must not
                // have joined any room before.
                p->client.joinRoom(room, p->jid.section(QLatin1Char('@'), 0, 0), false);
                QTRY_VERIFY_WITH_TIMEOUT(p->events.count(QStringLiteral("joined")) == 1, kWait);
            }
            ok = true;
        }();
        return ok;
    }

private slots:
    // A skip or failure here keeps all the test slots from running. Without the environment
    // variable, or with a skip file in the folder, the run counts as skipped and not as failed.
    void initTestCase()
    {
        m_dir = qEnvironmentVariable("YOMBA_TEST_XMPP");
        if (m_dir.isEmpty())
            QSKIP("YOMBA_TEST_XMPP names no test server folder");
        QFile skip(m_dir + QStringLiteral("/skip"));
        if (skip.open(QIODevice::ReadOnly))
            QSKIP(qPrintable(QStringLiteral("no test server: ") +
                             QString::fromUtf8(skip.readAll()).trimmed()));
        QFile env(m_dir + QStringLiteral("/env"));
        QVERIFY2(env.open(QIODevice::ReadOnly), "the test server wrote no env file");
        // Lines have the form key=value, and the value is everything after the first equals sign.
        // A line without one, such as the empty piece after the last newline, gives indexOf -1 and
        // so mid(0); it matches none of the prefixes and is ignored.
        for (const QByteArray& line : env.readAll().split('\n')) {
            const QString value = QString::fromUtf8(line.mid(line.indexOf('=') + 1));
            if (line.startsWith("port="))
                m_port = quint16(value.toUInt());
            else if (line.startsWith("domain="))
                m_domain = value;
            else if (line.startsWith("muc="))
                m_muc = value;
            else if (line.startsWith("ca="))
                m_ca = value;
        }
        // An authority other than the one in m_ca; the "another authority" row expects a login
        // that trusts it to end in a TLS failure.
        m_otherCa = m_dir + QStringLiteral("/other-ca.pem");
        QVERIFY(m_port != 0);
    }

    // The two certificate columns hold short keys, "ca" or "other", which login() turns into
    // paths. An empty password means the account's own. portShift works as a flag: any value but 0
    // selects a closed port, and the number is not added to anything.
    void login_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("portShift");
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<QString>("sslCertFile");
        QTest::addColumn<int>("failure"); // -1: online

        QTest::newRow("right password")
            << QString() << 0 << QStringLiteral("ca") << QString() << -1;
        QTest::newRow("ca from SSL_CERT_FILE")
            << QString() << 0 << QString() << QStringLiteral("ca") << -1;
        QTest::newRow("wrong password") << QStringLiteral("not-it") << 0 << QStringLiteral("ca")
                                        << QString() << int(XmppFailure::LoginRefused);
        QTest::newRow("closed port")
            << QString() << 1 << QStringLiteral("ca") << QString() << int(XmppFailure::Unreachable);
        QTest::newRow("no ca file")
            << QString() << 0 << QString() << QString() << int(XmppFailure::Tls);
        QTest::newRow("another authority")
            << QString() << 0 << QStringLiteral("other") << QString() << int(XmppFailure::Tls);
    }
    void login()
    {
        QFETCH(QString, password);
        QFETCH(int, portShift);
        QFETCH(QString, caFile);
        QFETCH(QString, sslCertFile);
        QFETCH(int, failure);
        // Any key but the two known ones, the empty one included, gives an empty path, which
        // stands for no CA file.
        const auto path = [this](const QString& which) {
            return which == QLatin1String("ca")      ? m_ca
                   : which == QLatin1String("other") ? m_otherCa
                                                     : QString();
        };
        // The environment belongs to the whole process, so a value left behind would change the
        // later rows and tests.
        const QByteArray oldCertFile = qgetenv("SSL_CERT_FILE");
        if (!sslCertFile.isEmpty())
            qputenv("SSL_CERT_FILE", QFile::encodeName(path(sslCertFile)));
        // Runs on every way out, including the return inside a failed QVERIFY. qgetenv gives the
        // same empty result for an unset and an empty variable, so both end up unset.
        const auto restore = qScopeGuard([&] {
            if (oldCertFile.isEmpty())
                qunsetenv("SSL_CERT_FILE");
            else
                qputenv("SSL_CERT_FILE", oldCertFile);
        });

        XmppLogin l = login(QStringLiteral("alice"));
        if (!password.isEmpty())
            l.password = password;
        if (portShift) {
            // A port of 127.0.0.1 nobody listens on: one the system just gave and took back.
            l.port = closedPort();
            QVERIFY(l.port != 0);
        }
        // Replaces the path that the helper filled in. In the SSL_CERT_FILE row it becomes empty,
        // so the authority can be found through the environment alone.
        l.caFile = path(caFile);
        Peer peer;
        peer.client.connectToServer(l);
        // Waits for any event and not for the expected one, so a wrong outcome shows at once as a
        // mismatch of kind instead of running into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!peer.events.events.isEmpty(), kWait);
        const Event first = peer.events.events.first();
        if (failure < 0) {
            QCOMPARE(first.kind, QStringLiteral("online"));
            QCOMPARE(first.a, QString()); // a fresh login, not a resumption
            QVERIFY(peer.client.isOnline());
        } else {
            QCOMPARE(first.kind, QStringLiteral("failed"));
            QCOMPARE(first.a.toInt(), failure);
            QVERIFY(!first.b.isEmpty()); // a reason to show
            QVERIFY(!peer.client.isOnline());
            // One failure, no tries after it.
            QTest::qWait(300);
            QCOMPARE(peer.events.events.size(), 1);
        }
    }

    // The owner makes the room; a joiner enters it; payloads go both ways, each with the
    // room's archive id, in the order sent; the owner sees the joiner's account.
    void roomPayloads()
    {
        auto alice = online(QStringLiteral("alice"));
        auto bob = online(QStringLiteral("bob"));
        QVERIFY(alice && bob);
        const QString room = freshRoom("payloads");
        QVERIFY(enter(*alice, {bob.get()}, room));
        // One occupant event is expected although two are in the room: the owner is not told of
        // himself.
        QTRY_VERIFY_WITH_TIMEOUT(alice->events.count(QStringLiteral("occupant")) == 1, kWait);
        const Event seen = alice->events.of(QStringLiteral("occupant")).first();
        QCOMPARE(seen.a, QStringLiteral("bob"));
        // The real JID is expected in bare form, name@domain with no resource, since that is how
        // Peer::jid is built.
        QCOMPARE(seen.b, bob->jid);
        QCOMPARE(seen.room, room);

        constexpr int kCount = 20;
        for (int i = 0; i < kCount; ++i)
            alice->client.sendToRoom(room, "a" + QByteArray::number(i));
        bob->client.sendToRoom(room, "from bob <&>");
        // The room sends a message back to its sender too, so both sides wait for the same total:
        // 20 from the owner and 1 from bob, 21 in all.
        QTRY_VERIFY_WITH_TIMEOUT(bob->events.payloads(false).size() == kCount + 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(alice->events.payloads(false).size() == kCount + 1, kWait);
        QSet<QString> ids;
        int next = 0;
        for (const Event& e : bob->events.payloads(false)) {
            QCOMPARE(e.room, room);
            QVERIFY(!e.b.isEmpty());
            ids.insert(e.b);
            // The order is checked for the owner's messages alone: next moves from 0 to 20 as a0
            // to a19 go by. Bob's message may fall anywhere among them, as nothing orders two
            // senders against each other.
            if (e.a == QLatin1String("owner"))
                QCOMPARE(e.payload, "a" + QByteArray::number(next++));
        }
        QCOMPARE(next, kCount);
        // A set drops repeated values, so 21 entries prove that no two messages share an id.
        QCOMPARE(ids.size(), kCount + 1);
        const QList<Event> atAlice = alice->events.payloads(false);
        const auto fromBob = std::find_if(atAlice.begin(), atAlice.end(), [](const Event& e) {
            return e.a == QLatin1String("bob");
        });
        QVERIFY(fromBob != atAlice.end());
        QCOMPARE(fromBob->payload, QByteArray("from bob <&>"));
        QVERIFY(ids.contains(fromBob->b)); // one id for one message at every occupant

        bob->client.leaveRoom(room);
        QTRY_VERIFY_WITH_TIMEOUT(alice->events.count(QStringLiteral("left")) == 1, kWait);
        QCOMPARE(bob->events.count(QStringLiteral("roomFailed")), 0);
    }

    // The archive after an id holds exactly the later payloads, in order, over several pages.
    void archive_data()
    {
        QTest::addColumn<int>("after"); // index of the payload to start after; -1: from the first
        QTest::newRow("from the first") << -1;
        QTest::newRow("after the tenth") << 9;
        // The index of the last of the 120 payloads, so this row expects an empty result that
        // still ends with done.
        QTest::newRow("after the last") << 119;
    }
    void archive()
    {
        QFETCH(int, after);
        auto alice = online(QStringLiteral("alice"));
        auto carol = online(QStringLiteral("carol"));
        QVERIFY(alice && carol);
        const QString room = freshRoom("archive");
        QVERIFY(enter(*alice, {}, room));
        constexpr int kCount = 120; // more than a page of the server's
        for (int i = 0; i < kCount; ++i)
            alice->client.sendToRoom(room, "m" + QByteArray::number(i));
        QTRY_VERIFY_WITH_TIMEOUT(alice->events.payloads(false).size() == kCount, kWait);
        // The live copies supply both the archive ids to start from and the expected content, so
        // all of them must have arrived before the query.
        const QList<Event> live = alice->events.payloads(false);

        // A seat that was away reads it without being in the room.
        carol->client.queryArchive(room, after < 0 ? QString() : live[after].b);
        QTRY_VERIFY_WITH_TIMEOUT(carol->events.count(QStringLiteral("done")) == 1, kWait);
        QCOMPARE(carol->events.count(QStringLiteral("roomFailed")), 0);
        const QList<Event> got = carol->events.payloads(true);
        // With after at -1 this is 120, at 9 it is 110 and at 119 it is 0.
        QCOMPARE(got.size(), kCount - 1 - after);
        for (int i = 0; i < got.size(); ++i) {
            // With after at 9, got[0] is matched with live[10], which is m10: the payload whose id
            // was given is itself left out.
            QCOMPARE(got[i].payload, live[after + 1 + i].payload);
            QCOMPARE(got[i].b, live[after + 1 + i].b);
            QCOMPARE(got[i].a, QStringLiteral("owner"));
        }
        // In the row after the last payload nothing is delivered, and lastId is then the very id
        // the query started from.
        QCOMPARE(carol->events.of(QStringLiteral("done")).first().a, live.last().b);
    }

    // Members only: the members enter, anyone else is refused.
    void closeRoom()
    {
        auto alice = online(QStringLiteral("alice"));
        auto bob = online(QStringLiteral("bob"));
        auto carol = online(QStringLiteral("carol"));
        QVERIFY(alice && bob && carol);
        const QString room = freshRoom("closed");
        QVERIFY(enter(*alice, {}, room));
        // Bob is the one account listed; carol is left out, and she is the one refused below.
        alice->client.closeRoom(room, {bob->jid});
        // The close is done once the owner's next request comes back after it.
        alice->client.queryArchive(room, QString());
        QTRY_VERIFY_WITH_TIMEOUT(alice->events.count(QStringLiteral("done")) == 1, kWait);
        QCOMPARE(alice->events.count(QStringLiteral("roomFailed")), 0);

        bob->client.joinRoom(room, QStringLiteral("bob"), false);
        carol->client.joinRoom(room, QStringLiteral("carol"), false);
        QTRY_VERIFY_WITH_TIMEOUT(bob->events.count(QStringLiteral("joined")) == 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(carol->events.count(QStringLiteral("roomFailed")) == 1, kWait);
        // The condition a members-only room gives to someone who is not a member.
        QCOMPARE(carol->events.of(QStringLiteral("roomFailed")).first().a,
                 QStringLiteral("registration-required"));
        QCOMPARE(carol->events.count(QStringLiteral("joined")), 0);
    }

    // Only the room's own messages are payloads: an account outside the room that posts to it,
    // or sends our element to a seat directly, reaches no seat.
    void outsiders()
    {
        auto alice = online(QStringLiteral("alice"));
        auto bob = online(QStringLiteral("bob"));
        auto stranger = online(QStringLiteral("stranger"));
        QVERIFY(alice && bob && stranger);
        const QString room = freshRoom("outsiders");
        QVERIFY(enter(*alice, {bob.get()}, room));
        // The stranger is online but has never joined this room.
        stranger->client.sendToRoom(room, "forged");
        stranger->client.sendToRoom(alice->jid, "forged directly"); // a groupchat message to her
        // After the stranger's, a seat's own: once it is in, the others would have been too.
        QTest::qWait(200);
        bob->client.sendToRoom(room, "real");
        QTRY_VERIFY_WITH_TIMEOUT(alice->events.payloads(false).size() == 1, kWait);
        QTest::qWait(200);
        // The wait above ends as soon as the first payload is in, so the count is taken again
        // after a pause to catch one that comes late.
        QCOMPARE(alice->events.payloads(false).size(), 1);
        QCOMPARE(alice->events.payloads(false).first().payload, QByteArray("real"));
        QCOMPARE(alice->events.count(QStringLiteral("roomFailed")), 0);
    }

    // A joiner never makes a room: a room that does not exist is not found, and stays so.
    void missingRoom()
    {
        auto dave = online(QStringLiteral("dave"));
        auto alice = online(QStringLiteral("alice"));
        QVERIFY(dave && alice);
        const QString room = freshRoom("missing");
        // The second try shows that the first did not create the room as a side effect. Events
        // pile up, so the expected count equals the number of the attempt.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            dave->client.joinRoom(room, QStringLiteral("dave"), false);
            QTRY_VERIFY_WITH_TIMEOUT(dave->events.count(QStringLiteral("roomFailed")) == attempt,
                                     kWait);
            QCOMPARE(dave->events.of(QStringLiteral("roomFailed")).last().a,
                     QStringLiteral("item-not-found"));
            QCOMPARE(dave->events.of(QStringLiteral("roomFailed")).last().room, room);
        }
        QCOMPARE(dave->events.count(QStringLiteral("joined")), 0);
        // Its owner can still make it, as a new room configured by him.
        alice->client.joinRoom(room, QStringLiteral("owner"), true);
        QTRY_VERIFY_WITH_TIMEOUT(alice->events.count(QStringLiteral("joined")) == 1, kWait);
        dave->client.joinRoom(room, QStringLiteral("dave"), false);
        QTRY_VERIFY_WITH_TIMEOUT(dave->events.count(QStringLiteral("joined")) == 1, kWait);
    }

    void invitation()
    {
        auto alice = online(QStringLiteral("alice"));
        auto erin = online(QStringLiteral("erin"));
        QVERIFY(alice && erin);
        const QString room = freshRoom("invite");
        alice->client.sendInvitation(erin->jid, room, QStringLiteral("a table of three"));
        // Every session of the account gets it, other tests' too: ours is the one for our room.
        const auto ours = [&] {
            // The list is kept in a local because of() returns a new copy at each call, and begin
            // and end must belong to the same one.
            const QList<Event> all = erin->events.of(QStringLiteral("invited"));
            const auto it = std::find_if(all.begin(), all.end(),
                                         [&](const Event& e) { return e.room == room; });
            // The event is copied into the optional, since the iterator points into a list that
            // ends with this lambda.
            return it == all.end() ? std::optional<Event>() : std::optional<Event>(*it);
        };
        QTRY_VERIFY_WITH_TIMEOUT(ours().has_value(), kWait);
        const Event e = *ours();
        QCOMPARE(e.a, alice->jid);
        QCOMPARE(e.b, QStringLiteral("a table of three"));
    }

    // A connection broken under the stream comes back resumed: still in the room, and the
    // payloads sent meanwhile arrive, none lost, none twice.
    void resume()
    {
        auto alice = online(QStringLiteral("alice"));
        auto frank = online(QStringLiteral("frank"));
        QVERIFY(alice && frank);
        const QString room = freshRoom("resume");
        QVERIFY(enter(*alice, {frank.get()}, room));
        alice->client.sendToRoom(room, "before");
        QTRY_VERIFY_WITH_TIMEOUT(frank->events.payloads(false).size() == 1, kWait);

        // Cuts the connection without a logout, so the server can keep the session for a
        // resumption.
        frank->client.breakConnection();
        // What the dropped seat sends before it is back goes out once it is.
        frank->client.sendToRoom(room, "while away");
        QTRY_VERIFY_WITH_TIMEOUT(frank->events.count(QStringLiteral("dropped")) == 1, kWait);
        for (int i = 0; i < 5; ++i)
            alice->client.sendToRoom(room, "during" + QByteArray::number(i));
        // The first online event came from the login in online(), the second is the return after
        // the break.
        QTRY_VERIFY_WITH_TIMEOUT(frank->events.count(QStringLiteral("online")) == 2, kWait);
        QCOMPARE(frank->events.of(QStringLiteral("online")).last().a, QStringLiteral("resumed"));
        QVERIFY(frank->client.isOnline());

        frank->client.sendToRoom(room, "after");
        // Eight payloads in all: "before", "while away", the five "during" ones and "after". Both
        // seats get all eight, their own included.
        QTRY_VERIFY_WITH_TIMEOUT(alice->events.payloads(false).size() == 8, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(frank->events.payloads(false).size() == 8, kWait);
        // Leaves time for a payload delivered twice to show up before the lists are taken.
        QTest::qWait(200);
        QList<QByteArray> got;
        for (const Event& e : frank->events.payloads(false))
            got.append(e.payload);
        QCOMPARE(got.first(), QByteArray("before"));
        QCOMPARE(got.last(), QByteArray("after"));
        // Frank's own message may land anywhere among alice's five, so it is taken out before the
        // order is compared. That it arrived once is checked on alice's list below.
        got.removeAll("while away");
        QCOMPARE(got, (QList<QByteArray>{"before", "during0", "during1", "during2", "during3",
                                         "during4", "after"}));
        QList<QByteArray> atAlice;
        for (const Event& e : alice->events.payloads(false))
            atAlice.append(e.payload);
        QCOMPARE(atAlice.count("while away"), 1);
        QCOMPARE(alice->events.payloads(false).size(), 8);
        QCOMPARE(frank->events.count(QStringLiteral("failed")), 0);
    }

    // A server that goes away: started again it has lost the session, so the seat logs in
    // afresh (online(false): the rooms must be joined again); gone for good, the tries end in
    // failed(Lost). On a server of its own, so that no other test sees it go.
    void serverGone_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("started again") << true;
        QTest::newRow("gone for good") << false;
    }
    void serverGone()
    {
        QFETCH(bool, restart);
        // Declared before the stop guard and so destroyed after it: the server is stopped while
        // its folder still exists.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Blocks until the script ends and returns its exit code; a negative value means that bash
        // could not be started or crashed.
        const auto script = [&](const char* command) {
            return QProcess::execute(QStringLiteral("bash"), {QStringLiteral(YOMBA_PROSODY_SH),
                                                              QLatin1String(command), dir.path()});
        };
        QCOMPARE(script("start"), 0);
        // Set up once the start has succeeded, so that the server does not outlive a failed check.
        // In the "gone for good" row it stops the server a second time, and the result is ignored.
        const auto stop = qScopeGuard([&] { script("stop"); });
        // The script can end with 0 and still leave a skip file, so the exit code alone does not
        // prove that a server is running.
        QVERIFY2(!QFile::exists(dir.filePath(QStringLiteral("skip"))),
                 "the second server did not start");
        QFile env(dir.filePath(QStringLiteral("env")));
        QVERIFY(env.open(QIODevice::ReadOnly));
        // Host and domain come from the shared server's settings; port, CA file and password are
        // replaced below by those of the second server, which therefore has to serve the same
        // domain.
        XmppLogin l = login(QStringLiteral("frank"));
        // Reads the first line alone, so the script must write the port there: from "port=N" the
        // part after the equals sign is taken and its newline trimmed.
        l.port = quint16(
            QString::fromLatin1(env.readLine()).section(QLatin1Char('='), 1).trimmed().toUInt());
        l.caFile = dir.filePath(QStringLiteral("ca.pem"));
        QFile password(dir.filePath(QStringLiteral("frank.password")));
        QVERIFY(password.open(QIODevice::ReadOnly));
        l.password = QString::fromUtf8(password.readAll());

        Peer frank;
        frank.client.connectToServer(l);
        QTRY_VERIFY_WITH_TIMEOUT(frank.events.count(QStringLiteral("online")) == 1, kWait);
        // The client keeps the login it was given, so a restarted server must come back on the
        // same port with the same account and authority.
        QCOMPARE(script(restart ? "restart" : "stop"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(frank.events.count(QStringLiteral("dropped")) == 1, kWait);
        if (restart) {
            QTRY_VERIFY_WITH_TIMEOUT(frank.events.count(QStringLiteral("online")) == 2, kWait);
            QCOMPARE(frank.events.of(QStringLiteral("online")).last().a, QString());
            QVERIFY(frank.client.isOnline());
            QCOMPARE(frank.events.count(QStringLiteral("failed")), 0);
        } else {
            // Allows more time than kWait, because the failure is reported only after the tries to
            // reconnect have run out.
            QTRY_VERIFY_WITH_TIMEOUT(frank.events.count(QStringLiteral("failed")) == 1, 30000);
            QCOMPARE(frank.events.of(QStringLiteral("failed")).first().a.toInt(),
                     int(XmppFailure::Lost));
            // Still the single event of the first login: no try got through in between.
            QCOMPARE(frank.events.count(QStringLiteral("online")), 1);
            QVERIFY(!frank.client.isOnline());
        }
    }

    // The transport from its plugin module, as the game gets it.
    void module()
    {
        // Receives the reason when no transport could be made, and is shown as the failure
        // message.
        QString why;
        std::unique_ptr<XmppTransport> t = makeXmppTransport(&why);
        QVERIFY2(t, qPrintable(why));
        Recorder events;
        t->setEvents(&events);
        t->connectToServer(login(QStringLiteral("bob")));
        QTRY_VERIFY_WITH_TIMEOUT(events.count(QStringLiteral("online")) == 1, kWait);
        t->disconnectFromServer();
        // Checked without a wait, so the transport has to count as offline as soon as the call
        // returns.
        QVERIFY(!t->isOnline());
    }
};

// Runs with a QCoreApplication, so no display is needed. Network events are handled while the
// tests sit in QTRY or qWait calls. The class is declared in a source file, so its moc output has
// to be included here.
QTEST_GUILESS_MAIN(TestXmpp)
#include "tst_xmpp.moc"
