#pragma once

#include <QColor>

class QWidget;

namespace yomba {

// The windows that carry a background colour of their own.
enum class YombaWindow { TForm1, TForm2, TForm3, TForm4, TAboutBox };

// The colour a window has when the program starts.
QColor designColour(YombaWindow window);

// Paints a window's background: its palette's Window role, filled automatically. Labels,
// radio buttons and frames show it; line edits, lists and combo boxes keep their Base colour.
void setWindowColour(QWidget* window, const QColor& colour);

// setWindowColour with the window's design colour; the windows' constructors call it.
void setDesignColour(QWidget* window, YombaWindow which);

} // namespace yomba
