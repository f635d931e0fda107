// Play Online's dialog, the table's line on the board, and what is recorded at a table.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

#include "boardwindow.h"
#include "fonts.h"
#include "gamesession.h"
#include "gamesettings.h"
#include "keyring.h"
#include "modal.h"
#include "playonline.h"
#include "scorecell.h"
#include "tablepanel.h"
#include "tempcwd.h"
#include "turn.h"

using namespace yomba;
using namespace Qt::StringLiterals;
using yomba::testing::ModalDriver;
using yomba::testing::whenModal;

namespace {

// What a test types into the dialog; a field left null stays as the dialog opened.
struct Typed {
    // The defaults together make a request the dialog accepts, so a test row that changes one
    // field knows that a refusal comes from that field. The password "secret" is also what
    // noKeyringKeepsNothing later searches for in the settings file.
    QString server = QStringLiteral("example.org");
    QString account = QStringLiteral("ann@example.org");
    QString password = QStringLiteral("secret");
    QString table = QStringLiteral("t1@conference.example.org");
    QString invites;
    int seats = 2;
};

// Writes all six inputs at once, whatever they held; an empty text clears its field. The widgets
// are found by object name, so a name changed in the dialog gives a null pointer here and a crash,
// not a failed check.
void type(TPlayOnline* d, const Typed& t)
{
    d->findChild<QLineEdit*>(QStringLiteral("edServer"))->setText(t.server);
    d->findChild<QLineEdit*>(QStringLiteral("edAccount"))->setText(t.account);
    d->findChild<QLineEdit*>(QStringLiteral("edPassword"))->setText(t.password);
    d->findChild<QLineEdit*>(QStringLiteral("edTable"))->setText(t.table);
    d->findChild<QLineEdit*>(QStringLiteral("edInvites"))->setText(t.invites);
    d->findChild<QSpinBox*>(QStringLiteral("spSeats"))->setValue(t.seats);
}

void press(TPlayOnline* d, const char* button)
{
    // click() runs the button's handlers before it returns, so a caller can look straight
    // afterwards at whether the dialog closed. On a disabled button it does nothing.
    d->findChild<QPushButton*>(QLatin1String(button))->click();
}

// A seat kind that holds the seats given: a seat played at another computer.
class RemoteSeats : public SeatKind {
public:
    explicit RemoteSeats(QList<int> seats) : m_seats(std::move(seats)) {}
    // Seats count from 1 while a SeatChoice counts from 0: RemoteSeats({2}) holds the player at
    // chosen[1].
    bool holds(int seat) const override { return m_seats.contains(seat); }
    bool acting() const override { return false; }

private:
    QList<int> m_seats;
};

// The Secret Service's secret, as the service sends it: (session, parameters, value, type).
struct FakeSecret {
    // The order of these four fields is the order on the wire. As D-Bus types they make the
    // structure (oayays), and both operators below must keep to it.
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

// Marshals the four fields inside one structure. Without beginStructure and endStructure they
// would be sent as four separate values and a receiver expecting a structure could not read them.
QDBusArgument& operator<<(QDBusArgument& arg, const FakeSecret& s)
{
    arg.beginStructure();
    arg << s.session << s.parameters << s.value << s.contentType;
    arg.endStructure();
    return arg;
}

// Reads in exactly the order that operator<< writes; D-Bus values carry no field names, so a swap
// would put the parameters where the value belongs.
const QDBusArgument& operator>>(const QDBusArgument& arg, FakeSecret& s)
{
    arg.beginStructure();
    arg >> s.session >> s.parameters >> s.value >> s.contentType;
    arg.endStructure();
    return arg;
}

} // namespace

// This macro specialises a template of Qt's and must stand at global scope, which is why the
// unnamed namespace is closed before it and opened again after it. QVariant and
// qDBusRegisterMetaType can then carry the type.
Q_DECLARE_METATYPE(FakeSecret)

namespace {

using Attributes = QMap<QString, QString>;

// A Secret Service of the test's own on a private bus: one "plain" session, items kept in
// memory, the default collection always unlocked.
class FakeSecrets : public QDBusVirtualObject {
public:
    struct Item {
        QString label;
        Attributes attributes;
        QByteArray secret;
    };
    // The test reads this map directly to see what is kept, with no D-Bus call of its own.
    QMap<QString, Item> items; // by object path

    QString introspect(const QString&) const override { return {}; }

