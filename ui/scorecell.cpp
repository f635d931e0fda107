#include "scorecell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace yomba {

namespace {

bool isClick(const QWidget* widget, const QMouseEvent* event)
{
    return event->button() == Qt::LeftButton && widget->isEnabled() &&
           widget->rect().contains(event->position().toPoint());
}

} // namespace

ScoreCell::ScoreCell(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setFrame(true);
    setTextMargins(0, 0, 0, 0);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(12);
    setFont(f);
    // A disabled cell (another player's column) stays white, and its scores stay readable:
    // the text only turns dark grey.
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(72, 72, 72));
    setPalette(p);
}

// Qt sends the second press of a double click as a press followed by a double-click event;
// the release that ends it is no click.
void ScoreCell::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_secondPress = true;
    QLineEdit::mouseDoubleClickEvent(event);
}

void ScoreCell::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (!std::exchange(m_secondPress, false) && isClick(this, event))
        emit clicked();
}

PictureBox::PictureBox(QWidget* parent, bool keepAspect) : QLabel(parent), m_keepAspect(keepAspect)
{
    setScaledContents(!keepAspect);
}

void PictureBox::setPicture(const QImage& image)
{
    setPixmap(QPixmap::fromImage(image));
}

void PictureBox::clearPicture()
{
    clear();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_secondPress = true;
    QLabel::mouseDoubleClickEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (!std::exchange(m_secondPress, false) && isClick(this, event))
        emit clicked();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    const QPixmap picture = pixmap();
    if (!m_keepAspect || picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QSize shown = picture.size();
    shown.scale(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), shown);
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture);
}

void ClickButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_secondPress = true;
    QPushButton::mouseDoubleClickEvent(event);
}

// Raising the button first makes the release end the press without a click.
void ClickButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(m_secondPress, false))
        setDown(false);
    QPushButton::mouseReleaseEvent(event);
}

} // namespace yomba
