#include "statboard.h"

#include "colours.h"
#include "filenames.h"
#include "history.h"
#include "historycharts.h"
#include "historychartswindow.h"
#include "historyreader.h"
#include "numbertext.h"
#include "playerpictures.h"
#include "sound.h"
#include "statfigures.h"

#include "widgets.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace yomba {

namespace {

// The substituted fonts run wider than the design's; a label's font shrinks until its text
// fits the label's designed box.
void fitFontToBox(QLabel* label)
{
    QFont f = label->font();
    const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect box(0, 0, label->width(), label->height());
    for (int px = f.pixelSize(); px > 6; --px) {
        f.setPixelSize(px);
        const QRect need = QFontMetrics(f).boundingRect(box, flags, label->text());
        if (need.width() <= box.width() && (flags == 0 || need.height() <= box.height()))
            break;
    }
    label->setFont(f);
}

// A figure too long for its box (a count of millions of games) is shown in a smaller size of
// the box's font, so that it reads whole; one that fits keeps the designed size.
void fitFieldText(QLineEdit* field)
{
    const char designFont[] = "designFont";
    if (!field->property(designFont).isValid())
        field->setProperty(designFont, field->font());
    QFont font = field->property(designFont).value<QFont>();
    // Inside its frame a line edit keeps 2 pixels on either side of the text.
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                      nullptr, field)
                                        : 0;
    const QMargins margins = field->textMargins();
    const int room = field->width() - 2 * frame - 4 - margins.left() - margins.right();
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(field->text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    if (field->font() != font)
        field->setFont(font);
}

// Numbers stand right-aligned by their blanks; show a field from its first character.
void setField(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

// The window's outer size is 462 x 417; the client area is that less a frame of 4 pixels on
// every side and a 19-pixel title bar. The size is fixed, like the other dialogs', so window
// managers offer neither minimise nor maximise.
constexpr int kClientWidth = 462 - 2 * 4;
constexpr int kClientHeight = 417 - 2 * 4 - 19;

QString noGamesText()
{
    return TForm4::tr("There are no games on file for which to provide "
                      "statistics. Check back after you complete a game.");
}

} // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent, kDialogFrame)
{
    setWindowTitle(tr("Yomba Stat Board"));
    setFixedSize(kClientWidth, kClientHeight);
    move(745, 60);
    keepOnScreen(this);
    setFont(pixelFont("MS Sans Serif", 10));
    setDesignColour(this, YombaWindow::TForm4);

    const QFont textFont = pixelFont("MS Sans Serif", 15);
    // The widest figure, nine characters, must fit the narrowest field it goes in (67 pixels
    // less the edit's frame and margins).
    QFont fieldFont = textFont;
    while (fieldFont.pixelSize() > 6 &&
           QFontMetrics(fieldFont).horizontalAdvance(QStringLiteral(" 245.3333")) > 67 - 8)
        fieldFont.setPixelSize(fieldFont.pixelSize() - 1);

    auto label = [&](const char* name, const QString& text, const QRect& rect) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setFont(textFont);
        l->setGeometry(rect);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    // Right-aligned, so that it ends just before its field.
    auto fieldLabel = [&](const char* name, const char* text, const QRect& rect) {
        QLabel* l = label(name, tr(text), rect);
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        fitFontToBox(l);
        return l;
    };
    // A field with what a screen reader calls it: its label, spelt out where it is cut up.
    auto field = [&](const char* name, const QRect& rect, const char* spoken) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setAccessibleName(tr(spoken));
        e->setFont(fieldFont);
        e->setGeometry(rect);
        e->setReadOnly(true);
        connect(e, &QLineEdit::textChanged, e, [e] { fitFieldText(e); });
        return e;
    };

    QLabel* label1 = label("Label1", tr("Yomba - Personal Stat Board for"), QRect(59, 7, 338, 33));
    label1->setFont(pixelFont("NewZurica", 25));
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_titleToFit = label1;
    setTextColour(label1, QPalette::WindowText, QColor(0, 0, 255));

    m_lblPlayer = label("lblPlayer", QString(), QRect(280, 46, 145, 28));
    m_playerFont = pixelFont("BankGothic Md BT", 27);
    m_lblPlayer->setFont(m_playerFont);
    m_lblPlayer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(m_lblPlayer, QPalette::WindowText, QColor(255, 255, 0));