    // Dispatches on the member name alone and collects the reply's values in out. A handled call
    // is answered by hand and returns true; returning false leaves it to Qt to answer with an
    // error. The calls share just the items map, so what CreateItem stores is found by a later
    // SearchItems, fetched by GetSecrets and removed by Delete.
    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override
    {
        const QString member = m.member();
        QList<QVariant> out;
        if (member == u"OpenSession"_s) {
            // Any algorithm but "plain" is refused. In a plain session the secret travels
            // unencrypted, so the test can compare the stored bytes with the password as typed.
            if (m.arguments().value(0).toString() != u"plain"_s)
                return false;
            // The reply is a variant followed by the session's path. The QDBusVariant wrapper
            // makes the first value go out as a variant; a bare QString would be sent as a string
            // and give the reply another signature.
            out << QVariant::fromValue(QDBusVariant(QString()))
                << QVariant::fromValue(QDBusObjectPath(kSession));
        } else if (member == u"SearchItems"_s) {
            // A map, list or structure arrives still marshalled in a QDBusArgument, so it needs
            // qdbus_cast; value(0) gives an invalid QVariant, not a crash, when the argument is
            // missing.
            const auto wanted = qdbus_cast<Attributes>(m.arguments().value(0));
            QList<QDBusObjectPath> found;
            for (auto it = items.cbegin(); it != items.cend(); ++it) {
                // The whole map must be equal. A search by the application alone does not find an
                // item stored with application and account.
                if (it->attributes == wanted)
                    found << QDBusObjectPath(it.key());
            }
            // Two lists are sent, the unlocked items and then the locked ones. The second is
            // always empty, so no caller is led to ask for an unlock.
            out << QVariant::fromValue(found) << QVariant::fromValue(QList<QDBusObjectPath>());
        } else if (member == u"GetSecrets"_s) {
            const auto paths = qdbus_cast<QList<QDBusObjectPath>>(m.arguments().value(0));
            // The map from path to secret is marshalled by hand. beginMap takes both types up
            // front so that even an empty map has a signature, and FakeSecret must be registered
            // with qDBusRegisterMetaType before this runs, as keyringKeepsWhenAsked does.
            QDBusArgument map;
            map.beginMap(QMetaType::fromType<QDBusObjectPath>(), QMetaType::fromType<FakeSecret>());
            for (const QDBusObjectPath& path : paths) {
                map.beginMapEntry();
                map << path
                    << FakeSecret{QDBusObjectPath(kSession),
                                  {},
                                  items[path.path()].secret,
                                  u"text/plain"_s};
                map.endMapEntry();
            }
            map.endMap();
            out << QVariant::fromValue(map);
        } else if (member == u"CreateItem"_s) {
            // The properties carry the label and the attributes under their full interface names.
            // The attributes are a map inside a variant, so they need a cast of their own. No
            // argument after the secret is read.
            const auto properties = qdbus_cast<QVariantMap>(m.arguments().value(0));
            const auto secret = qdbus_cast<FakeSecret>(m.arguments().value(1));
            Item item{properties.value(u"org.freedesktop.Secret.Item.Label"_s).toString(),
                      qdbus_cast<Attributes>(
                          properties.value(u"org.freedesktop.Secret.Item.Attributes"_s)),
                      secret.value};
            // An item with the same attributes is overwritten at its old path, so saving a
            // password twice for one account leaves one item. Otherwise a path is made from the
            // number of items: with none stored it ends in login/1.
            QString path;
            for (auto it = items.cbegin(); it != items.cend(); ++it) {
                if (it->attributes == item.attributes)
                    path = it.key();
            }
            if (path.isEmpty())
                path = u"/org/freedesktop/secrets/collection/login/%1"_s.arg(items.size() + 1);
            items[path] = item;
            // The second path is that of a prompt, and "/" says that none is needed. Delete
            // answers in the same way.
            out << QVariant::fromValue(QDBusObjectPath(path))
                << QVariant::fromValue(QDBusObjectPath(u"/"_s));
        } else if (member == u"Delete"_s) {
            // The item to delete is the object the call was addressed to, not an argument. Such
            // calls reach this class because it is registered with SubPath. Removing a path that
            // is not there changes nothing.
            items.remove(m.path());
            out << QVariant::fromValue(QDBusObjectPath(u"/"_s));
        } else {
            return false;
        }
        // Qt sends no reply of its own for a virtual object's handled call, so without this line
        // the caller would wait until its timeout.
        bus.send(m.createReply(out));
        return true;
    }

private:
    static inline const QString kSession = u"/org/freedesktop/secrets/session/s1"_s;
};

// A private session bus, stopped by its process at the end.
class PrivateBus {
public:
    // Starts the daemon and takes the first line it prints as the address. If the program is not
    // found, or prints nothing within five seconds, the address stays empty; callers test for that
    // before they connect.
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        if (daemon.isEmpty())
            return;
        // With --nofork the daemon stays this very child process, so the destructor's kill reaches
        // it. The address is printed to descriptor 1, standard output, where readLine finds it.
        m_process.start(daemon, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        if (!m_process.waitForReadyRead(5000))
            return;
        m_address = QString::fromLatin1(m_process.readLine().trimmed());
    }
    ~PrivateBus()
    {
        // The wait after the kill lets the process end before the QProcess member is destroyed. If
        // the daemon was never started, both calls do nothing.
        m_process.kill();
        m_process.waitForFinished();
    }
    QString address() const { return m_address; }

private:
    QProcess m_process;
    QString m_address;
};

} // namespace

// Qt Test runs the private slots in the order declared, and a slot whose name ends in _data fills
// the rows for the one it is named after. init and cleanup run around each row, so no row sees the
// files or settings of another.
class TestOnline : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogFields();
    void badFieldStaysOpen_data();
    void badFieldStaysOpen();
    void goodRequest_data();
    void goodRequest();
    void choicesRememberedPasswordNot();
    void onlineChoiceReadBack();
    void stateDirIsSafe_data();
    void stateDirIsSafe();
    void noKeyringKeepsNothing();
    void keyringKeepsWhenAsked();

    void panelLine_data();
    void panelLine();
    void failureShownOnce();
    void lineClearOfTheBoard_data();
    void lineClearOfTheBoard();
    void undoOffAndLeavingAsksAtTable_data();
    void undoOffAndLeavingAsksAtTable();
    void onlyThePersonsSeatsRecorded();

private:
    // Opens the dialog, types, presses button and lets check see the dialog still open, then
    // cancels it; the request made, if any.
    std::optional<TableRequest> run(TPlayOnline& dialog, const Typed& typed, const char* button,
                                    std::function<void(TPlayOnline*)> check = {});

    std::unique_ptr<TempCwd> m_cwd;
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<GameSettings> m_settings;
    // Out of order on purpose, with one name twice and one computer player among them. The dialog
    // must make "Ann", "bob" of it: sorted, each name once, "PC/Exp" left out.
    const QStringList m_roster{QStringLiteral("bob"), QStringLiteral("Ann"),
                               QStringLiteral("PC/Exp"), QStringLiteral("Ann")};
};

