/*
 * Finds one named section in an ELF64 file, reads it whole and looks up a numeric version and
 * strings in it. readVersionInfo drives the sequence: size, block, fixed version, then two string
 * lookups. The block holds 8 bytes of magic, two little-endian 32-bit words and then
 * NUL-terminated key and value pairs. The size and block functions each open the file and search
 * it afresh, so no state is kept between calls. Failures come back as 0, empty or false, without a
 * reason.
 */
#include "vinfof.h"

#include <QFile>

#include <cstring>
#include <optional>

namespace yomba {

namespace {

constexpr char kSectionName[] = ".yomba_version"; // written by versionblock.cpp
constexpr char kMagic[8] = {'Y', 'V', 'I', 'N', 'F', 'O', '1', '\0'};
constexpr qsizetype kFixedEnd = 16; // magic + two 32-bit words
// A section of this type takes up no bytes in the file, so there would be nothing to read at its
// offset.
constexpr quint32 kShtNobits = 8;
// Escape value: the real string table index did not fit in 16 bits and is in section 0.
constexpr quint16 kShnXindex = 0xffff;

struct Section {
    quint64 offset = 0;
    quint64 size = 0;
};

// Reads little- or big-endian fields of an ELF file, every access bounds-checked.
class ElfReader {
public:
    explicit ElfReader(QFile& file) : m_file(file), m_fileSize(quint64(file.size())) {}

    bool readAt(quint64 offset, qsizetype length, QByteArray* out)
    {
        // Compared by subtraction because offset + length could wrap around. With a file of 100
        // bytes, offset 90 and length 16, 16 exceeds the remaining 10 and the read is refused.
        if (offset > m_fileSize || quint64(length) > m_fileSize - offset)
            return false;
        if (!m_file.seek(qint64(offset)))
            return false;
        *out = m_file.read(length);
        return out->size() == length;
    }

    std::optional<quint64> field(quint64 offset, int width)
    {
        QByteArray bytes;
        if (!readAt(offset, width, &bytes))
            return std::nullopt;
        quint64 v = 0;
        for (int i = 0; i < width; ++i) {
            // The most significant byte goes in first. Little-endian bytes 34 12 are taken at
            // index 1, then 0, giving 0x1234.
            const int at = m_bigEndian ? i : width - 1 - i;
            // Without the cast to quint8, a byte from 0x80 up could be sign-extended where char is
            // signed and overwrite the higher bits.
            v = (v << 8) | quint8(bytes[at]);
        }
        return v;
    }

    // Must be set before the first multi-byte field is read; the identification bytes do not
    // depend on it.
    void setBigEndian(bool big) { m_bigEndian = big; }
    quint64 fileSize() const { return m_fileSize; }

private:
    QFile& m_file;
    quint64 m_fileSize;
    bool m_bigEndian = false;
};

// The version section of the ELF64 file at path, or nothing when it is not one or lacks it.
std::optional<Section> findVersionSection(QFile& file)
{
    ElfReader elf(file);
    QByteArray ident;
    // 64 bytes is the whole ELF64 header, so a shorter file is rejected here.
    if (!elf.readAt(0, 64, &ident) || !ident.startsWith("\x7f"
                                                        "ELF"))
        return std::nullopt;
    if (ident[4] != 2) // ELFCLASS64
        return std::nullopt;
    if (ident[5] != 1 && ident[5] != 2) // ELFDATA2LSB / ELFDATA2MSB
        return std::nullopt;
    elf.setBigEndian(ident[5] == 2);

    const auto shoff = elf.field(0x28, 8);
    const auto shentsize = elf.field(0x3a, 2);
    auto shnum = elf.field(0x3c, 2);
    auto shstrndx = elf.field(0x3e, 2);
    if (!shoff || !shentsize || !shnum || !shstrndx || *shoff == 0 || *shentsize < 64)
        return std::nullopt;

    auto header = [&](quint64 index) -> std::optional<quint64> {
        // Bounding the index first keeps the multiplication below from overflowing, and std::min
        // keeps the subtraction from wrapping when the table starts past the end. With 1000 bytes,
        // a table at 744 and entries of 64, index 4 still passes here (256 / 64 = 4) but fails the
        // next check, as no bytes remain at 1000.
        if (index > (elf.fileSize() - std::min(*shoff, elf.fileSize())) / *shentsize)
            return std::nullopt;
        const quint64 at = *shoff + index * *shentsize;
        if (at > elf.fileSize() || elf.fileSize() - at < 64)
            return std::nullopt;
        return at;
    };
    // Large section counts and string table indices live in section 0.
    if (*shnum == 0 || *shstrndx == kShnXindex) {
        const auto first = header(0);
        if (!first)
            return std::nullopt;
        // In section 0 the size field holds the section count and the link field, read below, the
        // string table index.
        if (*shnum == 0)
            shnum = elf.field(*first + 0x20, 8);
        if (*shstrndx == kShnXindex)
            shstrndx = elf.field(*first + 0x28, 4);
        if (!shnum || !shstrndx)
            return std::nullopt;
    }
    // This also rejects a file whose section count is still 0 after the lookup in section 0.
    if (*shstrndx >= *shnum)
        return std::nullopt;

    auto section = [&](quint64 index) -> std::optional<Section> {
        const auto at = header(index);
        if (!at)
            return std::nullopt;
        const auto offset = elf.field(*at + 0x18, 8);
        const auto size = elf.field(*at + 0x20, 8);
        if (!offset || !size || *offset > elf.fileSize() || *size > elf.fileSize() - *offset)
            return std::nullopt;
        return Section{*offset, *size};
    };
    const auto names = section(*shstrndx);
    if (!names)
        return std::nullopt;

    // Comparing the NUL too makes the match exact: a longer name that merely begins with this one
    // is not accepted.
    const qsizetype nameLength = sizeof kSectionName; // with its NUL
    for (quint64 i = 0; i < *shnum; ++i) {
        const auto at = header(i);
        if (!at)
            return std::nullopt; // the table runs past the end of the file
        const auto name = elf.field(*at, 4);
        const auto type = elf.field(*at + 4, 4);
        // A section whose name or type cannot be used is skipped; the search goes on with the next
        // one.
        if (!name || !type || *type == kShtNobits || *name > names->size ||
            names->size - *name < quint64(nameLength))
            continue;
        QByteArray text;
        if (!elf.readAt(names->offset + *name, nameLength, &text) ||
            std::memcmp(text.constData(), kSectionName, nameLength) != 0)
            continue;
        // The first match decides. If its range does not fit in the file the result is nothing,
        // and later sections are not tried.
        return section(i);
    }
    return std::nullopt;
}

// The block's words are little-endian whatever the byte order of the ELF file. The caller makes
// sure that four bytes exist at the position.
quint32 le32(const QByteArray& block, qsizetype at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(block[at + i]);
    return v;
}

} // namespace

qsizetype fileVersionInfoSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const auto section = findVersionSection(file);
    // A missing section and an empty one both give 0.
    return section ? qsizetype(section->size) : 0;
}

