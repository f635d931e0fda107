#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

class QDBusPendingCallWatcher;

namespace yomba {

// The desktop's keyring, as the Secret Service on the session bus offers it: a password kept
// per account, in an item labelled "Yomba: ACCOUNT" with the attributes {application: yomba,
// account: ACCOUNT}. Every call to the bus is asynchronous, so nothing here waits; with no bus
// or no service the keyring is unavailable, and nothing is kept or read anywhere.
class Keyring : public QObject {
    Q_OBJECT
public:
    // The desktop's session bus, when one is there (none is ever started).
    explicit Keyring(QObject* parent = nullptr);
    // The service on the bus given (a test's).
    explicit Keyring(const QDBusConnection& bus, QObject* parent = nullptr);
    ~Keyring() override;

    // Known once availability() has been told; false before, and with no service.
    bool available() const { return m_available; }
    bool probed() const { return m_probed; }

    // passwordRead(account, password) follows, an empty password when none is kept.
    void read(const QString& account);
    // Keeps the password, replacing the account's earlier one.
    void store(const QString& account, const QString& password);
    // The account's password is no longer kept.
    void forget(const QString& account);

signals:
    void availability(bool available);
    void passwordRead(const QString& account, const QString& password);

private:
    void probe();
    void openSession();
    void unavailable();
    // Runs done once the call answers, whatever its answer.
    void whenAnswered(QDBusPendingCallWatcher* watcher,
                      std::function<void(QDBusPendingCallWatcher*)> done);

    QDBusConnection m_bus;
    bool m_available = false;
    bool m_probed = false;
    QString m_session; // the object path of the open "plain" session
};

} // namespace yomba
