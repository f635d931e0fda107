/*
 * Loads a player's JPEG only after the name passes as a file name.
 */
#include "playerpicture.h"

#include "filenames.h"
#include "jpeg.h"

namespace yomba {

QImage playerPicture(const QString& name)
{
    if (!isSafePlayerName(name))
        return QImage();
    return loadJpegFile(name + QStringLiteral(".jpg"));
}

} // namespace yomba
