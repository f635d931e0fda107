#pragma once

#include <QByteArray>
#include <QString>

namespace yomba {

// The version information the program carries in its executable.
struct VersionInfo {
    QString fileMajor, fileMinor; // decimal texts of the fixed file version's first two parts
    QString InternalName;
    QString FileVersion;
};

// Size of the version block in the executable at path; 0 when it has none.
qsizetype fileVersionInfoSize(const QString& path);
// The block itself, empty when there is none.
QByteArray fileVersionInfo(const QString& path);
// A string of the block by its path, e.g. "\\StringFileInfo\\040904E4\\InternalName".
bool verQueryValue(const QByteArray& block, const QString& subBlock, QString* value);
// The fixed file version of the block: most and least significant 32 bits.
bool fixedFileVersion(const QByteArray& block, quint32* ms, quint32* ls);

// Fills info from the executable at path; leaves it empty when it carries no version block.
void readVersionInfo(VersionInfo& info, const QString& path);

} // namespace yomba
