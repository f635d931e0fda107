#pragma once

#include <QByteArray>
#include <QString>

namespace yomba {

// Replaces the file at path by bytes atomically: the old content stays whole on any failure.
// Returns the system's description of the failure, empty on success.
QString replaceFile(const QString& path, const QByteArray& bytes);

} // namespace yomba
