#include "modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace yomba {

QObject* loadModule(const QString& name, const QString& buildPath)
{
    const QString app = QCoreApplication::applicationDirPath();
    const QString places[] = {app + QLatin1Char('/') + name,
                              app + QStringLiteral("/../lib/yomba/") + name, buildPath};
    for (const QString& place : places) {
        // The loader may go: an instance stays loaded until it is unloaded, which never happens.
        QPluginLoader loader(QDir::cleanPath(place));
        if (QObject* root = loader.instance())
            return root;
    }
    return nullptr;
}

} // namespace yomba