    m_imPlayer = new QLabel(this);
    m_imPlayer->setObjectName(QStringLiteral("imPlayer"));
    m_imPlayer->setGeometry(279, 76, 144, 144);
    m_imPlayer->setAlignment(Qt::AlignCenter);
    m_imPlayer->hide();

    m_label12 = fieldLabel("Label12", QT_TR_NOOP("This game score"), QRect(82, 78, 101, 16));
    m_edThisGame = field("edThisGame", QRect(189, 72, 67, 24), QT_TR_NOOP("This game score"));
    fieldLabel("Label2", QT_TR_NOOP("Average before this game"), QRect(28, 104, 155, 16));
    m_edAvgBGm = field("edAvgBGm", QRect(189, 98, 67, 24), QT_TR_NOOP("Average before this game"));
    m_label3 = fieldLabel("Label3", QT_TR_NOOP("Average NOW"), QRect(95, 130, 88, 16));
    m_edAvgAfGm = field("edAvgAfGm", QRect(189, 124, 67, 24), QT_TR_NOOP("Average NOW"));
    fieldLabel("Label5", QT_TR_NOOP("Average over last ten games"), QRect(11, 156, 172, 16));
    m_edAvgOverLastTen = field("edAvgOverLastTen", QRect(189, 150, 67, 24),
                               QT_TR_NOOP("Average over last ten games"));
    fieldLabel("Label6", QT_TR_NOOP("Average over last 30 days"), QRect(27, 182, 156, 16));
    m_edAvgThisMo =
        field("edAvgThisMo", QRect(189, 176, 67, 24), QT_TR_NOOP("Average over last 30 days"));
    fieldLabel("Label4", QT_TR_NOOP("Score needed in next game"), QRect(19, 208, 164, 16));
    m_edScoreNeeded =
        field("edScoreNeeded", QRect(189, 202, 67, 24), QT_TR_NOOP("Score needed in next game"));
    m_label8 = fieldLabel("Label8", QT_TR_NOOP("This game ranks #"), QRect(15, 236, 110, 16));
    m_edTGRank = field("edTGRank", QRect(131, 232, 59, 24), QT_TR_NOOP("This game ranks #"));
    m_label7 = fieldLabel("Label7", QT_TR_NOOP("of"), QRect(198, 236, 11, 16));
    m_edGmsPld = field("edGmsPld", QRect(215, 232, 59, 24), QT_TR_NOOP("Games played"));
    QLabel* label9 = label("Label9", tr("games played"), QRect(282, 226, 47, 39));
    label9->setWordWrap(true);
    fitFontToBox(label9);
    m_label13 = label("Label13", tr("Per- centile"), QRect(344, 226, 39, 32));
    m_label13->setWordWrap(true);
    m_label13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fitFontToBox(m_label13);
    m_edPctile = field("edPctile", QRect(387, 232, 46, 28), QT_TR_NOOP("Percentile"));
    m_edPctile->setFont(pixelFont("MS Sans Serif", 16, true));
    fieldLabel("Label10", QT_TR_NOOP("High game"), QRect(123, 267, 66, 16));
    m_edHighGm = field("edHighGm", QRect(195, 267, 59, 24), QT_TR_NOOP("High game"));
    m_edHighDt = field("edHighDt", QRect(260, 267, 85, 24), QT_TR_NOOP("Date of the high game"));
    fieldLabel("Label11", QT_TR_NOOP("Low game"), QRect(127, 293, 62, 16));
    m_edLowGm = field("edLowGm", QRect(195, 293, 59, 24), QT_TR_NOOP("Low game"));
    m_edLowDt = field("edLowDt", QRect(260, 293, 85, 24), QT_TR_NOOP("Date of the low game"));

