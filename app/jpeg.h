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

} // namespace yomba
