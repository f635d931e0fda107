#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

namespace yomba {

// More scans than any camera writes: a progressive picture with more is refused, as each scan
// is a pass over the whole picture.
inline constexpr int kMaxJpegScans = 100;

struct JpegDecoding {
    // The smallest size the picture is shown at: libjpeg scales it down while decoding (by 1/2,
    // 1/4 or 1/8) as far as the result still covers this size. Empty: full size.
    QSize atLeast;
    // Ends the decoding with an error once set; may be set from another thread.
    const std::atomic<bool>* cancel = nullptr;
};

// Decodes JPEG bytes with libjpeg. A bad or truncated picture gives a null image and, if
// asked, the decoder's message; it never crashes.
QImage decodeJpeg(const QByteArray& bytes, QString* error = nullptr,
                  const JpegDecoding& how = JpegDecoding());

// A JPEG file of the current directory (a player picture); null image when missing or bad.
QImage loadJpegFile(const QString& path, QString* error = nullptr);

// A picture stored with the program ("die1g" ... "die6p", "about"), found by name without
// regard to letter case. False when missing or not decodable; picture is left unchanged then.
bool loadJpegResource(const QString& name, QImage& picture);

// A white 72 x 72 die face with black pips, drawn in place of a die picture that cannot be
// found or decoded. Faces outside 1..6 are drawn blank.
QImage plainDieFace(int face);

} // namespace yomba
