#include "playerselection.h"

#include "colours.h"
#include "computerseats.h"
#include "filenames.h"
#include "playerpictures.h"

#include "widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <string>
#include <utility>

namespace yomba {

namespace {

QString nameOf(const std::string& stored)
{
    return QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
}

const QString kCrLf = QStringLiteral("\r\n");

bool isComputer(const std::string& stored)
{
    return computerLevelOfSeat(stored).has_value();
}

// The roster's names come first in a seat list; the separator and the computer's levels follow.
int rosterCount(const QComboBox* combo)
{
    return combo->count() - 1 - int(strategy::kComputerLevels.size());
}

void addComputerEntries(QComboBox* combo)
{
    combo->insertSeparator(combo->count());
    for (strategy::ComputerLevel level : strategy::kComputerLevels)
        combo->addItem(computerEntry(level));
}

// The open list is as wide as its widest entry needs, however narrow the box itself is.
// The width of the widest of these texts in the open list's font. A text is measured as the sum
// of its characters' advances, each looked up once, and a pixel or two for kerning: names are
// short Latin-1 texts, and shaping tens of thousands of them one by one costs more than filling
// the lists.
int widestText(const QAbstractItemView* view, const QStringList& texts)
{
    const QFontMetrics metrics(view->font());
    std::array<int, 256> advance{};
    advance.fill(-1);
    int widest = 0;
    for (const QString& text : texts) {
        int width = 0;
        for (const QChar c : text) {
            if (c.unicode() > 0xFF) {
                width = metrics.horizontalAdvance(text);
                break;
            }
            int& a = advance[c.unicode()];
            if (a < 0)
                a = metrics.horizontalAdvance(c);
            width += a;
        }
        widest = std::max(widest, width);
    }
    return widest + 2;
}

// The open list is at least as wide as its widest entry, for styles whose list is only as wide
// as the closed box.
void fitPopupWidth(QComboBox* combo, int widestEntry)
{
    QAbstractItemView* view = combo->view();
    // The item's text margins, as the styled delegate lays them out.
    const int margin =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    int width = widestEntry + margin + 2 * view->frameWidth();
    if (combo->count() > combo->maxVisibleItems())
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    view->setMinimumWidth(width);
}

// The width the closed box has for the entry it shows.
int shownRoom(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    return field.width() - 2; // the label's own margin
}

// The closed box shows its entry whole: in a smaller size where the designed one would cut it
// ("Computer (Beginner)"), its designed size otherwise. The open list keeps the designed size.
void fitShownEntry(QComboBox* combo, const QFont& designed)
{
    QFont font = designed;
    const QString text = combo->currentText();
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(text) > shownRoom(combo))
        font.setPixelSize(font.pixelSize() - 1);
    if (font != combo->font())
        combo->setFont(font);
}

// The chosen players in seat order, as they are seated, without their own pictures.
QString missingPicturesText(const SeatChoice& chosen)
{
    QString text = QCoreApplication::translate("PlayerSelection",
                                               "The following pictures could not be located:") +
                   kCrLf;
    int missing = 0;
    for (const std::string& stored : chosen) {
        const QString name = nameOf(stored);
        if (name.isEmpty() || isComputer(stored) ||
            PlayerPictures::instance().picture(name).status != PlayerPicture::Missing)
            continue;
        text += name + kCrLf;
        ++missing;
    }
    if (missing == 0)
        return QString();
    return text + QCoreApplication::translate(
                      "PlayerSelection",
                      "Simply copy a jpeg picture to the current directory, and name"
                      " it the same as the player, like JANE.jpg.");
}

// Pictures that are there but cannot be shown, each with the reason.
QString unusablePicturesText(const SeatChoice& chosen)
{
    QStringList lines;
    for (const std::string& stored : chosen) {
        const QString name = nameOf(stored);
        if (name.isEmpty() || isComputer(stored))
            continue;
        const PlayerPicture picture = PlayerPictures::instance().picture(name);
        const QString line = name + QStringLiteral(".jpg: ") + picture.problem;
        if (picture.status == PlayerPicture::Unusable && !lines.contains(line))
            lines << line;
    }
    if (lines.isEmpty())
        return QString();
    return QCoreApplication::translate("PlayerSelection",
                                       "These pictures are there but cannot be shown:") +
           kCrLf + lines.join(kCrLf);
}

// Chosen names that cannot be file names: said now, not only when a game fails to be recorded.
QString unsafeNamesText(const SeatChoice& chosen)
{
    QStringList lines;
    for (const std::string& stored : chosen) {
        const QString name = nameOf(stored);
        QString why;
        const QString line =
            QCoreApplication::translate("PlayerSelection", "Player \"%1\": ").arg(name);
        if (!name.isEmpty() && !isComputer(stored) && !isSafePlayerName(name, &why) &&
            !lines.contains(line + why))
            lines << line + why;
    }
    if (lines.isEmpty())
        return QString();
    return lines.join(kCrLf) + kCrLf +
           QCoreApplication::translate(
               "PlayerSelection",
               "Games of such a player cannot be recorded, and no picture is shown for "
               "the player.");
}

bool lessIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// Merges names (sorted, distinct) into a sorted list in one pass, as inserting each at the
// upper bound ignoring letter case would: after every entry that is not greater. Names the
// list holds (exact comparison) are skipped; the entry shown stays shown.
void mergeSorted(QComboBox* combo, const QStringList& names)
{
    const int roster = rosterCount(combo);
    QStringList items;
    items.reserve(roster);
    for (int i = 0; i < roster; ++i)
        items.append(combo->itemText(i));
    const QSet<QString> present(items.cbegin(), items.cend());
    const int shown = combo->currentIndex();

    QStringList merged;
    merged.reserve(items.size() + names.size());
    int shownAt = -1;
    qsizetype next = 0;
    auto takeItem = [&] {
        if (next == shown)
            shownAt = int(merged.size());
        merged.append(items.at(next++));
    };
    for (const QString& name : names) {
        if (present.contains(name))
            continue;
        while (next < items.size() && !lessIgnoringCase(name, items.at(next)))
            takeItem();
        merged.append(name);
    }
    if (merged.size() == next)
        return; // nothing new
    while (next < items.size())
        takeItem();
    if (shown >= roster)
        shownAt = int(merged.size()) + shown - roster; // a computer's level stays shown
    combo->clear();
    combo->addItems(merged);
    addComputerEntries(combo);
    // A list that was empty selects its first entry by itself; it must still show none.
    combo->setCurrentIndex(shownAt);
}

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent, kDialogFrame)
{
    setWindowTitle(tr("Get player names"));
    setFixedSize(393, 279);
    move(440, 60);
    keepOnScreen(this);
    setFont(pixelFont("MS Sans Serif", 10));
    setDesignColour(this, YombaWindow::TForm2);

    auto* label1 = new QLabel(tr("Get Yomba Player Names"), this);
    label1->setObjectName(QStringLiteral("label1"));
    label1->setGeometry(72, 13, 299, 33);
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1->setFont(pixelFont("Bandstand", 21));
    QPalette blue = label1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label1->setPalette(blue);

    m_btnExit = new QPushButton(tr("&Okay, I'm done. "), this);
    m_btnExit->setObjectName(QStringLiteral("btnExit"));
    m_btnExit->setGeometry(133, 228, 183, 20);

    // Seat 4's label is Label6 and seat 5's is Label5.
    static const char* const seatLabels[kSeats + 1] = {nullptr,  "Label2", "Label3", "Label4",
                                                       "Label6", "Label5", "Label7"};
    QWidget* previous = m_btnExit;
    for (int k = 1; k <= kSeats; ++k) {
        const int top = 65 + 26 * (k - 1);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComboBox%1").arg(k));
        combo->setGeometry(97, top, 118, 21);
        combo->setEditable(false);
        combo->setItemDelegate(new FixedRowDelegate(13, combo));
        addComputerEntries(combo);
        combo->view()->setFont(font());
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries.append(combo->itemText(i));
        m_widestEntry = std::max(m_widestEntry, widestText(combo->view(), entries));
        fitPopupWidth(combo, m_widestEntry);
        connect(combo, &QComboBox::currentTextChanged, this,
                [combo, designed = font()] { fitShownEntry(combo, designed); });
        combo->setCurrentIndex(-1);
        combo->installEventFilter(this);
        combo->view()->installEventFilter(this);
        m_combo[k] = combo;

        auto* label = new QLabel(tr("Player &%1").arg(k), this);
        label->setObjectName(QString::fromLatin1(seatLabels[k]));
        label->setGeometry(39, top + 2, 65, 19);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setBuddy(combo);

        setTabOrder(previous, combo);
        previous = combo;
    }

    struct Note {
        const char* name;
        QRect rect;
        const char* text;
    };
    static const Note notes[] = {
        {"Label8", QRect(240, 64, 137, 49),
         QT_TR_NOOP("Choose the names of Yomba players from the combo boxes at the left.")},
        {"Label10", QRect(240, 112, 137, 57),
         QT_TR_NOOP("To drop a player from this game, hit the DELETE button while the name is "
                    "highlighted.")},
        {"Label9", QRect(240, 176, 137, 41), QT_TR_NOOP("Press the button below when done.")},
    };
    for (const Note& n : notes) {
        auto* label = new QLabel(tr(n.text), this);
        label->setObjectName(QString::fromLatin1(n.name));
        label->setGeometry(n.rect);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
    }

    connect(m_btnExit, &QPushButton::clicked, this, &TForm2::btnExitClick);
    connect(&PlayerPictures::instance(), &PlayerPictures::decoded, this, [this] {
        if (m_awaitingPictures)
            finishChoice();
    });
}

