/*
 * Builds a fixed-size dialog out of child widgets placed by hand, with no layout. The constructor
 * creates everything except the picture, which showEvent loads once, so the same object can be
 * hidden and shown again cheaply. Each showing also puts the window back in the middle of the
 * primary screen. The version line can be replaced at any time through setVersionText.
 */
#include "aboutbox.h"

#include "widgets.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "colours.h"
#include "jpeg.h"

namespace yomba {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(tr("About Yomba"));
    setWindowFlags(kDialogFrame | Qt::WindowSystemMenuHint);
    setFixedSize(512, 291);
    setFont(pixelFont("MS Sans Serif", 11));
    setDesignColour(this, YombaWindow::TAboutBox);
    keepOnScreen(this);

    // Lowered outer bevel around a raised inner one; both transparent to the window colour.
    m_panel1 = new QFrame(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setGeometry(8, 8, 497, 233);
    m_panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel1->setLineWidth(1);
    auto* inner = new QFrame(m_panel1);
    // One pixel in on each side of the outer panel: 497 - 2 = 495 wide, 233 - 2 = 231 high. It is
    // created before the labels, which are its siblings and so are stacked above it.
    inner->setGeometry(1, 1, 495, 231);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    inner->setLineWidth(1);

    m_programIcon = new QLabel(m_panel1);
    m_programIcon->setObjectName(QStringLiteral("ProgramIcon"));
    m_programIcon->setGeometry(8, 8, 121, 137);
    m_programIcon->setScaledContents(true);

    m_productName = new QLabel(tr("Yomba, a Dice Game of Skill and Luck"), m_panel1);
    m_productName->setObjectName(QStringLiteral("ProductName"));
    m_productName->setGeometry(152, 16, 257, 81);
    m_productName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_productName->setWordWrap(true);
    m_productName->setFont(pixelFont("Comic Sans MS", 27));
    QPalette blue = m_productName->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_productName->setPalette(blue);

    m_version = new QLabel(tr("Version"), m_panel1);
    m_version->setObjectName(QStringLiteral("Version"));
    m_version->move(200, 104);
    m_version->setFont(pixelFont("MS Sans Serif", 16, true));
    m_version->adjustSize();

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setGeometry(215, 252, 75, 25);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::setVersionText(const QString& text)
{
    m_version->setText(text);
    // No layout resizes the label, so without this a text longer than the last one would be cut
    // off.
    m_version->adjustSize();
}

QString TAboutBox::versionText() const
{
    return m_version->text();
}

void TAboutBox::OKButtonClick()
{
    hide();
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // The picture is decoded at the first showing, not at start-up.
    if (!m_pictureTried) {
        // Set before loading, so a picture that fails to load is not tried again and the label
        // just stays empty.
        m_pictureTried = true;
        QImage picture;
        if (loadJpegResource(QStringLiteral("about"), picture))
            m_programIcon->setPixmap(QPixmap::fromImage(picture));
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // move() positions the window with its frame, so the frame is what gets centred: 512 wide
        // on an area 1920 wide starting at 0 gives a left edge of 704.
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(placeInside(frame, area));
    }
    QDialog::showEvent(event);
}

} // namespace yomba