void TestOnline::initTestCase()
{
    qputenv("YOMBA_NO_SETTINGS", "1");
    // No session bus: the keyring is never there in these tests.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Unsetting the bus address is not enough by itself: a D-Bus client may then look for a socket
    // named bus in this folder. A path that does not exist closes that way too.
    qputenv("XDG_RUNTIME_DIR", "/nonexistent");
    installFontSubstitutes();
    // failureShownOnce expects the message box's caption to be this name.
    QApplication::setApplicationName(QStringLiteral("Yomba, A Dice Game of Skill and Luck"));
}

void TestOnline::init()
{
    // The tests look for tables/ and for the .DAT files in the current folder, so each row starts
    // with a new TempCwd, made before anything else.
    m_cwd = std::make_unique<TempCwd>();
    m_config = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<GameSettings>(m_config->filePath(QStringLiteral("yomba.conf")));
}

void TestOnline::cleanup()
{
    // Taken down in the reverse of init's order: the settings object goes before the folder that
    // holds its file.
    m_settings.reset();
    m_config.reset();
    m_cwd.reset();
}

std::optional<TableRequest> TestOnline::run(TPlayOnline& dialog, const Typed& typed,
                                            const char* button,
                                            std::function<void(TPlayOnline*)> check)
{
    // The handler is set up before ask() because ask() returns only when the dialog has closed.
    // The lambda captures locals by reference, which holds since it runs while this function is
    // still waiting in ask().
    bool acted = false;
    whenModal<TPlayOnline>(
        this,
        [&](TPlayOnline* d) {
            type(d, typed);
            press(d, button);
            // Still visible after the press means that the dialog refused. The check must run now,
            // while the problem label can still be seen, and the cancel is what lets ask() return.
            // After an accepted request or a plain Cancel the check is not called.
            if (d->isVisible()) {
                if (check)
                    check(d);
                press(d, "btnCancel");
            }
        },
        &acted);
    std::optional<TableRequest> request = dialog.ask(m_roster);
    // QVERIFY returns without a value when it fails, which does not compile in a function that
    // returns something, so it sits in a lambda of its own. A failure is recorded, but run() still
    // goes on to return the request.
    [&] { QVERIFY(acted); }();
    return request;
}

// Every field by its name, as the dialog opens the first time: the roster's names as the
// player selection lists them, the first chosen; two to six seats, two at first.
void TestOnline::dialogFields()
{
    TPlayOnline dialog(*m_settings, nullptr);
    std::optional<TableRequest> request = run(dialog, Typed{}, "btnCancel");
    QVERIFY(!request);
    // The dialog is closed by now, but its widgets live as long as the dialog object and can still
    // be examined.
    for (const char* name : {"edServer", "edAccount", "edPassword", "edTable", "edInvites"})
        QVERIFY2(dialog.findChild<QLineEdit*>(QLatin1String(name)), name);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("edPassword"))->echoMode(),
             QLineEdit::Password);
    auto* player = dialog.findChild<QComboBox*>(QStringLiteral("cbPlayer"));
    QVERIFY(player);
    QStringList names;
    for (int i = 0; i < player->count(); ++i)
        names << player->itemText(i);
    QCOMPARE(names, QStringList({QStringLiteral("Ann"), QStringLiteral("bob")}));
    QCOMPARE(player->currentText(), QStringLiteral("Ann"));
    auto* seats = dialog.findChild<QSpinBox*>(QStringLiteral("spSeats"));
    QCOMPARE(seats->minimum(), 2);
    QCOMPARE(seats->maximum(), 6);
    QCOMPARE(seats->value(), 2);
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("cbKeepPassword")));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnJoinTable")));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnHostTable")));
}

// A field that cannot be is named at the dialog, which stays open with the fields as typed.
void TestOnline::badFieldStaysOpen_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<bool>("host");
    QTest::addColumn<QString>("message");
    // Makes a sound Typed and applies one change, so each row's message can be put down to that
    // change. The bool that follows chooses the button: true presses Host Table, false Join Table.
    auto with = [](std::function<void(Typed&)> change) {
        Typed t;
        change(t);
        return t;
    };
    QTest::newRow("no server") << with([](Typed& t) { t.server.clear(); }) << false
                               << "Enter the server: its host name, or host:port.";
    QTest::newRow("blank server") << with([](Typed& t) { t.server = QStringLiteral("  "); })
                                  << false << "Enter the server: its host name, or host:port.";
    QTest::newRow("server with a slash")
        << with([](Typed& t) { t.server = QStringLiteral("example.org/chat"); }) << false
        << "The server \"example.org/chat\" is no host name.";
    // Ports 0 and 65536 are the first values outside each end of the range 1 to 65535.
    QTest::newRow("port 0") << with([](Typed& t) { t.server = QStringLiteral("example.org:0"); })
                            << false
                            << "The port of the server \"example.org:0\" must be a number from "
                               "1 to 65535.";
    QTest::newRow("port 65536") << with([](Typed& t) {
        t.server = QStringLiteral("example.org:65536");
    }) << false << "The port of the server \"example.org:65536\" must be a number from 1 to 65535.";
    QTest::newRow("empty port") << with([](Typed& t) {
        t.server = QStringLiteral("example.org:");
    }) << false << "The port of the server \"example.org:\" must be a number from 1 to 65535.";
    QTest::newRow("no account") << with([](Typed& t) { t.account.clear(); }) << false
                                << "Enter the account, such as ann@example.org.";
    QTest::newRow("account without domain")
        << with([](Typed& t) { t.account = QStringLiteral("ann"); }) << false
        << "The account \"ann\" is no account: write it as name@server, such as "
           "ann@example.org.";
    QTest::newRow("account with a resource")
        << with([](Typed& t) { t.account = QStringLiteral("ann@example.org/home"); }) << false
        << "The account \"ann@example.org/home\" is no account: write it as name@server, such as "
           "ann@example.org.";
    // The account is 60 letters long; the message shows 37 of them and three dots, 40 characters
    // in all.
    QTest::newRow("long account cut in the message")
        << with([](Typed& t) { t.account = QString(60, u'a'); }) << false
        << u"The account \""_s + QString(37, u'a') +
               u"...\" is no account: write it as name@server, such as ann@example.org."_s;
    QTest::newRow("no password") << with([](Typed& t) { t.password.clear(); }) << false
                                 << "Enter the account's password.";
    QTest::newRow("no table") << with([](Typed& t) { t.table.clear(); }) << true
                              << "Enter the table, such as t1@conference.example.org.";
    QTest::newRow("table with a blank")
        << with([](Typed& t) { t.table = QStringLiteral("t 1@conference.example.org"); }) << false
        << "The table \"t 1@conference.example.org\" is no table: write it as name@server, such "
           "as t1@conference.example.org.";
    // This row hosts because a join's request carries no invitations, as goodRequest shows. The
    // first address is sound, so the message has to name the second one.
    QTest::newRow("invitation not an account")
        << with([](Typed& t) { t.invites = QStringLiteral("bob@example.org, cy"); }) << true
        << "The invitation \"cy\" is no account: write accounts as name@server, separated by "
           "commas or spaces.";
}