void TForm2::mergeRoster(const QStringList& names)
{
    // Sorted once for all six lists: distinct names, stable among those that differ only in
    // letter case, so that the roster order decides among them.
    QStringList sorted;
    sorted.reserve(names.size());
    QSet<QString> seen;
    for (const QString& name : names) {
        // A roster cannot hold a computer's seat name ("/" is refused); one written into the
        // file by hand is left out, so that a person is never taken for the computer.
        if (computerLevelOfSeat(name.toLatin1().toStdString()))
            continue;
        if (!seen.contains(name)) {
            seen.insert(name);
            sorted.append(name);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(), lessIgnoringCase);
    for (int k = 1; k <= kSeats; ++k)
        mergeSorted(m_combo[k], sorted);
    // The six lists hold the same entries in the same font; an entry dropped with DELETE leaves
    // the width as it was.
    m_widestEntry = std::max(m_widestEntry, widestText(m_combo[1]->view(), sorted));
    for (int k = 1; k <= kSeats; ++k)
        fitPopupWidth(m_combo[k], m_widestEntry);
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        m_btnExit->setFocus(Qt::OtherFocusReason);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        for (int k = 1; k <= kSeats; ++k) {
            if (watched == m_combo[k] || watched == m_combo[k]->view()) {
                comboBoxKeyDown(k);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm2::comboBoxKeyDown(int seat)
{
    QComboBox* combo = m_combo[seat];
    int shown = combo->currentIndex();
    if (combo->view()->isVisible()) {
        // In the open list the highlighted entry is the one shown.
        const QModelIndex highlighted = combo->view()->currentIndex();
        if (highlighted.isValid())
            shown = highlighted.row();
        combo->hidePopup();
    }
    if (shown < 0)
        return;
    // The computer's levels stay in the list: DELETE only leaves the seat empty.
    if (shown < rosterCount(combo))
        combo->removeItem(shown);
    combo->setCurrentIndex(-1);
}

void TForm2::reject()
{
    // The choice is made; the dialog closes once the pictures are known.
    if (!m_awaitingPictures)
        QDialog::reject();
}

SeatChoice TForm2::chosenNames() const
{
    SeatChoice names;
    for (int k = 1; k <= kSeats; ++k) {
        const QComboBox* combo = m_combo[k];
        if (combo->currentIndex() < 0)
            continue;
        // By place, not text: a roster name may read like a computer's entry.
        const int level = combo->currentIndex() - rosterCount(combo) - 1;
        if (level >= 0)
            names[k - 1] = computerSeatName(strategy::kComputerLevels[std::size_t(level)]);
        else
            names[k - 1] = combo->currentText().left(10).toLatin1().toStdString();
    }
    return names;
}

void TForm2::btnExitClick()
{
    if (m_awaitingPictures)
        return;
    m_chosen = chosenNames();
    emit playersChosen(m_chosen);
    if (m_chosen == SeatChoice{}) {
        accept();
        return;
    }

    const QString unsafe = unsafeNamesText(m_chosen);
    if (!unsafe.isEmpty())
        showPlainMessage(this, unsafe);

    // A new choice of players reads their pictures anew. They decode on worker threads while
    // the window goes on answering; the messages about them wait for the last.
    PlayerPictures::instance().forget();
    for (const std::string& name : m_chosen) {
        if (!name.empty() && !isComputer(name))
            PlayerPictures::instance().picture(nameOf(name));
    }
    finishChoice();
}

void TForm2::finishChoice()
{
    for (const std::string& stored : m_chosen) {
        const QString name = nameOf(stored);
        if (!name.isEmpty() &&
            PlayerPictures::instance().picture(name).status == PlayerPicture::Decoding) {
            m_awaitingPictures = true;
            return;
        }
    }
    m_awaitingPictures = false;

    const QString missing = missingPicturesText(m_chosen);
    if (!missing.isEmpty())
        showPlainMessage(this, missing);
    const QString unusable = unusablePicturesText(m_chosen);
    if (!unusable.isEmpty())
        showPlainMessage(this, unusable);
    accept();
}

} // namespace yomba
