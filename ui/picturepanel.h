#pragma once

#include <QString>

namespace yomba {

class PictureBox;

// The current player's picture on the board: decoded off the board's thread, shown when it is
// the one asked for, and read again for a new game.
class PicturePanel {
public:
    // shown is the board's record of the player whose picture imPlayer holds.
    PicturePanel(PictureBox* imPlayer, QString& shown) : m_image(imPlayer), m_shown(shown) {}

    void show(const QString& name);
    // A player's picture has been decoded: shown when it is the one asked for.
    void decoded(const QString& name);
    // A new game reads the pictures again.
    void readAgain();
    // The picture is shown larger: the one on screen is decoded again where it was decoded
    // smaller than it now shows (decoded() then shows the sharper one).
    void sharpen();

private:
    PictureBox* m_image;
    QString& m_shown;
    QString m_pictureWanted; // the player whose picture was last asked for
};

} // namespace yomba