void TestOnline::badFieldStaysOpen()
{
    QFETCH(Typed, typed);
    QFETCH(bool, host);
    QFETCH(QString, message);
    TPlayOnline dialog(*m_settings, nullptr);
    QString shown;
    bool open = false;
    Typed left;
    const std::optional<TableRequest> request =
        run(dialog, typed, host ? "btnHostTable" : "btnJoinTable", [&](TPlayOnline* d) {
            open = d->isVisible();
            auto* problem = d->findChild<QLabel*>(QStringLiteral("lblProblem"));
            // isVisible() is true only while the window itself is shown, so this has to be read
            // inside the callback; after the cancel the text would always come out empty.
            shown = problem->isVisible() ? problem->text() : QString();
            left.server = d->findChild<QLineEdit*>(QStringLiteral("edServer"))->text();
            left.account = d->findChild<QLineEdit*>(QStringLiteral("edAccount"))->text();
            left.invites = d->findChild<QLineEdit*>(QStringLiteral("edInvites"))->text();
        });
    // Three things make up a refusal: ask() gave no request, the dialog was still open after the
    // press, and its message is exactly the row's.
    QVERIFY(!request);
    QVERIFY(open);
    QCOMPARE(shown, message);
    QCOMPARE(left.server, typed.server);
    QCOMPARE(left.account, typed.account);
    QCOMPARE(left.invites, typed.invites);
    // Nothing asked, nothing remembered.
    QCOMPARE(m_settings->online(), OnlineChoice());
}

void TestOnline::goodRequest_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("host");
    QTest::addColumn<int>("seats");
    QTest::addColumn<QString>("invites");
    QTest::addColumn<QStringList>("invited");

    // Four seats and an invitation are typed but Join Table is pressed, so the request must hold 2
    // seats and no invitations.
    QTest::newRow("join, host name only")
        << "example.org" << false << 4 << "bob@example.org" << QStringList();
    QTest::newRow("join, host and port") << " 127.0.0.1:5223 " << false << 2 << "" << QStringList();
    QTest::newRow("host, invitations by commas and spaces")
        << "chat.example.org:5222" << true << 4
        << " bob@example.org,cy@example.net  dee@example.org, ,BOB@example.org ann@example.org"
        << QStringList({u"bob@example.org"_s, u"cy@example.net"_s, u"dee@example.org"_s});
    QTest::newRow("host, six seats, none invited")
        << "example.org" << true << 6 << "" << QStringList();
}

// Join Table and Host Table give the request: the fields trimmed, the seats and invitations only
// when hosting (each once, not the player's own account), the seat's folder under tables/.
void TestOnline::goodRequest()
{
    QFETCH(QString, server);
    QFETCH(bool, host);
    QFETCH(int, seats);
    QFETCH(QString, invites);
    QFETCH(QStringList, invited);
    TPlayOnline dialog(*m_settings, nullptr);
    Typed typed;
    typed.server = server;
    // The account and the password both have blanks around them, and the two are treated
    // differently: the account comes back trimmed, the password with its blanks, since they may
    // belong to it.
    typed.account = QStringLiteral(" ann@example.org ");
    typed.password = QStringLiteral(" pass word ");
    typed.seats = seats;
    typed.invites = invites;
    const std::optional<TableRequest> request =
        run(dialog, typed, host ? "btnHostTable" : "btnJoinTable");
    QVERIFY(request);
    QCOMPARE(request->server, server.trimmed());
    QCOMPARE(request->account, QStringLiteral("ann@example.org"));
    QCOMPARE(request->password, QStringLiteral(" pass word "));
    QCOMPARE(request->table, QStringLiteral("t1@conference.example.org"));
    QCOMPARE(request->name, QStringLiteral("Ann"));
    QCOMPARE(request->host, host);
    QCOMPARE(request->seats, host ? seats : 2);
    QCOMPARE(request->invites, invited);
    QCOMPARE(request->timeoutSeconds, 120);
    // The folder's name is built from the trimmed account and the table joined by an underscore,
    // and its path is absolute, so a later change of the current folder does not move it.
    QCOMPARE(request->stateDir, QDir::current().absoluteFilePath(QStringLiteral(
                                    "tables/ann@example.org_t1@conference.example.org")));
}

