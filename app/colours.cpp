/*
 * Gives windows their background colours: designColour maps a window to a fixed colour, and
 * setDesignColour passes that on to setWindowColour, which changes the widget's palette.
 */
#include "colours.h"

#include <QPalette>
#include <QWidget>

namespace yomba {

QColor designColour(YombaWindow window)
{
    switch (window) {
    case YombaWindow::TForm1:
        return QColor(0, 255, 255);
    case YombaWindow::TForm2:
        return QColor(192, 192, 192);
    case YombaWindow::TForm3:
        return QColor(255, 0, 0);
    case YombaWindow::TForm4:
        return QColor(255, 0, 255);
    case YombaWindow::TAboutBox:
        return QColor(0, 128, 0);
    }
    return QColor();
}

void setWindowColour(QWidget* window, const QColor& colour)
{
    if (!window)
        return;
    // Works on a copy of the widget's own palette, so roles other than Window keep their colours.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void setDesignColour(QWidget* window, YombaWindow which)
{
    setWindowColour(window, designColour(which));
}

} // namespace yomba
