#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

namespace yomba {

struct DieColours {
    QColor base;
    bool lightPips; // light pips on a dark face, dark pips on a light one
    char letter;
};

// A dark green and a light pink: far apart in lightness, so the two sets stay distinct in grey
// and for red-green colour blindness. Each has pips that contrast with it at 4.5 : 1 or more.
inline const DieColours kGreenDie{QColor(0x17, 0x65, 0x30), true, 'g'};
inline const DieColours kPinkDie{QColor(0xf7, 0xb6, 0xcd), false, 'p'};

// One die seen from above, centred on the origin of the painter, side `size`: a rounded body
// whose darker rim shows around a lighter face with sunken black pips.
void drawDie(QPainter& p, qreal size, int face, const DieColours& colours);

// A face as the board shows it, `pixels` in size: the square die drawn on its rim colour and
// stretched to the box, drawn four times larger and shrunk smoothly, as the stored faces are.
QImage renderDieFace(int face, const DieColours& colours, QSize pixels);

} // namespace yomba