// The server, account, table, player and seats are there at the next opening, and in the next
// run; the password is in no file.
void TestOnline::choicesRememberedPasswordNot()
{
    const QString file = m_config->filePath(QStringLiteral("yomba.conf"));
    {
        TPlayOnline dialog(*m_settings, nullptr);
        Typed typed;
        typed.server = QStringLiteral("example.org:5299");
        typed.password = QStringLiteral("Very-Secret-7");
        typed.seats = 5;
        bool picked = false;
        // run() is not used here because a player has to be picked as well. Index 1 is "bob", as
        // the list holds "Ann" and "bob"; a choice other than the first shows that it is really
        // remembered.
        whenModal<TPlayOnline>(
            this,
            [&](TPlayOnline* d) {
                type(d, typed);
                d->findChild<QComboBox*>(QStringLiteral("cbPlayer"))->setCurrentIndex(1);
                press(d, "btnHostTable");
            },
            &picked);
        QVERIFY(dialog.ask(m_roster));
        QVERIFY(picked);
    }
    const QByteArray bytes = readBytes(file);
    // Finding the server first proves that the accepted dialog wrote the file, with no save()
    // called here. Without that, the missing password on the next line would prove nothing.
    QVERIFY2(bytes.contains("example.org:5299"), bytes.constData());
    QVERIFY(!bytes.contains("Very-Secret-7"));

    // The first pass opens a dialog on the same settings object, the second on one newly read from
    // the file, so both the memory and the file are checked.
    for (bool nextRun : {false, true}) {
        GameSettings next(file);
        TPlayOnline dialog(nextRun ? next : *m_settings, nullptr);
        QStringList seen;
        whenModal<TPlayOnline>(this, [&](TPlayOnline* d) {
            for (const char* name : {"edServer", "edAccount", "edTable", "edPassword"})
                seen << d->findChild<QLineEdit*>(QLatin1String(name))->text();
            seen << d->findChild<QComboBox*>(QStringLiteral("cbPlayer"))->currentText();
            seen << QString::number(d->findChild<QSpinBox*>(QStringLiteral("spSeats"))->value());
            press(d, "btnCancel");
        });
        QVERIFY(!dialog.ask(m_roster));
        // The fourth value is the password field, which must be empty at each opening.
        QCOMPARE(seen, QStringList({u"example.org:5299"_s, u"ann@example.org"_s,
                                    u"t1@conference.example.org"_s, QString(), u"bob"_s, u"5"_s}));
    }
}

// Texts that mean something to the INI form come back as they were; a file with seats out of
// range is no settings file of the game's and is left alone.
void TestOnline::onlineChoiceReadBack()
{
    const QString file = m_config->filePath(QStringLiteral("yomba.conf"));
    // The texts hold a leading and a trailing blank, a semicolon, an equals sign, brackets,
    // quotes, a percent escape and backslashes, all of which an INI reader could take for syntax.
    // Six is the highest number of seats.
    const OnlineChoice awkward{u" host;x=1"_s, u"[a]@b"_s, u"\"t\"@%41"_s, u" Jo;\\ "_s, 6};
    m_settings->setOnline(awkward);
    QVERIFY(m_settings->save());
    QCOMPARE(GameSettings(file).online(), awkward);
    // Control characters are never kept.
    m_settings->setOnline({u"a\nb"_s, {}, {}, {}, 3});
    QCOMPARE(m_settings->online(), awkward);

    // Nine seats are more than the six allowed. The server in the same file is sound, yet it is
    // not taken either: the file counts as a whole or not at all.
    writeBytes(file, "[online]\nseats=9\nserver=example.org\n");
    GameSettings unsound(file);
    QVERIFY(!unsound.persistent());
    QCOMPARE(unsound.online(), OnlineChoice());
}

// The seat's folder lies in tables/ of the current folder whatever the accounts hold: a name
// that could not be a file name here is a hash.
void TestOnline::stateDirIsSafe_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("readable");
    QTest::newRow("plain") << "ann@example.org"
                           << "t1@conference.example.org" << true;
    // The three escaped bytes are one character in UTF-8. The @ after them is no hexadecimal
    // digit, so it also ends the last escape.
    QTest::newRow("beyond Latin-1")
        << QString::fromUtf8("\xe5\xa4\xaa@example.org") << "t1@conference.example.org" << false;
    QTest::newRow("backslash") << "a\\b@example.org"
                               << "t1@conference.example.org" << false;
    // 300 letters and a domain are more than the 255 bytes that common file systems allow for one
    // name.
    QTest::newRow("long") << QString(300, u'x') + u"@example.org"_s << "t1@example.org" << false;
}

void TestOnline::stateDirIsSafe()
{
    QFETCH(QString, account);
    QFETCH(QString, table);
    QFETCH(bool, readable);
    const QString dir = defaultStateDir(account, table);
    const QString tables = QDir::current().absoluteFilePath(QStringLiteral("tables"));
    // Comparing the parent folder catches a separator that got into the name: it would put the
    // result one level deeper, or outside tables/.
    QCOMPARE(QFileInfo(dir).path(), tables);
    const QString name = QFileInfo(dir).fileName();
    // This checks both ways: a plain pair must give exactly account_table, and any other row must
    // not.
    QCOMPARE(name == account + u'_' + table, readable);
    if (!readable)
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(name).hasMatch());
    // One more letter in the table must lead to another folder, for hashed names as well, so that
    // two tables never share their files in these rows.
    QVERIFY(defaultStateDir(account, table + u'x') != dir);
}

// With no session bus the keyring says at once that it is not there: the box is off with the
// reason, and the password goes nowhere.
void TestOnline::noKeyringKeepsNothing()
{
    Keyring keyring;
    // The spy is connected only after the constructor has returned and still has to see the
    // signal, so the keyring must report from the event loop and not from its constructor.
    QSignalSpy availability(&keyring, &Keyring::availability);
    QVERIFY(availability.wait(5000));
    QCOMPARE(availability.first().first().toBool(), false);
    QVERIFY(!keyring.available());
    QSignalSpy read(&keyring, &Keyring::passwordRead);
    keyring.read(QStringLiteral("ann@example.org"));
    // No event loop runs between the call and this check: without a keyring, read() must answer
    // before it returns, once and with an empty password.
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().at(1).toString(), QString());

    TPlayOnline dialog(*m_settings, &keyring);
    bool enabled = true;
    QString tip;
    Typed typed;
    const std::optional<TableRequest> request =
        run(dialog, typed, "btnJoinTable", [](TPlayOnline*) {});
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("cbKeepPassword"));
    enabled = box->isEnabled();
    tip = box->toolTip();
    QVERIFY(request);
    QVERIFY(!enabled);
    QVERIFY(!box->isChecked());
    QCOMPARE(tip, QStringLiteral("No keyring of the desktop runs here: the password is not kept."));
    QVERIFY(!readBytes(m_config->filePath(QStringLiteral("yomba.conf"))).contains("secret"));
}