    m_button1 = new QPushButton(tr("&OK"), this);
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setGeometry(130, 332, 144, 33);
    m_button1->setFont(pixelFont("MS Sans Serif", 16));
    m_button1->setDefault(true);
    setTextColour(m_button1, QPalette::ButtonText, QColor(255, 0, 0));
    connect(m_button1, &QPushButton::clicked, this, &QDialog::accept);
    // In the free room right of OK, so that the board keeps its designed size and layout.
    m_charts = new QPushButton(tr("Charts"), this);
    m_charts->setObjectName(QStringLiteral("btnCharts"));
    m_charts->setGeometry(300, 336, 110, 25);
    m_charts->setFont(pixelFont("MS Sans Serif", 13));
    m_charts->setAutoDefault(false);
    connect(m_charts, &QPushButton::clicked, this, &TForm4::openCharts);
    // Where the board says that it is still reading a large history, in the free room right
    // of the high and low games.
    m_lblReading = label("lblReading", tr("Reading…"), QRect(350, 270, 100, 20));
    m_lblReading->hide();
    m_figuresRead = new HistoryReader(this);
    m_chartsRead = new HistoryReader(this);
    connect(m_figuresRead, &HistoryReader::finished, this, &TForm4::figuresRead);
    connect(m_chartsRead, &HistoryReader::finished, this, &TForm4::chartsRead);
    // A picture still decoding at the showing comes when it is ready.
    connect(&PlayerPictures::instance(), &PlayerPictures::decoded, this,
            [this](const QString& name) {
                if (isVisible() && name == m_pictureOf)
                    showPicture(PlayerPictures::instance().picture(name));
            });

    QWidget* const tabOrder[] = {m_edAvgBGm,    m_edAvgAfGm, m_edScoreNeeded, m_edAvgOverLastTen,
                                 m_edAvgThisMo, m_edGmsPld,  m_edTGRank,      m_edHighGm,
                                 m_edHighDt,    m_edLowGm,   m_edLowDt,       m_button1,
                                 m_edThisGame,  m_edPctile,  m_charts};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TForm4::showEvent(QShowEvent* event)
{
    if (m_titleToFit) {
        fitFontToBox(m_titleToFit);
        m_titleToFit = nullptr;
    }
    QDialog::showEvent(event);
    // A window restored from the task bar is not a new showing.
    if (!event->spontaneous())
        formActivate();
}

void TForm4::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    // Closed while reading: the reads stop, and nothing of them is shown later.
    m_figuresRead->stop();
    m_chartsRead->stop();
    m_figures.reset();
    m_chartBuilder.reset();
    showReading();
}

void TForm4::showReading()
{
    const bool reading = m_figuresRead->isReading() || m_chartsRead->isReading();
    m_lblReading->setVisible(reading);
    m_charts->setEnabled(!m_chartsRead->isReading());
}

