#pragma once

#include <QColor>

class QColorDialog;
class QWidget;

namespace yomba {

class TAboutBox;
class TForm2;
class TForm3;
class TForm4;

// Options > Set Colors and Restore Colors: the colour chooser and the painting of the board
// and its dialogs in the chosen colour, or back in their own.
class BoardColours {
public:
    explicit BoardColours(QWidget* board) : m_board(board) {}

    void setWindows(TForm2* form2, TAboutBox* about, TForm3* form3, TForm4* form4)
    {
        m_form2 = form2;
        m_about = about;
        m_form3 = form3;
        m_form4 = form4;
    }
    // The colour chooser, built on first use: start-up does not pay for a hidden dialog.
    QColorDialog* dialog();
    void choose();
    void restore();

private:
    void paintAllWindows(const QColor& colour);

    QWidget* m_board;
    TForm2* m_form2 = nullptr;
    TAboutBox* m_about = nullptr;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    QColorDialog* m_dialog = nullptr;
    QColor m_chosenColour = Qt::black;
};

} // namespace yomba
