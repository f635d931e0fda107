#include "savefile.h"

#include "regularfile.h"

namespace yomba {

QString linkRefusal(const QString& path)
{
    if (!isSymbolicLink(path))
        return QString();
    return QStringLiteral("it is a symbolic link, and the game writes only its own files in its "
                          "folder, never through a link");
}

FileReplacement::FileReplacement(const QString& path) : m_file(path) {}

bool FileReplacement::fail(const QString& reason)
{
    if (m_error.isEmpty())
        m_error = reason;
    return false;
}

bool FileReplacement::open()
{
    if (const QString refusal = linkRefusal(m_file.fileName()); !refusal.isEmpty())
        return fail(refusal);
    // Unbuffered, so that every write reaches the file at once and its failure is seen here
    // with its reason; a buffered flush that writes part of its buffer reports no reason.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(m_file.errorString());
    return true;
}

bool FileReplacement::write(QByteArrayView bytes)
{
    if (!m_error.isEmpty())
        return false;
    const char* data = bytes.data();
    qint64 left = bytes.size();
    // A short write (a disk with room for part of it) gives no reason; the next call for the
    // rest fails with it.
    while (left > 0) {
        const qint64 written = m_file.write(data, left);
        if (written <= 0)
            return fail(m_file.errorString());
        data += written;
        left -= written;
    }
    return true;
}

bool FileReplacement::commit()
{
    if (!m_error.isEmpty())
        return false;
    if (!m_file.commit())
        return fail(m_file.errorString());
    return true;
}

QString replaceFile(const QString& path, const QByteArray& bytes)
{
    FileReplacement file(path);
    if (file.open() && file.write(bytes))
        file.commit();
    return file.error();
}

} // namespace yomba