// With no Secret Service on the bus there is no keyring; with one the password is kept only
// when the box is ticked, read back when the dialog opens for that account, and no longer kept
// once the box is cleared.
void TestOnline::keyringKeepsWhenAsked()
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        QSKIP("no dbus-daemon to run a private bus");
    // Both types must be registered before the first message that carries them; otherwise Qt can
    // neither marshal nor read them.
    qDBusRegisterMetaType<FakeSecret>();
    qDBusRegisterMetaType<Attributes>();
    // Two separate connections to one bus, so the keyring's calls travel through the daemon to the
    // fake service. The service answers from this thread's event loop, which is why the checks
    // below wait instead of reading at once.
    QDBusConnection service = QDBusConnection::connectToBus(bus.address(), u"service"_s);
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), u"client"_s);
    QVERIFY(service.isConnected() && client.isConnected());
    {
        // A bus with no keyring on it: none.
        Keyring none(client);
        QSignalSpy told(&none, &Keyring::availability);
        QVERIFY(told.wait(5000));
        QCOMPARE(told.first().first().toBool(), false);
    }
    FakeSecrets secrets;
    // SubPath sends calls for the session, the collection and each item to the one object. It is
    // registered before the service name is claimed, so whoever sees the name can already call it.
    QVERIFY(service.registerVirtualObject(u"/org/freedesktop/secrets"_s, &secrets,
                                          QDBusConnection::SubPath));
    QVERIFY(service.registerService(u"org.freedesktop.secrets"_s));

    Keyring keyring(client);
    QSignalSpy availability(&keyring, &Keyring::availability);
    QVERIFY(availability.wait(5000));
    QVERIFY(keyring.available());

    TPlayOnline dialog(*m_settings, &keyring);
    // Opens the same dialog once, joins with the box set as asked and requires a request. The
    // check runs before anything is typed, so it sees the dialog as it opened. A QVERIFY that
    // fails in here leaves the lambda only, not the test.
    auto joinWith = [&](bool keep, std::function<void(TPlayOnline*)> check) {
        bool acted = false;
        whenModal<TPlayOnline>(
            this,
            [&](TPlayOnline* d) {
                check(d);
                Typed typed;
                // A password that the dialog has filled in is typed back unchanged; the fixed one
                // stands in when the field is empty.
                typed.password = d->findChild<QLineEdit*>(u"edPassword"_s)->text();
                if (typed.password.isEmpty())
                    typed.password = u"Very-Secret-7"_s;
                type(d, typed);
                d->findChild<QCheckBox*>(u"cbKeepPassword"_s)->setChecked(keep);
                press(d, "btnJoinTable");
            },
            &acted);
        QVERIFY(dialog.ask(m_roster));
        QVERIFY(acted);
    };

    // Not asked: nothing kept.
    joinWith(false, [](TPlayOnline* d) {
        QVERIFY(d->findChild<QCheckBox*>(u"cbKeepPassword"_s)->isEnabled());
    });
    // That nothing happens cannot be waited for, so a mistaken write gets 50 ms to arrive. Where a
    // change is expected, QTRY_COMPARE and QTRY_VERIFY wait just as long as needed.
    QTest::qWait(50);
    QVERIFY(secrets.items.isEmpty());
    // Asked: kept under the account, as the desktop's keyring names it.
    joinWith(true, [](TPlayOnline*) {});
    QTRY_COMPARE(secrets.items.size(), 1);
    // A copy, so the checks below do not depend on the map, which the last join empties.
    const FakeSecrets::Item kept = secrets.items.first();
    QCOMPARE(kept.label, u"Yomba: ann@example.org"_s);
    QCOMPARE(kept.attributes,
             Attributes({{u"application"_s, u"yomba"_s}, {u"account"_s, u"ann@example.org"_s}}));
    QCOMPARE(kept.secret, QByteArray("Very-Secret-7"));
    // Read back at the next opening for that account; cleared, it is no longer kept.
    QString shown;
    joinWith(false, [&](TPlayOnline* d) {
        auto* password = d->findChild<QLineEdit*>(u"edPassword"_s);
        // The password comes back over the bus after the dialog is open, so the field is polled
        // and not read once. The box must then be ticked by itself, because a password is kept.
        QTRY_VERIFY(!password->text().isEmpty());
        shown = password->text();
        QVERIFY(d->findChild<QCheckBox*>(u"cbKeepPassword"_s)->isChecked());
    });
    QCOMPARE(shown, u"Very-Secret-7"_s);
    // Joining with the box cleared has to delete the stored item, not merely leave it out of date.
    QTRY_VERIFY(secrets.items.isEmpty());
    QVERIFY(!readBytes(m_config->filePath(u"yomba.conf"_s)).contains("Very-Secret-7"));
}

