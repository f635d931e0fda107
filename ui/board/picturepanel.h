#pragma once

#include <QString>

namespace yomba {

class PictureBox;

// The current player's picture on the board: decoded off the board's thread, shown when it is
// the one asked for, and read again for a new game.
class PicturePanel {
public:
    explicit PicturePanel(PictureBox* imPlayer) : m_image(imPlayer) {}

    // The player whose picture imPlayer holds; empty at start.
    const QString& shownPicture() const { return m_shown; }
    // The picture on screen may belong to an earlier choice of players: the next show() reads
    // it anew.
    void forgetShown() { m_shown.clear(); }

    void show(const QString& name);
    // A player's picture has been decoded: shown when it is the one asked for.
    void decoded(const QString& name);
    // A new game reads the pictures again.
    void readAgain();
    // The board is shown at another size: pictures are decoded for the box as it is now, and
    // the one on screen again where it was decoded smaller than it now shows (decoded() then
    // shows the sharper one).
    void boxResized();

private:
    PictureBox* m_image;
    QString m_shown;
    QString m_pictureWanted; // the player whose picture was last asked for
};

} // namespace yomba
