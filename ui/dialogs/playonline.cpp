/*
 * Asks the player for what an online table needs and turns the answers into a TableRequest. ask()
 * refills the fields from the settings and runs the dialog modally; both table buttons lead to
 * tableAsked(), which checks the fields, builds m_request, saves the choices and accepts,
 * whereupon ask() returns the request. Keyring answers arrive by signal while the dialog may
 * already be in use, so a password is filled in only if the account still matches and none has
 * been typed. m_keptFor ties the password shown to the account it was read for, and decides when
 * it is cleared or forgotten.
 */
#include "playonline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "computerseats.h"
#include "filenames.h"
#include "gamesettings.h"
#include "keyring.h"
#include "widgets.h"

namespace yomba {

namespace {

// The longest part of an account an XMPP server takes (its local part and its domain).
constexpr int kNameLimit = 10;

// A text of the player's quoted in a message, cut where it would widen the dialog.
QString quoted(const QString& text)
{
    constexpr int kShown = 40;
    // The three dots count towards the limit: 40 characters stay whole, while 41 become the first
    // 37 and the dots, 40 again.
    return text.size() <= kShown ? text : text.left(kShown - 3) + QStringLiteral("...");
}

// What keeps the server as typed (host, or host:port) from being one; empty when nothing does.
QString serverProblem(const QString& server)
{
    if (server.isEmpty())
        return QCoreApplication::translate("yomba::TPlayOnline",
                                           "Enter the server: its host name, or host:port.");
    // The last colon splits host from port: "example.org:5222" gives "example.org" and "5222".
    // Without a colon the whole text is the host and no port is checked.
    const qsizetype colon = server.lastIndexOf(u':');
    const QString host = colon < 0 ? server : server.left(colon);
    if (!isHostName(host))
        return QCoreApplication::translate("yomba::TPlayOnline",
                                           "The server \"%1\" is no host name.")
            .arg(quoted(server));
    if (colon >= 0) {
        // Digits are demanded first because toInt would also take a sign, as in "+5222". Five
        // digits at most cannot overflow an int, so 99999 reaches the range check and fails there;
        // a bare "example.org:" has an empty port and fails here.
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
        const QString port = server.mid(colon + 1);
        if (!digits.match(port).hasMatch() || port.toInt() < 1 || port.toInt() > 65535)
            return QCoreApplication::translate(
                       "yomba::TPlayOnline",
                       "The port of the server \"%1\" must be a number from 1 to 65535.")
                .arg(quoted(server));
    }
    return QString();
}

QStringList splitInvites(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

// The roster's names as the player selection lists them: no computer's seat names, each once,
// sorted without regard to letter case; a name that cannot be a roster name is left out.
QStringList playerNames(const QStringList& roster)
{
    QStringList names;
    QSet<QString> seen;
    for (const QString& name : roster) {
        // The set compares exactly, so "Ann" and "ann" both stay in the list, while a second "Ann"
        // is dropped.
        if (name.size() > kNameLimit || !isSafePlayerName(name) ||
            computerLevelOfSeat(name.toLatin1().toStdString()) || seen.contains(name))
            continue;
        seen.insert(name);
        names << name;
    }
    // Names that differ only in letter case compare equal here; the stable sort keeps them in
    // roster order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace

TPlayOnline::TPlayOnline(GameSettings& settings, Keyring* keyring, QWidget* parent)
    : QDialog(parent, kDialogFrame), m_settings(settings), m_keyring(keyring)
{
    setObjectName(QStringLiteral("TPlayOnline"));
    setWindowTitle(tr("Play Online"));
    auto edit = [this](const char* name, const QString& example) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setPlaceholderText(example);
        e->setMinimumWidth(260);
        return e;
    };
    m_server = edit("edServer", tr("example.org or example.org:5222"));
    m_account = edit("edAccount", QStringLiteral("ann@example.org"));
    m_password = edit("edPassword", QString());
    m_password->setEchoMode(QLineEdit::Password);
    m_keepPassword = new QCheckBox(tr("Remember the password"), this);
    m_keepPassword->setObjectName(QStringLiteral("cbKeepPassword"));
    m_player = new QComboBox(this);
    m_player->setObjectName(QStringLiteral("cbPlayer"));
    m_table = edit("edTable", QStringLiteral("t1@conference.example.org"));
    m_seats = new QSpinBox(this);
    m_seats->setObjectName(QStringLiteral("spSeats"));
    m_seats->setRange(2, kSeats);
    m_invites = edit("edInvites", QStringLiteral("bob@example.org, cy@example.org"));
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lblProblem"));
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    setTextColour(m_problem, QPalette::WindowText, QColor(0xb0, 0, 0));
    m_problem->hide();
    m_join = new QPushButton(tr("&Join Table"), this);
    m_join->setObjectName(QStringLiteral("btnJoinTable"));
    m_join->setDefault(true);
    m_host = new QPushButton(tr("&Host Table"), this);
    m_host->setObjectName(QStringLiteral("btnHostTable"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));

    // One form, so that the host's fields line up with the others.
    auto* form = new QFormLayout;
    form->addRow(tr("&Server:"), m_server);
    form->addRow(tr("&Account:"), m_account);
    form->addRow(tr("Pass&word:"), m_password);
    form->addRow(QString(), m_keepPassword);
    form->addRow(tr("&Plays as:"), m_player);
    form->addRow(tr("&Table:"), m_table);
    auto* hostTitle = new QLabel(tr("A new table, hosted here:"), this);
    form->addItem(new QSpacerItem(0, 6));
    form->addRow(hostTitle);
    form->addRow(tr("S&eats:"), m_seats);
    form->addRow(tr("&Invite:"), m_invites);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_join);
    buttons->addWidget(m_host);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addLayout(buttons);
    // The dialog follows its layout's size hint, so it grows when the problem label appears and
    // shrinks when it is hidden; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_join, &QPushButton::clicked, this, [this] { tableAsked(false); });
    connect(m_host, &QPushButton::clicked, this, [this] { tableAsked(true); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The keyring is asked once editing of the account ends, not at each letter typed.
    connect(m_account, &QLineEdit::editingFinished, this, &TPlayOnline::readKeptPassword);

    // Must come after the account field and the check box exist, as it uses both. It also sets the
    // tooltip, which the next lines replace while the keyring has not been probed yet.
    keyringAvailability(m_keyring && m_keyring->available());
    if (m_keyring && !m_keyring->probed())
        m_keepPassword->setToolTip(tr("Looking for the desktop's keyring..."));
    if (m_keyring) {
        connect(m_keyring, &Keyring::availability, this, &TPlayOnline::keyringAvailability);
        connect(m_keyring, &Keyring::passwordRead, this, &TPlayOnline::passwordRead);
    }
}

std::optional<TableRequest> TPlayOnline::ask(const QStringList& rosterNames)
{
    const OnlineChoice& last = m_settings.online();
    m_server->setText(last.server);
    m_account->setText(last.account);
    m_password->clear();
    m_keepPassword->setChecked(false);
    // Forgetting the account makes readKeptPassword() below ask the keyring again, even for the
    // same account as at the last showing; the password field was just emptied.
    m_keptFor.clear();
    m_player->clear();
    m_player->addItems(playerNames(rosterNames));
    const int lastPlayer = m_player->findText(last.player);
    // A last player who has left the roster gives -1, and the first name is chosen instead. With
    // an empty list nothing is selected, and problem() then asks for a player.
    m_player->setCurrentIndex(lastPlayer >= 0 ? lastPlayer : 0);
    m_table->setText(last.table);
    m_seats->setValue(last.seats);
    m_invites->clear();
    m_problem->clear();
    m_problem->hide();
    // Setting the account by code does not emit editingFinished, so the read is started here.
    readKeptPassword();
    (last.server.isEmpty() ? m_server : m_password)->setFocus(Qt::OtherFocusReason);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_request;
}

QString TPlayOnline::problem() const
{
    // The fields are checked from the top down and the first fault is returned. Server, account
    // and table are trimmed, as they are again when the request is built; the password is taken as
    // typed, since blanks may belong to it.
    const QString server = m_server->text().trimmed();
    if (const QString p = serverProblem(server); !p.isEmpty())
        return p;
    const QString account = m_account->text().trimmed();
    if (account.isEmpty())
        return tr("Enter the account, such as ann@example.org.");
    if (!isBareJid(account))
        return tr("The account \"%1\" is no account: write it as name@server, such as "
                  "ann@example.org.")
            .arg(quoted(account));
    if (m_password->text().isEmpty())
        return tr("Enter the account's password.");
    if (m_player->currentText().isEmpty())
        return tr("Pick the player who plays at the table: add one to the player file first.");
    const QString table = m_table->text().trimmed();
    if (table.isEmpty())
        return tr("Enter the table, such as t1@conference.example.org.");
    if (!isBareJid(table))
        return tr("The table \"%1\" is no table: write it as name@server, such as "
                  "t1@conference.example.org.")
            .arg(quoted(table));
    return QString();
}

void TPlayOnline::tableAsked(bool host)
{
    QString why = problem();
    QStringList invites;
    // Invitations matter to a host alone: a bad one does not stop joining, and a joining request
    // carries none. They are looked at once the other fields pass.
    if (why.isEmpty() && host) {
        const QString account = m_account->text().trimmed();
        for (const QString& invite : splitInvites(m_invites->text())) {
            if (!isBareJid(invite)) {
                why = tr("The invitation \"%1\" is no account: write accounts as name@server, "
                         "separated by commas or spaces.")
                          .arg(quoted(invite));
                break;
            }
            if (invite.compare(account, Qt::CaseInsensitive) != 0 &&
                !invites.contains(invite, Qt::CaseInsensitive))
                invites << invite;
        }
    }
    m_problem->setText(why);
    m_problem->setVisible(!why.isEmpty());
    if (!why.isEmpty())
        return;

    TableRequest request;
    request.server = m_server->text().trimmed();
    request.account = m_account->text().trimmed();
    request.password = m_password->text();
    request.table = m_table->text().trimmed();
    request.name = m_player->currentText();
    request.host = host;
    // When joining, the seats keep the default of TableRequest; the spin box's value is still
    // saved with the choices below.
    request.seats = host ? m_seats->value() : request.seats;
    request.invites = invites;
    request.stateDir = defaultStateDir(request.account, request.table);
    m_request = request;

    // The choice carries no password; that goes to the keyring alone.
    OnlineChoice choice{request.server, request.account, request.table, request.name,
                        m_seats->value()};
    m_settings.setOnline(choice);
    m_settings.save();
    if (m_keyring && m_keyring->available()) {
        // An unticked box removes a kept password only if it was read into this dialog for the
        // same account. Otherwise an entry the player was never shown stays untouched.
        if (m_keepPassword->isChecked())
            m_keyring->store(request.account, request.password);
        else if (m_keptFor == request.account)
            m_keyring->forget(request.account);
    }
    accept();
}

void TPlayOnline::keyringAvailability(bool available)
{
    m_keepPassword->setEnabled(available);
    // A disabled box left ticked would promise to keep a password that cannot be stored.
    if (!available)
        m_keepPassword->setChecked(false);
    m_keepPassword->setToolTip(
        available ? tr("The password is kept in the desktop's keyring.")
                  : tr("No keyring of the desktop runs here: the password is not kept."));
    // The keyring may turn up after the dialog has opened; the account already entered then gets
    // its password.
    if (available)
        readKeptPassword();
}

void TPlayOnline::readKeptPassword()
{
    const QString account = m_account->text().trimmed();
    // A password read for another account goes with it.
    if (!m_keptFor.isEmpty() && m_keptFor != account) {
        m_password->clear();
        m_keepPassword->setChecked(false);
        m_keptFor.clear();
    }
    // An account whose password is already shown is not read again, and an incomplete account is
    // not looked up. The answer comes to passwordRead().
    if (m_keyring && m_keyring->available() && isBareJid(account) && m_keptFor != account)
        m_keyring->read(account);
}

void TPlayOnline::passwordRead(const QString& account, const QString& password)
{
    if (password.isEmpty() || account != m_account->text().trimmed() ||
        !m_password->text().isEmpty())
        return;
    m_password->setText(password);
    // Ticked because the password is already kept; left unticked, the next table request would
    // make the keyring forget it.
    m_keepPassword->setChecked(true);
    m_keptFor = account;
}

} // namespace yomba