QByteArray fileVersionInfo(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto section = findVersionSection(file);
    if (!section || section->size == 0 || !file.seek(qint64(section->offset)))
        return {};
    QByteArray block = file.read(qint64(section->size));
    // A short read gives an empty block, never a truncated one.
    return block.size() == qsizetype(section->size) ? block : QByteArray();
}

bool verQueryValue(const QByteArray& block, const QString& subBlock, QString* value)
{
    if (block.size() < kFixedEnd || std::memcmp(block.constData(), kMagic, sizeof kMagic) != 0)
        return false;
    // Pairs of NUL-terminated strings; an unterminated one ends the table.
    qsizetype at = kFixedEnd;
    while (at < block.size()) {
        const qsizetype keyEnd = block.indexOf('\0', at);
        // An empty key ends the table, so trailing zero bytes are not taken for pairs. An empty
        // value is valid and is returned as an empty string.
        if (keyEnd < 0 || keyEnd == at)
            return false;
        const qsizetype valueEnd = block.indexOf('\0', keyEnd + 1);
        if (valueEnd < 0)
            return false;
        const QString key = QString::fromLatin1(block.constData() + at, keyEnd - at);
        if (key.compare(subBlock, Qt::CaseInsensitive) == 0) {
            // Written only on a match; after a failed lookup the caller's string is unchanged. A
            // null pointer just tests whether the key exists.
            if (value)
                *value = QString::fromLatin1(block.constData() + keyEnd + 1, valueEnd - keyEnd - 1);
            return true;
        }
        at = valueEnd + 1;
    }
    return false;
}

bool fixedFileVersion(const QByteArray& block, quint32* ms, quint32* ls)
{
    if (block.size() < kFixedEnd || std::memcmp(block.constData(), kMagic, sizeof kMagic) != 0)
        return false;
    if (ms)
        *ms = le32(block, 8);
    if (ls)
        *ls = le32(block, 12);
    return true;
}

void readVersionInfo(VersionInfo& info, const QString& path)
{
    if (fileVersionInfoSize(path) == 0)
        return;
    const QByteArray block = fileVersionInfo(path);
    quint32 ms = 0;
    quint32 ls = 0;
    if (fixedFileVersion(block, &ms, &ls)) {
        // The upper and lower 16 bits are separate numbers: 0x00020003 gives "2" and "3".
        info.fileMajor = QString::number(ms >> 16);
        info.fileMinor = QString::number(ms & 0xffff);
    }
    verQueryValue(block, QStringLiteral("\\StringFileInfo\\040904E4\\InternalName"),
                  &info.InternalName);
    verQueryValue(block, QStringLiteral("\\StringFileInfo\\040904E4\\FileVersion"),
                  &info.FileVersion);
}

} // namespace yomba