// The line says how the table stands after each of the table's signals; a drop or a return is
// a notice there, no box.
void TestOnline::panelLine_data()
{
    QTest::addColumn<std::function<void(TablePanel&)>>("tell");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("atTable");
    using Tell = std::function<void(TablePanel&)>;
    QTest::newRow("opened") << Tell([](TablePanel&) {}) << "Connecting to example.org..." << true;
    QTest::newRow("gathering") << Tell([](TablePanel& p) { p.gathering(2, 3); })
                               << "Waiting for seats: 2 of 3." << true;
    // Two signals in a row: the notice that the game has begun must replace what the phase change
    // wrote.
    QTest::newRow("started") << Tell([](TablePanel& p) {
        p.phaseChanged(TablePhase::Playing);
        p.gameStarted();
    }) << "The game at the table has begun."
                             << true;
    QTest::newRow("waiting for a seat")
        << Tell([](TablePanel& p) { p.waiting(2); }) << "Waiting for Bob at the table." << true;
    // Seats count from 1, so 0 is free to mean that nobody is waited for.
    QTest::newRow("waiting for none")
        << Tell([](TablePanel& p) { p.waiting(0); }) << "Playing at the table." << true;
    QTest::newRow("dropped") << Tell([](TablePanel& p) { p.seatDropped(2); })
                             << "Bob has dropped out. The table waits for a return." << true;
    QTest::newRow("back") << Tell([](TablePanel& p) {
        p.seatDropped(2);
        p.seatBack(2);
    }) << "Bob is back at the table."
                          << true;
    // The line keeps its notice although the table is over: atTable() turns false, yet the line is
    // not hidden until the phase is Idle.
    QTest::newRow("finished") << Tell([](TablePanel& p) {
        p.finished();
        p.phaseChanged(TablePhase::Finished);
    }) << "The game at the table is over."
                              << false;
    QTest::newRow("connecting again")
        << Tell([](TablePanel& p) { p.phaseChanged(TablePhase::Connecting); })
        << "Connecting to example.org..." << true;
}

void TestOnline::panelLine()
{
    QFETCH(std::function<void(TablePanel&)>, tell);
    QFETCH(QString, line);
    QFETCH(bool, atTable);
    GameState gs;
    gs.playerNames[1] = "Ann";
    gs.playerNames[2] = "Bob";
    QWidget window;
    TablePanel panel(gs, *m_settings, &window, &window);
    QSignalSpy changed(&panel, &TablePanel::atTableChanged);
    TableRequest request;
    // The port is given here, but the line's "Connecting to example.org..." leaves it out.
    request.server = QStringLiteral("example.org:5222");
    panel.opened(request);
    QVERIFY(panel.atTable());
    tell(panel);
    QCOMPARE(panel.line()->text(), line);
    // isHidden() and not isVisible(): the window is never shown, so isVisible() would be false
    // whatever the panel did.
    QVERIFY(!panel.line()->isHidden());
    QCOMPARE(panel.atTable(), atTable);
    // opened() gives the one change. Only the row that ends the table adds a second; connecting
    // again or a dropped seat does not count as leaving it.
    QCOMPARE(changed.size(), atTable ? 1 : 2);
    // A box could be opened from a queued event, so those run before the check that none is up.
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activeModalWidget());

    panel.phaseChanged(TablePhase::Idle);
    QVERIFY(!panel.atTable());
    QVERIFY(panel.line()->isHidden());
}

// A failure is a message box with the table's sentence, once however often it is told; the
// line says the table has ended. A table opened again shows its own failure.
void TestOnline::failureShownOnce()
{
    GameState gs;
    QWidget window;
    TablePanel panel(gs, *m_settings, &window, &window);
    TableRequest request;
    request.server = QStringLiteral("example.org");
    ModalDriver driver;
    // One message is expected for each of the two tables, and both are set up before the first
    // failure. A table that showed both its failures would bring more boxes than that.
    driver.expectMessage();
    driver.expectMessage();
    for (int table = 1; table <= 2; ++table) {
        panel.opened(request);
        panel.failed(TableFailure::Ended, QStringLiteral("Bob forfeited: he did not come back."));
        // The first failure told is the one that counts: this second sentence must appear neither
        // in a box nor in the line.
        panel.failed(TableFailure::Lost, QStringLiteral("The connection was lost."));
        QVERIFY(!panel.atTable());
        QCOMPARE(panel.line()->text(), QStringLiteral("The table has ended."));
        // The box may open after failed() has returned, so the count is waited for. The 50 ms that
        // follow give a second box time to turn up before the next table opens.
        QTRY_COMPARE(driver.texts().size(), table);
        QTest::qWait(50);
    }
    QCOMPARE(driver.texts(),
             QStringList(2, QStringLiteral("Bob forfeited: he did not come back.")));
    QCOMPARE(driver.captions().first(), QApplication::applicationName());
    QVERIFY(driver.unexpected().isEmpty());
}

void TestOnline::lineClearOfTheBoard_data()
{
    QTest::addColumn<int>("step");
    for (int step : {-2, 0, 1, 4, 8})
        QTest::addRow("step %d", step) << step;
}

// The line lies clear of every other control of the board at every size, and scales with it.
void TestOnline::lineClearOfTheBoard()
{
    QFETCH(int, step);
    GameState gs;
    TForm1 board(gs);
    board.setSizeStep(step);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    SeatChoice chosen;
    chosen[0] = "Ann";
    chosen[1] = "Bob";
    board.seatChosenPlayers(chosen);
    board.session().newGame();
    TableRequest request;
    request.server = QStringLiteral("a-rather-long-host-name.conference.example.org");
    board.table().opened(request);
    // Leaves the long notice about Bob in the line, the text whose wrapped height is measured at
    // the end.
    board.table().seatDropped(2);
    QLabel* line = board.table().line();
    QVERIFY(line->isVisible());
    // geometry() is relative to the parent, so the rectangles below can be compared only because
    // the line and the other controls have the same one. That is also why the search takes direct
    // children alone.
    QCOMPARE(line->parentWidget(), board.centralWidget());
    for (QWidget* other :
         board.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == line || other->objectName() == QLatin1String("Edit1"))
            continue;
        // Every control that a game shows there, whether or not it is shown now.
        QVERIFY2(!line->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
    }
    // At factor 1 the line is 180 pixels wide with a 12 pixel font; at 1.5 that would be 270 and
    // 18. One pixel either way is allowed for rounding.
    const double factor = board.sizeFactor();
    QVERIFY(qAbs(line->width() - 180 * factor) <= 1);
    QVERIFY(qAbs(line->font().pixelSize() - 12 * factor) <= 1);
    // The two lines of a long notice fit its height.
    const QRect needed =
        line->fontMetrics().boundingRect(line->contentsRect(), Qt::TextWordWrap, line->text());
    QVERIFY2(needed.height() <= line->contentsRect().height(),
             qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(line->height())));
}

