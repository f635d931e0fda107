/*
 * Keeps account passwords in the desktop's Secret Service, reached over the D-Bus session bus with
 * asynchronous calls. Construction starts a chain: probe asks whether the service is running,
 * openSession gets the session that secrets travel in, and the availability signal tells how it
 * ended. Reading, storing and forgetting do their work only once that has succeeded, and share the
 * session path kept in m_session. Replies are handled from the event loop through whenAnswered, so
 * the thread that owns the object has to run one.
 */
#include "keyring.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace yomba {

namespace {

const QString kService = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
// An alias path: the service resolves it to whichever collection the user has as default.
const QString kDefaultCollection = QStringLiteral("/org/freedesktop/secrets/aliases/default");
// An answer the desktop does not give within this is none; the calls never block meanwhile.
constexpr int kCallTimeoutMs = 5000;

using Attributes = QMap<QString, QString>;

// The Secret Service's secret: (session, parameters, value, content type).
struct Secret {
    QDBusObjectPath session;
    // Empty under the "plain" algorithm, which has no parameters to pass.
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

// The streaming order is the wire format, D-Bus signature (oayays). The reading operator below
// must keep the same order, or secrets no longer match what the service sends and expects.
QDBusArgument& operator<<(QDBusArgument& arg, const Secret& secret)
{
    arg.beginStructure();
    arg << secret.session << secret.parameters << secret.value << secret.contentType;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, Secret& secret)
{
    arg.beginStructure();
    arg >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    arg.endStructure();
    return arg;
}

// Both the label a password is stored under and the key it is searched by. Changing either name or
// the "yomba" value would leave passwords already stored out of reach of read and forget.
Attributes attributesOf(const QString& account)
{
    return {{QStringLiteral("application"), QStringLiteral("yomba")},
            {QStringLiteral("account"), account}};
}

QDBusMessage serviceCall(const QString& method)
{
    return QDBusMessage::createMethodCall(kService, kServicePath, kServiceInterface, method);
}

// A session bus to speak to without starting one: libdbus would otherwise try to launch a bus
// for a session that has none, which can take long.
bool sessionBusThere()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // The usual place of the user's bus socket: with a runtime folder of /run/user/1000, the file
    // /run/user/1000/bus. Only its existence is checked; whether the bus answers shows when
    // connecting.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

} // namespace yomba

// The macro specialises a Qt template and so must stand at global scope, which is why the
// namespace is closed before it and opened again after.
Q_DECLARE_METATYPE(yomba::Secret)

namespace yomba {

// Without a bus the connection is an unconnected one with an empty name, which probe turns into
// the answer "unavailable".
Keyring::Keyring(QObject* parent)
    : Keyring(sessionBusThere() ? QDBusConnection::sessionBus() : QDBusConnection(QString()),
              parent)
{
}

Keyring::Keyring(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus)
{
    // Both types must be registered before a message carries them, since QtDBus cannot marshal an
    // unknown type; hence before probe sets off the calls.
    qDBusRegisterMetaType<Secret>();
    qDBusRegisterMetaType<Attributes>();
    probe();
}

Keyring::~Keyring() = default;

// Runs done once when the call ends, by reply, error or timeout, and then disposes of the watcher.
// A reply is delivered from the event loop, so connecting after the call was sent misses nothing.
// With this object as context, no handler runs after it is destroyed. The watcher is deleted later
// because it is still emitting its signal here.
void Keyring::whenAnswered(QDBusPendingCallWatcher* watcher,
                           std::function<void(QDBusPendingCallWatcher*)> done)
{
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        done(watcher);
        watcher->deleteLater();
    });
}

void Keyring::unavailable()
{
    m_available = false;
    m_probed = true;
    m_session.clear();
    emit availability(false);
}

void Keyring::probe()
{
    if (!m_bus.isConnected()) {
        // Told from the event loop, as every other answer is.
        QMetaObject::invokeMethod(this, &Keyring::unavailable, Qt::QueuedConnection);
        return;
    }
    // Asks the bus itself, not the service: a call to the service could make the bus start it,
    // while this question does not. A service that is not running therefore counts as unavailable.
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << kService;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, kCallTimeoutMs), this);
    whenAnswered(watcher, [this](QDBusPendingCallWatcher* w) {
        const QDBusMessage reply = w->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
            reply.arguments().first().toBool())
            openSession();
        else
            unavailable();
    });
}

void Keyring::openSession()
{
    // "plain": the secret crosses the session bus as it is, which only this user can reach.
    QDBusMessage open = serviceCall(QStringLiteral("OpenSession"));
    open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(open, kCallTimeoutMs), this);
    whenAnswered(watcher, [this](QDBusPendingCallWatcher* w) {
        const QDBusMessage reply = w->reply();
        // OpenSession returns two values, the algorithm's output and then the session's path; only
        // the second is used. An answer without a path leaves m_session empty and so counts as
        // unavailable too.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2) {
            unavailable();
            return;
        }
        m_session = reply.arguments().at(1).value<QDBusObjectPath>().path();
        m_available = !m_session.isEmpty();
        m_probed = true;
        emit availability(m_available);
    });
}

