/*
 * Draws dice as vector shapes whose measures are all fractions of the side, so one routine serves
 * any size. renderDieFace sets up a 72-unit square centred on the origin, has drawDie paint the
 * layers back to front in it, then shrinks the result. drawDie leaves its last pen and brush set
 * on the caller's painter.
 */
#include "dieface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace yomba {

void drawDie(QPainter& p, qreal size, int face, const DieColours& colours)
{
    const qreal h = size / 2;
    const QColor base = colours.base;

    QLinearGradient rim(-h, -h, h, h);
    rim.setColorAt(0, base.darker(118));
    rim.setColorAt(1, base.darker(175));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(QRectF(-h, -h, size, size), size * 0.2, size * 0.2);

    const qreal inset = size * 0.06;
    const QRectF faceRect(-h + inset, -h + inset, size - 2 * inset, size - 2 * inset);
    QLinearGradient top(faceRect.topLeft(), faceRect.bottomRight());
    top.setColorAt(0, base.lighter(122));
    top.setColorAt(0.55, base);
    top.setColorAt(1, base.darker(110));
    p.setBrush(top);
    QColor edge = base.darker(160);
    edge.setAlpha(140);
    p.setPen(QPen(edge, size * 0.012));
    p.drawRoundedRect(faceRect, size * 0.16, size * 0.16);

    // Pips on a 3 x 3 grid, bit 0 top left ... bit 8 bottom right.
    static constexpr int pipCells[7] = {0, 0x010, 0x044, 0x054, 0x145, 0x155, 0x16d};
    // The range check also guards the table index; other faces get no pips. Face 2 is 0x044, bits
    // 2 and 6: top right and bottom left.
    const int cells = face >= 1 && face <= 6 ? pipCells[face] : 0;
    const qreal step = size * 0.25;
    const qreal radius = size * 0.1;
    p.setPen(Qt::NoPen);
    for (int cell = 0; cell < 9; ++cell) {
        if (!(cells & (1 << cell)))
            continue;
        // Cell 2 at size 72 gives (1, -1) times 18, so (18, -18), up and right of the centre.
        const QPointF centre((cell % 3 - 1) * step, (cell / 3 - 1) * step);
        // Light catches the lower right lip of a dark hollow; a light pip is inlaid, with a
        // faint shadow on its upper left.
        QColor lip = colours.lightPips ? base.darker(150) : base.lighter(135);
        lip.setAlpha(170);
        p.setBrush(lip);
        const qreal shift = colours.lightPips ? -0.12 : 0.12;
        // Painted before the pip, which covers all but a thin crescent on the shifted side.
        p.drawEllipse(centre + QPointF(radius * shift, radius * shift), radius * 1.04,
                      radius * 1.04);
        QRadialGradient pip(centre + QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
        if (colours.lightPips) {
            pip.setColorAt(0, QColor(0xff, 0xff, 0xfb));
            pip.setColorAt(1, QColor(0xe4, 0xe6, 0xdc));
        } else {
            pip.setColorAt(0, QColor(0x3a, 0x3a, 0x3a));
            pip.setColorAt(1, Qt::black);
        }
        p.setBrush(pip);
        p.drawEllipse(centre, radius, radius);
    }
}

QImage renderDieFace(int face, const DieColours& colours, QSize pixels)
{
    constexpr int oversample = 4;
    if (pixels.isEmpty())
        return QImage();
    QImage big(pixels * oversample, QImage::Format_RGB32);
    // The format has no alpha, so the corners outside the rounded body need an opaque colour.
    big.fill(colours.base.darker(175));
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn as the stored 72-pixel square faces are, and stretched to the box as they are.
    constexpr qreal side = 72;
    // Separate factors stretch the square: a 36 x 72 box gives 2 and 4. Scaling first keeps the
    // translation in die units, putting the origin at the box's centre.
    p.scale(big.width() / side, big.height() / side);
    p.translate(side / 2, side / 2);
    drawDie(p, side, face, colours);
    p.end();
    return big.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace yomba
