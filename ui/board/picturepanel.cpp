#include "picturepanel.h"

#include <QSizeF>

#include "playerpictures.h"
#include "scorecell.h"

namespace yomba {

// Loads a picture only for a player other than the one whose picture it holds; one without a
// picture leaves it hidden and the held picture kept.
void PicturePanel::show(const QString& name)
{
    m_pictureWanted = name;
    m_image->show();
    if (m_shown == name)
        return;
    const PlayerPicture picture = PlayerPictures::instance().picture(name);
    if (picture.status == PlayerPicture::Ready) {
        m_image->setPicture(picture.image);
        m_shown = name;
        return;
    }
    // No picture, one that cannot be shown, or one still decoding: decoded() shows it.
    m_image->hide();
}

void PicturePanel::decoded(const QString& name)
{
    if (name != m_pictureWanted)
        return;
    const PlayerPicture picture = PlayerPictures::instance().picture(name);
    if (picture.status == PlayerPicture::Ready) {
        m_image->setPicture(picture.image);
        m_image->show();
        m_shown = name;
    } else if (m_shown == name) {
        // The file on screen no longer decodes (read again for a new game).
        m_shown.clear();
        m_image->clearPicture();
        m_image->hide();
    }
}

void PicturePanel::readAgain()
{
    // A new game reads the pictures again. The one on screen stays while its file decodes
    // anew; a file that has gone takes it away.
    PlayerPictures& pictures = PlayerPictures::instance();
    pictures.forget();
    if (!m_shown.isEmpty() && pictures.picture(m_shown).status != PlayerPicture::Decoding)
        m_shown.clear();
}

void PicturePanel::boxResized()
{
    const qreal ratio = m_image->devicePixelRatioF();
    PlayerPictures::instance().setLargestBox((QSizeF(m_image->size()) * ratio).toSize());
    if (!m_shown.isEmpty())
        PlayerPictures::instance().picture(m_shown);
}

} // namespace yomba