// Each way through ends in passwordRead with the account, an empty password meaning none was
// found. When the keyring is unavailable the signal comes before read returns, so connect to it
// before calling.
void Keyring::read(const QString& account)
{
    if (!m_available) {
        emit passwordRead(account, QString());
        return;
    }
    QDBusMessage search = serviceCall(QStringLiteral("SearchItems"));
    search << QVariant::fromValue(attributesOf(account));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(search, kCallTimeoutMs), this);
    whenAnswered(watcher, [this, account](QDBusPendingCallWatcher* w) {
        const QDBusMessage reply = w->reply();
        QList<QDBusObjectPath> unlocked;
        // The reply lists unlocked items first and locked ones second; only the first list is
        // read. An error or timeout leaves it empty and ends like a search without a match.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            reply.arguments().first().value<QDBusArgument>() >> unlocked;
        // A locked item stays locked: nothing here asks the desktop to unlock it.
        if (unlocked.isEmpty()) {
            emit passwordRead(account, QString());
            return;
        }
        QDBusMessage get = serviceCall(QStringLiteral("GetSecrets"));
        // If several items match, only the first is asked for.
        get << QVariant::fromValue(QList<QDBusObjectPath>{unlocked.first()})
            << QVariant::fromValue(QDBusObjectPath(m_session));
        auto* secrets = new QDBusPendingCallWatcher(m_bus.asyncCall(get, kCallTimeoutMs), this);
        whenAnswered(secrets, [this, account](QDBusPendingCallWatcher* s) {
            const QDBusMessage answer = s->reply();
            QString password;
            if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) {
                const QDBusArgument map = answer.arguments().first().value<QDBusArgument>();
                map.beginMap();
                // The answer maps item paths to secrets, with one entry at most as one item was
                // asked for. An empty map leaves the password empty.
                if (!map.atEnd()) {
                    QDBusObjectPath item;
                    Secret secret;
                    map.beginMapEntry();
                    map >> item >> secret;
                    map.endMapEntry();
                    password = QString::fromUtf8(secret.value);
                }
                map.endMap();
            }
            emit passwordRead(account, password);
        });
    });
}

void Keyring::store(const QString& account, const QString& password)
{
    if (!m_available)
        return;
    QVariantMap properties;
    properties.insert(QStringLiteral("org.freedesktop.Secret.Item.Label"),
                      QStringLiteral("Yomba: ") + account);
    properties.insert(QStringLiteral("org.freedesktop.Secret.Item.Attributes"),
                      QVariant::fromValue(attributesOf(account)));
    const Secret secret{QDBusObjectPath(m_session), QByteArray(), password.toUtf8(),
                        QStringLiteral("text/plain")};
    QDBusMessage create = QDBusMessage::createMethodCall(
        kService, kDefaultCollection, QStringLiteral("org.freedesktop.Secret.Collection"),
        QStringLiteral("CreateItem"));
    // The last argument asks the service to replace an item with the same attributes, so storing
    // again for an account overwrites its password instead of adding a second item.
    create << properties << QVariant::fromValue(secret) << true;
    // A locked collection answers with a prompt, which is left unanswered: nothing is kept.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(create, kCallTimeoutMs), this);
    // The outcome is not reported to the caller; the empty handler is there so that whenAnswered
    // still deletes the watcher.
    whenAnswered(watcher, [](QDBusPendingCallWatcher*) {});
}

void Keyring::forget(const QString& account)
{
    if (!m_available)
        return;
    QDBusMessage search = serviceCall(QStringLiteral("SearchItems"));
    search << QVariant::fromValue(attributesOf(account));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(search, kCallTimeoutMs), this);
    whenAnswered(watcher, [this](QDBusPendingCallWatcher* w) {
        const QDBusMessage reply = w->reply();
        QList<QDBusObjectPath> unlocked;
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            reply.arguments().first().value<QDBusArgument>() >> unlocked;
        // Deletes every unlocked match, not just the first one that read would use, so that no
        // older password turns up at the next read.
        for (const QDBusObjectPath& item : unlocked) {
            const QDBusMessage remove = QDBusMessage::createMethodCall(
                kService, item.path(), QStringLiteral("org.freedesktop.Secret.Item"),
                QStringLiteral("Delete"));
            whenAnswered(new QDBusPendingCallWatcher(m_bus.asyncCall(remove, kCallTimeoutMs), this),
                         [](QDBusPendingCallWatcher*) {});
        }
    });
}

} // namespace yomba
