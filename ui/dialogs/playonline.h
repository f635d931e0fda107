#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

#include "tablerequest.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace yomba {

class GameSettings;
class Keyring;

// Game > Play Online: the server, the account and its password, the roster name that plays,
// the table, and Join Table or Host Table (with its seats and the invitations). A field that
// cannot be is named at the dialog, which stays open with every field as it was.
class TPlayOnline : public QDialog {
    Q_OBJECT
public:
    // The last choices come from settings and go back there when a table is asked for; the
    // password only ever goes to the keyring (none: nothing is kept).
    TPlayOnline(GameSettings& settings, Keyring* keyring, QWidget* parent = nullptr);

    // Opens the dialog with the roster's names: the request made by Join Table or Host Table,
    // nullopt on Cancel.
    std::optional<TableRequest> ask(const QStringList& rosterNames);

    // What stops the request now, empty when nothing does.
    QString problem() const;

private:
    void tableAsked(bool host);
    void keyringAvailability(bool available);
    void passwordRead(const QString& account, const QString& password);
    void readKeptPassword();

    GameSettings& m_settings;
    Keyring* m_keyring;
    QLineEdit* m_server;
    QLineEdit* m_account;
    QLineEdit* m_password;
    QCheckBox* m_keepPassword;
    QComboBox* m_player;
    QLineEdit* m_table;
    QSpinBox* m_seats;
    QLineEdit* m_invites;
    QLabel* m_problem;
    QPushButton* m_join;
    QPushButton* m_host;
    QPushButton* m_cancel;
    TableRequest m_request;
    // The account whose kept password the fields show, if any.
    QString m_keptFor;
};

} // namespace yomba