void TestOnline::undoOffAndLeavingAsksAtTable_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Game > New") << "New1";
    QTest::newRow("Players > Pick for Play") << "PickforPlay1";
    QTest::newRow("Game > Play Online") << "PlayOnline1";
}

// At a table Undo Score is off; a new game, a new choice of players or another table asks to
// leave the table first, and No keeps it with the game as it was.
void TestOnline::undoOffAndLeavingAsksAtTable()
{
    QFETCH(QString, command);
    GameState gs;
    TForm1 board(gs);
    // Each die shows 1, so the score made below in cell (1, 1) is 5 every time.
    board.setRandomSource([](int) { return 1; });
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QCOMPARE(board.PlayOnline1->text(), QStringLiteral("Play &Online..."));
    QVERIFY(board.Game1->actions().contains(board.PlayOnline1));
    SeatChoice chosen;
    chosen[0] = "Ann";
    chosen[1] = "Bob";
    board.seatChosenPlayers(chosen);
    board.session().newGame();
    board.session().score(1, 1);
    // Undo must be on before the table opens, or its being off afterwards would show nothing about
    // the table.
    QVERIFY(board.UndoScore->isEnabled());

    TableRequest request;
    request.server = QStringLiteral("example.org");
    board.table().opened(request);
    QVERIFY(!board.UndoScore->isEnabled());
    // Called directly, past the disabled action: the handler must refuse by itself too, and the 5
    // stays.
    board.UndoScoreClick();
    QCOMPARE(board.cell(1, 1)->text(), QStringLiteral("5"));

    // The first two call the handlers; trigger() goes through the action and does nothing if it is
    // disabled, so that row also shows that Play Online stays enabled at a table.
    const std::function<void()> give = [&] {
        if (command == u"New1"_s)
            board.New1Click();
        else if (command == u"PickforPlay1"_s)
            board.PickforPlay1Click();
        else
            board.PlayOnline1->trigger();
    };
    QSignalSpy leave(&board.table(), &TablePanel::leaveRequested);
    const std::uint32_t games = gs.gamesStarted;
    ModalDriver driver;
    // The answer is arranged before give(), because the question holds give() up until it is
    // answered.
    driver.expectQuestion(QMessageBox::No);
    give();
    QVERIFY(driver.allDone());
    QCOMPARE(driver.texts(),
             QStringList(QStringLiteral(
                 "You are at an online table. Leave it for a new game at this board?")));
    // No changes nothing: still at the table, no request to leave, no game started and the score
    // in place.
    QVERIFY(board.table().atTable());
    QCOMPARE(leave.size(), 0);
    QCOMPARE(gs.gamesStarted, games);
    QCOMPARE(board.cell(1, 1)->text(), QStringLiteral("5"));

    // Answers are queued in the order the questions come: first the one about leaving, then what
    // the command itself opens once the table is left.
    driver.expectQuestion(QMessageBox::Yes); // leave the table
    if (command == u"New1"_s)
        driver.expectQuestion(QMessageBox::No); // the running game's question: play on
    if (command == u"PlayOnline1"_s)
        driver.expect<TPlayOnline>([](TPlayOnline* d) { d->reject(); });
    give();
    QTRY_VERIFY(driver.allDone());
    QCOMPARE(leave.size(), 1);
    QVERIFY(!board.table().atTable());
    QVERIFY(board.table().line()->isHidden());
    // New and Play Online are both broken off after the table is left, so the game with its one
    // score goes on and can be undone again. After Pick for Play there is nothing to undo.
    QCOMPARE(board.UndoScore->isEnabled(), command != u"PickforPlay1"_s);
    QVERIFY(driver.unexpected().isEmpty());
}

// Only the seats the person here plays are recorded: not a seat played at another computer,
// and still not a computer's.
void TestOnline::onlyThePersonsSeatsRecorded()
{
    GameState gs;
    TForm1 board(gs);
    RemoteSeats remote({2});
    board.session().addSeatKind(remote);
    SeatChoice chosen;
    chosen[0] = "Ann";
    chosen[1] = "Bob";
    chosen[2] = "PC/Exp";
    board.seatChosenPlayers(chosen);
    // Seat 1 is Ann, played here; seat 2 is Bob, held by the remote kind; seat 3 is a computer
    // player. recordGame tells by its result whether it recorded the score, and the files must
    // agree.
    QVERIFY(board.recordGame(1, 200));
    QVERIFY(!board.recordGame(2, 210));
    QVERIFY(!board.recordGame(3, 220));
    QVERIFY(QFile::exists(QStringLiteral("Ann.DAT")));
    QVERIFY(!QFile::exists(QStringLiteral("Bob.DAT")));
    QVERIFY(!QFile::exists(QStringLiteral("PC/Exp.DAT")));
    // The listing shows that no other file was written under another name. It does not look into
    // subfolders, so PC/Exp.DAT needed the check of its own above.
    QCOMPARE(QDir::current().entryList(QDir::Files), QStringList(QStringLiteral("Ann.DAT")));
}

// Builds main() with a QApplication, which widgets need. The generated .moc is included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestOnline)
#include "tst_online.moc"
