#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace yomba {

// Decodes JPEG bytes with libjpeg. A bad or truncated picture gives a null image and, if
// asked, the decoder's message; it never crashes.
QImage decodeJpeg(const QByteArray& bytes, QString* error = nullptr);

// A JPEG file of the current directory (a player picture); null image when missing or bad.
QImage loadJpegFile(const QString& path, QString* error = nullptr);

// A picture stored with the program ("die1g" ... "die6p", "about"), found by name without
// regard to letter case. False when missing or not decodable; picture is left unchanged then.
bool loadJpegResource(const QString& name, QImage& picture);

// A white 72 x 72 die face with black pips, drawn in place of a die picture that cannot be
// found or decoded. Faces outside 1..6 are drawn blank.
QImage plainDieFace(int face);

} // namespace yomba