void TForm4::showPicture(const PlayerPicture& picture)
{
    if (picture.status != PlayerPicture::Ready) {
        m_imPlayer->clear();
        m_imPlayer->hide();
        return;
    }
    // Whole and centred, in its own proportions.
    m_imPlayer->setPixmap(QPixmap::fromImage(
        picture.image.scaled(m_imPlayer->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_imPlayer->show();
}

void TForm4::reportLater(const QString& text)
{
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            if (isVisible())
                showPlainMessage(this, text);
        },
        Qt::QueuedConnection);
}

void TForm4::setPlayer(const QString& player, StatBoardMode mode)
{
    m_player = player;
    m_mode = mode;
}

void TForm4::showFor(const QString& player, StatBoardMode mode)
{
    setPlayer(player, mode);
    exec();
}

void TForm4::openCharts()
{
    if (m_chartsRead->isReading())
        return;
    if (m_player.isEmpty() || !isSafePlayerName(m_player)) {
        showPlainMessage(this, noGamesText());
        return;
    }
    auto builder = std::make_shared<HistoryChartBuilder>(HistoryChartsWindow::kSeriesColumns);
    HistoryScan scan;
    const bool done = m_chartsRead->start(
        m_player, [builder](QByteArrayView line) { builder->add(line); }, &scan);
    m_chartBuilder = std::move(builder);
    if (done)
        chartsRead(scan);
    else
        showReading();
}

void TForm4::chartsRead(const HistoryScan& scan)
{
    const std::shared_ptr<HistoryChartBuilder> builder = std::move(m_chartBuilder);
    showReading();
    if (!builder)
        return;
    HistoryChartData data = builder->finish();
    data.error = scan.error;
    data.refusal = scan.refusal;
    showCharts(data);
}

void TForm4::showCharts(const HistoryChartData& data)
{
    // What stands at the history's name is told before anything is charted.
    if (!data.refusal.isEmpty() || data.games == 0) {
        showPlainMessage(this, !data.refusal.isEmpty() ? data.refusal
                               : !data.error.isEmpty() ? data.error
                                                       : noGamesText());
        return;
    }
    if (!m_chartsWindow)
        m_chartsWindow = new HistoryChartsWindow(this);
    m_chartsWindow->setScale(m_chartScale);
    m_chartsWindow->showCharts(m_player, data, pointsLostThisSession(m_player));
}

void TForm4::formActivate()
{
    m_button1->setFocus(Qt::OtherFocusReason);

    const QString& name = m_player;
    m_lblPlayer->setText(name);
    m_lblPlayer->setFont(m_playerFont);
    fitFontToBox(m_lblPlayer);

    // Names that cannot be file names have neither picture nor history.
    const bool usable = !name.isEmpty() && isSafePlayerName(name);
    m_pictureOf = usable ? name : QString();
    showPicture(usable ? PlayerPictures::instance().picture(name) : PlayerPicture());

    m_figuresRead->stop();
    m_figures.reset();
    if (usable) {
        auto figures = std::make_shared<StatFigures>(QDateTime::currentDateTime());
        HistoryScan scan;
        if (!m_figuresRead->start(
                name, [figures](QByteArrayView line) { figures->add(line); }, &scan)) {
            // Nothing half-read is shown: the fields stay empty until the figures are there.
            m_figures = std::move(figures);
            clearFigures();
            showModeFields();
            showReading();
            return;
        }
        m_figures = std::move(figures);
        figuresRead(scan);
        return;
    }
    showFigures(StatRead());
}

void TForm4::figuresRead(const HistoryScan& scan)
{
    const std::shared_ptr<StatFigures> figures = std::move(m_figures);
    showReading();
    if (!figures)
        return;
    StatRead read;
    read.error = scan.error;
    read.refusal = scan.refusal;
    // A file that failed half-way shows no figures at all.
    if (scan.error.isEmpty())
        read.texts = figures->texts(m_mode == StatBoardMode::AfterGame, QLocale());
    showFigures(read);
}

void TForm4::showModeFields()
{
    // After a game: this game's score, the average now, its rank and percentile.
    const bool afterGame = m_mode == StatBoardMode::AfterGame;
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_label12, m_edThisGame, m_label3, m_edAvgAfGm, m_label8,
                                         m_edTGRank, m_label7, m_label13, m_edPctile})
        w->setVisible(afterGame);
}

void TForm4::clearFigures()
{
    for (QLineEdit* e :
         {m_edThisGame, m_edAvgBGm, m_edAvgAfGm, m_edScoreNeeded, m_edAvgOverLastTen, m_edAvgThisMo,
          m_edTGRank, m_edGmsPld, m_edPctile, m_edHighGm, m_edHighDt, m_edLowGm, m_edLowDt})
        e->clear();
}

void TForm4::showFigures(const StatRead& read)
{
    const bool afterGame = m_mode == StatBoardMode::AfterGame;
    const QString& readError = !read.error.isEmpty() ? read.error : read.refusal;
    const StatTexts& t = read.texts;

    if (!readError.isEmpty() || !t.hasEntries) {
        // Another player's figures must not stand under this name.
        clearFigures();
        reportLater(!readError.isEmpty() ? readError : noGamesText());
        return;
    }
    showModeFields();
    if (afterGame)
        setField(m_edThisGame, t.thisGame);

    // During a game the figures give the average of all entries as the average before.
    // The averages in the language's decimal sign, at the same widths.
    setField(m_edAvgBGm, withDecimalSign(t.avgBefore));
    if (afterGame)
        setField(m_edAvgAfGm, withDecimalSign(t.avgNow));

    setField(m_edScoreNeeded, t.scoreNeeded);
    setField(m_edAvgOverLastTen, withDecimalSign(t.lastTen));
    setField(m_edAvgThisMo, withDecimalSign(t.last30Days));

    if (afterGame)
        setField(m_edTGRank, t.rank);

    setField(m_edGmsPld, t.games);
    setField(m_edPctile, t.percentile);
    setField(m_edHighGm, t.highGame);
    setField(m_edHighDt, t.highDate);
    setField(m_edLowGm, t.lowGame);
    setField(m_edLowDt, t.lowDate);

    if (afterGame && t.verdict != 0)
        playSound(t.verdict < 0 ? Sound::Awww : Sound::Clap);
}

} // namespace yomba
