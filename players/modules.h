#pragma once

#include <QObject>
#include <QString>

namespace yomba {

// The root object of one of the program's plugin modules (the audio output, the review chart, the
// network transport): parts that pull in large libraries, loaded when first needed so that start-up
// does not load them. It is looked for beside the program, in lib/yomba of an installation, and at
// buildPath, where the build put it. Null when it loads from none of them. Never unloaded.
QObject* loadModule(const QString& name, const QString& buildPath);

} // namespace yomba
