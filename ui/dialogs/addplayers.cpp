/*
 * Collects new player names in a list and adds them to the roster when the user is done. The list
 * has two parts: the first m_onFile rows came from the roster, and the rows after them were added
 * here and are not saved yet. formCreate sets that boundary, btnAddPlayerNameClick appends behind
 * it, and btnDoneClick saves what lies behind it and moves it to the end. reject compares it with
 * the row count to decide whether to ask before closing.
 */
#include "addplayers.h"

#include "colours.h"
#include "filenames.h"
#include "roster.h"

#include "widgets.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

#include <limits>

namespace yomba {

// Only marked for translation here; reject passes it to tr() when the question is asked. The
// context has to stay the class's full name, or tr() will not find the translation.
const char* const TForm3::kKeepNamesQuestion = QT_TRANSLATE_NOOP(
    "yomba::TForm3",
    "The names you added are not saved yet. Keep them?\r\n\r\n"
    "Yes saves them in the player file, as \"I am Done\" does; No leaves them unsaved.");

TForm3::TForm3(QWidget* parent) : QDialog(parent, kDialogFrame)
{
    setWindowTitle(tr("Add Yomba Player Names"));
    setFixedSize(436, 279);
    move(598, 101);
    keepOnScreen(this);
    setFont(pixelFont("MS Sans Serif", 10));
    setDesignColour(this, YombaWindow::TForm3);

    m_label1 = new QLabel(tr("Add Yomba Player Names"), this);
    m_label1->setObjectName(QStringLiteral("label1"));
    m_label1->setGeometry(65, 33, 300, 33);
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label1->setFont(pixelFont("Bandstand", 21));
    setTextColour(m_label1, QPalette::WindowText, QColor(0, 0, 255));

    m_label2 = new QLabel(
        tr("Enter the name to add below, and then press the \"Add  this player\" button. "), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(182, 82, 163, 80);
    m_label2->setWordWrap(true);
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label2->setFont(pixelFont("MS Sans Serif", 16));

    m_label3 = new QLabel(tr("Player Name File"), this);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setGeometry(59, 98, 79, 13);
    m_label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (QLabel* l : {m_label1, m_label2, m_label3})
        l->setTextFormat(Qt::PlainText);

    m_listBox1 = new QListWidget(this);
    m_listBox1->setObjectName(QStringLiteral("ListBox1"));
    m_listBox1->setGeometry(52, 111, 98, 130);
    // The list does not take ownership of its delegate; the parent given here deletes it.
    m_listBox1->setItemDelegate(new FixedRowDelegate(13, m_listBox1));
    m_listBox1->setUniformItemSizes(true);

    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setGeometry(189, 163, 156, 21);
    // Lifts QLineEdit's default limit of 32767 characters.
    m_edit1->setMaxLength(std::numeric_limits<int>::max());

    m_btnAddPlayerName = new QPushButton(tr("&Add This Player"), this);
    m_btnAddPlayerName->setObjectName(QStringLiteral("btnAddPlayerName"));
    m_btnAddPlayerName->setGeometry(202, 195, 117, 20);
    m_btnAddPlayerName->setFont(pixelFont("MS Sans Serif", 15));
    // Enter in the edit box adds the name and leaves the dialog open for the next one.
    m_btnAddPlayerName->setDefault(true);

    m_btnDone = new QPushButton(tr("I am &Done"), this);
    m_btnDone->setObjectName(QStringLiteral("btnDone"));
    m_btnDone->setGeometry(202, 234, 117, 20);
    m_btnDone->setFont(pixelFont("MS Sans Serif", 15));
    setTextColour(m_btnDone, QPalette::ButtonText, QColor(128, 128, 0));

    setTabOrder(m_listBox1, m_edit1);
    setTabOrder(m_edit1, m_btnAddPlayerName);
    setTabOrder(m_btnAddPlayerName, m_btnDone);

    connect(m_btnAddPlayerName, &QPushButton::clicked, this, &TForm3::btnAddPlayerNameClick);
    connect(m_btnDone, &QPushButton::clicked, this, &TForm3::btnDoneClick);

    // Has to come after the list box is created, because it fills it.
    formCreate();
}

void TForm3::formCreate()
{
    m_listBox1->clear();
    const RosterRead roster = readRoster();
    m_listBox1->addItems(roster.names);
    // With 3 names read, rows 0 to 2 are on file and the first name added becomes row 3. After a
    // read error, whatever names were returned are still listed and counted.
    m_onFile = int(roster.names.size());
    if (!roster.error.isEmpty())
        showPlainMessage(this, roster.error);
}

void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as when a minimised window is
    // restored; the focus then stays where the user left it.
    if (!event->spontaneous())
        m_edit1->setFocus(Qt::OtherFocusReason);
}

void TForm3::btnAddPlayerNameClick()
{
    const QString name = m_edit1->text();
    if (name.isEmpty())
        return;
    // A name becomes the history and picture file names: refuse what cannot be one, and keep
    // the text so the user can correct it.
    QString why;
    if (!isSafePlayerName(name, &why)) {
        if (why.isEmpty())
            why = tr("This name cannot be used as a player name.");
        showPlainMessage(this, why);
        m_edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Must go at the end: a row inserted before m_onFile would be taken for a saved name and never
    // written.
    m_listBox1->addItem(name);
    m_edit1->clear();
}

void TForm3::btnDoneClick()
{
    QStringList onFile;
    QStringList added;
    for (int i = 0; i < m_listBox1->count(); ++i)
        (i < m_onFile ? onFile : added).append(m_listBox1->item(i)->text());
    // Another copy of the game may have added names since this list was read: they stay,
    // before the names added here.
    QStringList roster;
    const QString error = addToRoster(added, &roster);
    // On failure m_onFile is unchanged, so the added names still count as unsaved and Done can be
    // tried again.
    if (!error.isEmpty()) {
        showPlainMessage(this, error);
        return;
    }
    // Names are stored cut to 10 characters; the list keeps showing them as they were typed.
    const QStringList nowOnFile = roster.mid(0, roster.size() - added.size());
    // The sizes are compared first, which keeps the index below within both lists. A row showing
    // "Bartholomew" matches "Bartholome" on file.
    bool same = nowOnFile.size() == onFile.size();
    for (qsizetype i = 0; same && i < onFile.size(); ++i)
        same = nowOnFile[i] == onFile[i].left(10);
    if (!same) {
        // The list shows what is on file, and this dialog's names as they were typed.
        m_listBox1->clear();
        m_listBox1->addItems(nowOnFile + added);
    }
    // From here every row counts as saved, so closing the dialog later does not ask about them
    // again.
    m_onFile = m_listBox1->count();
    emit rosterSaved();
    accept();
}

// QDialog sends both Escape and the close box here. Answering No hides the dialog but leaves the
// rows in the list, still unsaved, so the question returns at the next cancel and Done would still
// save them.
void TForm3::reject()
{
    if (m_listBox1->count() > m_onFile) {
        QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                        tr(kKeepNamesQuestion), QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        if (box.exec() == QMessageBox::Yes) {
            btnDoneClick(); // closes the dialog, or keeps it open with the error shown
            return;
        }
    }
    QDialog::reject();
}

} // namespace yomba
