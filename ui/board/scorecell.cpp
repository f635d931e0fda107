/*
 * Paints the board's cells, pictures and seat frame, and turns mouse releases into single clicks.
 * The setters store a state and ask for a repaint; the paint handlers then build the whole look
 * from the stored states, so the order of the setter calls does not matter for the marks. Clicks
 * share one scheme: the double-click handler sets a flag, and the release that follows uses it up.
 * Line widths follow the board's scale factor, except in the seat frame, which keeps its fixed
 * width.
 */
#include "scorecell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>

#include "boardscale.h"
#include "colours.h"
#include "dieface.h"

#include <algorithm>
#include <utility>

namespace yomba {

namespace {

// Qt sends the release to the widget that took the press, even when the pointer has left it. The
// test of the rectangle lets a user drag off the widget to take a press back.
bool isClick(const QWidget* widget, const QMouseEvent* event)
{
    return event->button() == Qt::LeftButton && widget->isEnabled() &&
           widget->rect().contains(event->position().toPoint());
}

// The cell less its frame, where its text may stand.
QRect textArea(const QWidget* cell)
{
    // At factor 1.5 the insets are 3 across and 2 down, so a cell of 60 x 20 leaves 54 x 16 for
    // text.
    const double factor = BoardScale::factorOf(cell);
    const int across = qRound(2 * factor), down = qRound(factor);
    return cell->rect().adjusted(across, down, -across, -down);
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
    update();
}

void ScoreCell::setDoubled(bool doubled)
{
    if (doubled == m_doubled)
        return;
    m_doubled = doubled;
    // Built from the designed tooltip, not from the one shown, so repeated changes cannot pile up
    // the extra line. setDesignTooltip() does the same, and either order of calls ends in the same
    // tooltip.
    setToolTip(doubled ? m_designTooltip + tr("\nDoubled score") : m_designTooltip);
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
    m_designTooltip = tooltip;
    setToolTip(m_doubled ? tooltip + tr("\nDoubled score") : tooltip);
}

// Tries three preview sizes, the largest first, and takes the first that fits beside the text with
// a gap of one pixel. With inner 40 wide from x = 0, a text of 14 and a preview of 20, 14 + 1 + 20
// = 35 fits: the text gets x 0 to 18, the preview x 20 to 39.
CellTextLayout layoutTextAndPreview(const QRect& inner, const QFont& font, const QString& text,
                                    const QString& preview)
{
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    QFont small = font;
    // A font set in points reports a pixel size of -1 and counts as the designed size. At 24
    // pixels the factor is 2, and the sizes tried are 18, 16 and 14.
    small.setItalic(true);
    // 9 down to 7 pixels beside the cell's designed 12, in proportion at other sizes.
    const double factor = font.pixelSize() > 0 ? font.pixelSize() / 12.0 : 1.0;
    for (int design = 9; design >= 7; --design) {
        // A font's pixel size must be above zero, however small the cell gets.
        const int pixels = std::max(1, qRound(design * factor));
        small.setPixelSize(pixels);
        const int previewWidth = QFontMetrics(small).horizontalAdvance(preview);
        if (textWidth + 1 + previewWidth <= inner.width()) {
            // The text centres in what the preview leaves.
            const int textRoom = inner.width() - previewWidth - 1;
            return {
                QRect(inner.left(), inner.top(), textRoom, inner.height()),
                QRect(inner.right() - previewWidth + 1, inner.top(), previewWidth, inner.height()),
                small};
        }
    }
    // The null text rectangle tells paintEvent() to leave the text out and to centre the preview
    // over the whole inner area.
    QFont italic = font;
    italic.setItalic(true);
    return {QRect(), inner, italic};
}

CellTextLayout ScoreCell::textAndPreviewLayout() const
{
    return layoutTextAndPreview(textArea(this), font(), text(), m_preview);
}

void ScoreCell::paintEvent(QPaintEvent* event)
{
    // With both to show, the base class may not paint, since it would centre the text across the
    // whole cell and under the preview.
    const bool beside = !m_preview.isEmpty() && !text().isEmpty();
    if (!beside) {
        // Must finish before the painter below is made: the base class opens its own painter, and
        // a widget takes one at a time.
        QLineEdit::paintEvent(event);
        if (m_preview.isEmpty() && !m_doubled && !m_highlighted && !m_hinted && !m_computerMark)
            return;
    }
    QPainter p(this);
    const qreal factor = BoardScale::factorOf(this);
    const qreal pen = 2 * factor;
    // A pen's stroke lies half on either side of its line. Moving the line in by half the pen, 1
    // pixel at factor 1, keeps the whole stroke inside the cell.
    const QRectF frameLine = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    if (beside) {
        // The frame as the line edit draws it; the text and the preview are laid out here, so
        // that neither covers the other.
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &p, this);
    }
    // The wash is translucent because a text drawn by the base class already lies beneath it.
    if (m_hinted) {
        p.fillRect(rect(), QColor(0x2a, 0x9a, 0x3a, 60));
        p.setPen(QPen(QColor(0x1a, 0x7a, 0x2a), pen));
        p.drawRect(frameLine);
    }
    // Grey on the cell's white: 4.9 : 1, and clearly not a score.
    const QColor previewGrey(0x6e, 0x6e, 0x6e);
    if (beside) {
        const CellTextLayout layout = textAndPreviewLayout();
        if (!layout.text.isEmpty()) {
            p.setFont(font());
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                     QPalette::Text));
            p.drawText(layout.text, Qt::AlignCenter, text());
        }
        p.setFont(layout.previewFont);
        p.setPen(previewGrey);
        p.drawText(layout.preview,
                   layout.text.isEmpty() ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter,
                   m_preview);
    } else if (!m_preview.isEmpty()) {
        QFont italic = font();
        italic.setItalic(true);
        p.setFont(italic);
        p.setPen(previewGrey);
        p.drawText(rect().adjusted(1, 0, -1, 0), Qt::AlignCenter, m_preview);
    }
    p.setBrush(Qt::NoBrush);
    if (m_computerMark) {
        // Beneath a doubled frame, with a corner that shows through it and the highlight.
        const QColor violet(0x7a, 0x1f, 0xa8);
        p.setPen(QPen(violet, pen));
        p.drawRect(frameLine);
        p.setPen(Qt::NoPen);
        p.setBrush(violet);
        const qreal side = 9 * factor;
        const QPointF corner[] = {{0, 0}, {side, 0}, {0, side}};
        p.drawPolygon(corner, 3);
        // Without this the rectangles that follow would be filled with violet and cover the score.
        p.setBrush(Qt::NoBrush);
    }
    if (m_doubled) {
        p.setPen(QPen(QColor(0xc0, 0x4a, 0x00), pen));
        p.drawRect(frameLine);
    }
    if (m_highlighted) {
        p.setPen(QPen(QColor(0x15, 0x4f, 0xc8), pen, Qt::DashLine));
        // At factor 1 the doubled frame covers the outer 2 pixels; a line at 3 with a pen of 2
        // covers pixels 2 to 4, just inside it. Without that frame the dashes run along the edge.
        const qreal inset = (m_doubled ? 3 : 1) * factor;
        p.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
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
    // The exchange stands first so that the flag is cleared by this release whatever its button or
    // place; left set, it would swallow the next real click.
    if (!std::exchange(m_secondPress, false) && isClick(this, event))
        emit clicked();
}

