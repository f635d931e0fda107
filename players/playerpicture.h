#pragma once

#include <QImage>
#include <QString>

namespace yomba {

// The picture of a player, "<name>.jpg" in the current directory. Null when there is none,
// when it does not decode (as good as none), or when the name cannot be a file name (never
// looked up).
QImage playerPicture(const QString& name);

} // namespace yomba
