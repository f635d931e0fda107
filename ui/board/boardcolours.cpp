/*
 * Lets the player pick one colour and paints the board, its forms and the about box with it, or
 * gives each window its own design colour back. The colour is stored only when the chooser is
 * accepted, and restore() leaves it alone, so the chooser opens with it again afterwards.
 */
#include "boardcolours.h"

#include <QColorDialog>

#include "aboutbox.h"
#include "addplayers.h"
#include "colours.h"
#include "playerselection.h"
#include "statboard.h"

namespace yomba {

QColorDialog* BoardColours::dialog()
{
    if (!m_dialog) {
        // The board is the parent and deletes the chooser with itself.
        m_dialog = new QColorDialog(m_board);
        m_dialog->setObjectName(QStringLiteral("ColorDialog1"));
        m_dialog->setOption(QColorDialog::DontUseNativeDialog);
        m_dialog->setCurrentColor(m_chosenColour);
    }
    return m_dialog;
}

void BoardColours::paintAllWindows(const QColor& colour)
{
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget* window : {static_cast<QWidget*>(m_board), static_cast<QWidget*>(m_form2),
                            static_cast<QWidget*>(m_form3), static_cast<QWidget*>(m_form4),
                            static_cast<QWidget*>(m_about)})
        setWindowColour(window, colour);
}

void BoardColours::choose()
{
    // The chooser opens with the colour last confirmed, whatever was picked before a cancel.
    QColorDialog* chooser = dialog();
    chooser->setCurrentColor(m_chosenColour);
    if (chooser->exec() != QDialog::Accepted)
        return;
    m_chosenColour = chooser->currentColor();
    paintAllWindows(m_chosenColour);
}

void BoardColours::restore()
{
    setDesignColour(m_board, YombaWindow::TForm1);
    setDesignColour(m_form2, YombaWindow::TForm2);
    setDesignColour(m_form3, YombaWindow::TForm3);
    setDesignColour(m_form4, YombaWindow::TForm4);
    setDesignColour(m_about, YombaWindow::TAboutBox);
}

} // namespace yomba
