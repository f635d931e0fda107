#include "savefile.h"

#include <QSaveFile>

namespace yomba {

QString replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // commit() does not see an error in flushing its own buffer (a full disk) and would put
    // the short file in place: flush first and check.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit())
        return file.errorString();
    return QString();
}

} // namespace yomba
