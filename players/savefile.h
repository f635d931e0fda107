#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

namespace yomba {

// A new version of a file, written beside it and put in its place by commit(): until then,
// and on any failure, the file keeps its old content. A path that is a symbolic link is
// refused, as the game writes only inside its own folder and a save would write to the link's
// target. error() is the reason of the first failure, taken from the call that failed.
class FileReplacement {
public:
    explicit FileReplacement(const QString& path);

    bool open();
    bool write(QByteArrayView bytes);
    bool commit();
    const QString& error() const { return m_error; }

private:
    bool fail(const QString& reason);

    QSaveFile m_file;
    QString m_error;
};

// Why the game will not replace path: a symbolic link. Empty when it may.
QString linkRefusal(const QString& path);

// Replaces the file at path by bytes through a FileReplacement. Returns the reason of the
// failure, empty on success.
QString replaceFile(const QString& path, const QByteArray& bytes);

} // namespace yomba
