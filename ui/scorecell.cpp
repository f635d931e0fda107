/*
 * Draws the board's clickable controls and makes a double click count as one click. A mark's
 * setter stores its flag and asks for a repaint if the value has changed; paintEvent() then lays
 * the marks over what the base class drew. For clicks, the double-click handler sets m_secondPress
 * and the next release takes it back, so in the sequence press, release, double click, release the
 * second release gives no click. ScoreCell and PictureBox emit clicked() themselves, while
 * ClickButton relies on QPushButton's own signal.
 */
#include "scorecell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "colours.h"

#include <utility>

namespace yomba {

namespace {

// The widget that took the press also gets the release, wherever the pointer is by then; the
// position test drops a press that was dragged out.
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

void ScoreCell::setPreview(const QString& preview)
{
    if (preview == m_preview)
        return;
    m_preview = preview;
    // Beside a text, the preview takes the right part of the cell and the text centres in the
    // rest.
    int room = 0;
    // Measured against the text the cell holds now, so the text is to be set before the preview. A
    // preview 15 pixels wide in the small font reserves 17; an empty preview or an empty cell
    // reserves nothing.
    if (!preview.isEmpty() && !text().isEmpty()) {
        QFont small = font();
        small.setPixelSize(9);
        room = QFontMetrics(small).horizontalAdvance(preview) + 2;
    }
    setTextMargins(0, 0, room, 0);
    update();
}

void ScoreCell::setDoubled(bool doubled)
{
    if (doubled == m_doubled)
        return;
    m_doubled = doubled;
    setToolTip(doubled ? m_designTooltip + QStringLiteral("\nDoubled score") : m_designTooltip);
    update();
}

void ScoreCell::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void ScoreCell::setHinted(bool hinted)
{
    if (hinted == m_hinted)
        return;
    m_hinted = hinted;
    update();
}

void ScoreCell::setComputerMark(bool marked)
{
    if (marked == m_computerMark)
        return;
    m_computerMark = marked;
    update();
}

void ScoreCell::setDesignTooltip(const QString& tooltip)
{
    // Kept apart from the shown tooltip, so the suffix is added to the plain text each time and
    // does not pile up, whichever of this and setDoubled() is called first.
    m_designTooltip = tooltip;
    setToolTip(m_doubled ? tooltip + QStringLiteral("\nDoubled score") : tooltip);
}

void ScoreCell::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (m_preview.isEmpty() && !m_doubled && !m_highlighted && !m_hinted && !m_computerMark)
        return;
    QPainter p(this);
    if (m_hinted) {
        // Translucent (alpha 60 of 255), because the score is already painted beneath it.
        p.fillRect(rect(), QColor(0x2a, 0x9a, 0x3a, 60));
        p.setPen(QPen(QColor(0x1a, 0x7a, 0x2a), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (!m_preview.isEmpty()) {
        QFont italic = font();
        italic.setItalic(true);
        QRect area = rect().adjusted(1, 0, -1, 0);
        int flags = Qt::AlignCenter;
        if (!text().isEmpty()) {
            // The same 9 pixels by which setPreview() measured the margin; a larger size here
            // would run into the score.
            italic.setPixelSize(9);
            flags = Qt::AlignRight | Qt::AlignVCenter;
        }
        p.setFont(italic);
        // Grey on the cell's white: 4.9 : 1, and clearly not a score.
        p.setPen(QColor(0x6e, 0x6e, 0x6e));
        p.drawText(area, flags, m_preview);
    }
    p.setBrush(Qt::NoBrush);
    if (m_computerMark) {
        // Beneath a doubled frame, with a corner that shows through it and the highlight.
        const QColor violet(0x7a, 0x1f, 0xa8);
        p.setPen(QPen(violet, 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        p.setPen(Qt::NoPen);
        p.setBrush(violet);
        const QPointF corner[] = {{0, 0}, {9, 0}, {0, 9}};
        p.drawPolygon(corner, 3);
        // Without this reset the frames drawn below would be filled with violet.
        p.setBrush(Qt::NoBrush);
    }
    if (m_doubled) {
        p.setPen(QPen(QColor(0xc0, 0x4a, 0x00), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (m_highlighted) {
        QPen pen(QColor(0x15, 0x4f, 0xc8), 2, Qt::DashLine);
        p.setPen(pen);
        // The doubled frame covers the outer 2 pixels; a 2-pixel line inset by 3 covers pixels 2
        // to 4, just inside it, so both can be seen.
        p.drawRect(QRectF(rect()).adjusted(m_doubled ? 3 : 1, m_doubled ? 3 : 1,
                                           m_doubled ? -3 : -1, m_doubled ? -3 : -1));
    }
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
    // exchange() stands first in the condition so that a release outside the cell clears the flag
    // too; left set, it would swallow the next click.
    if (!std::exchange(m_secondPress, false) && isClick(this, event))
        emit clicked();
}

PictureBox::PictureBox(QWidget* parent, bool keepAspect) : QLabel(parent), m_keepAspect(keepAspect)
{
    // With keepAspect the label must not stretch the pixmap, as paintEvent() scales and centres it
    // itself.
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

void PictureBox::setHintMark(bool marked)
{
    if (marked == m_hintMark)
        return;
    m_hintMark = marked;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    const QPixmap picture = pixmap();
    if (!m_keepAspect || picture.isNull()) {
        QLabel::paintEvent(event);
        if (m_hintMark) {
            QPainter painter(this);
            painter.setPen(QPen(QColor(0xe0, 0x10, 0x10), 3));
            painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        }
        return;
    }
    QSize shown = picture.size();
    // A 200 by 100 picture in a 100 by 100 label becomes 100 by 50, with 25 pixels free above and
    // below.
    shown.scale(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), shown);
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture);
}

void SeatMark::paintEvent(QPaintEvent*)
{
    const QColor background = palette().color(QPalette::Window);
    QColor edge = readableTextColour(QColor(0, 0, 128), background);
    // A dark edge gets a light translucent fill and a light edge a dark one: navy has lightness
    // 64, below 128, so its fill is white.
    QColor fill = edge == QColor(0, 0, 0) || edge.lightness() < 128 ? QColor(255, 255, 255, 110)
                                                                    : QColor(0, 0, 0, 90);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
}

void ClickButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_secondPress = true;
    // The base handles a double click like a press, so the button is down again until the release.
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