PictureBox::PictureBox(QWidget* parent, bool keepAspect) : QLabel(parent), m_keepAspect(keepAspect)
{
    // With keepAspect the label must not stretch the pixmap; paintEvent() scales it instead.
    setScaledContents(!keepAspect);
}

void PictureBox::setPicture(const QImage& image)
{
    m_face = 0;
    setPixmap(QPixmap::fromImage(image));
}

void PictureBox::setDieFace(int face, int colour, const QImage& picture)
{
    setPixmap(QPixmap::fromImage(picture));
    // A face outside 1 to 6 becomes 0, and the stored image is then shown like an ordinary
    // picture.
    m_face = face >= 1 && face <= 6 ? face : 0;
    m_colour = colour;
    update();
}

void PictureBox::clearPicture()
{
    m_face = 0;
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

// Draws die faces and proportioned pictures from a cached pixmap and leaves the rest to QLabel.
void PictureBox::paintEvent(QPaintEvent* event)
{
    const QPixmap picture = pixmap();
    const qreal ratio = devicePixelRatioF();
    if (m_face != 0 || (m_keepAspect && !picture.isNull())) {
        QRect target = rect();
        if (m_face == 0) {
            QSize shown = picture.size();
            // A picture of 200 x 100 in a box of 100 x 100 becomes 100 x 50, centred from y = 25.
            shown.scale(size(), Qt::KeepAspectRatio);
            target.setSize(shown);
            target.moveCenter(rect().center());
        }
        // Drawn again only when the size or the picture changes: a face drawn at the pixels
        // shown, a picture scaled smoothly from its decoded image.
        const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
        // Face 5 in colour 2 gives -42. The factor 8 keeps the keys of colours 1 and 2 apart from
        // face to face, and the minus sign sets them off from the pixmaps' cache keys.
        const qint64 from = m_face != 0 ? -(m_face * 8 + m_colour) : picture.cacheKey();
        if (m_drawn.size() != pixels || m_drawnFrom != from) {
            const QImage drawn =
                m_face != 0 ? renderDieFace(m_face, m_colour == 1 ? kGreenDie : kPinkDie, pixels)
                            : picture.toImage().scaled(pixels, Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation);
            m_drawn = QPixmap::fromImage(drawn);
            // At ratio 1.5 a target of 100 x 50 is drawn as 150 x 75 pixels; without the ratio it
            // would be painted half as large again.
            m_drawn.setDevicePixelRatio(ratio);
            m_drawnFrom = from;
        }
        QPainter painter(this);
        painter.drawPixmap(target.topLeft(), m_drawn);
    } else {
        QLabel::paintEvent(event);
    }
    if (m_hintMark) {
        const qreal width = 3 * BoardScale::factorOf(this);
        QPainter painter(this);
        painter.setPen(QPen(QColor(0xe0, 0x10, 0x10), width));
        painter.drawRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
}

void SeatMark::paintEvent(QPaintEvent*)
{
    const QColor background = palette().color(QPalette::Window);
    QColor edge = readableTextColour(QColor(0, 0, 128), background);
    // A dark edge gets a translucent white fill and a light edge a translucent black one, so that
    // the edge contrasts with its inside.
    QColor fill = edge == QColor(0, 0, 0) || edge.lightness() < 128 ? QColor(255, 255, 255, 110)
                                                                    : QColor(0, 0, 0, 90);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
}

// QWidget handles a double click as another press, so the button goes down again and its release
// would emit a second clicked(). The flag lets the release handler prevent that.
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
