#pragma once

#include <QColor>

class QWidget;

namespace yomba {

// The windows that carry a background colour of their own.
enum class YombaWindow { TForm1, TForm2, TForm3, TForm4, TAboutBox };

// The colour a window has when the program starts.
QColor designColour(YombaWindow window);

// The contrast ratio of two colours, 1 to 21, from their relative luminance (sRGB).
double contrastRatio(const QColor& a, const QColor& b);

// A text colour readable on `background`: `design` when it contrasts at least 4.5 : 1, else
// black or white, whichever contrasts more.
QColor readableTextColour(const QColor& design, const QColor& background);

// Paints a window's background: its palette's Window role, filled automatically. Labels,
// radio buttons and frames show it; line edits, lists and combo boxes keep their Base colour.
// The text of the window and of its labels and radio buttons stays readable on the new
// colour (readableTextColour of each one's own design text colour); a label that fills a
// background of its own (a panel) is judged against that one.
void setWindowColour(QWidget* window, const QColor& colour);

// The window's design colour, and every text colour back as designed.
void setDesignColour(QWidget* window, YombaWindow which);

} // namespace yomba
