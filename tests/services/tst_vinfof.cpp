/*
 * Reads version data back from an ELF program and checks that a missing or damaged block yields
 * nothing. The running test program is its own sample: its bytes are loaded once into m_self, and
 * later tests patch copies of them at fixed header offsets. Damaged copies go to a temporary
 * folder that lives as long as the test object, because the file-level functions take a path. The
 * block-level functions are instead given short byte arrays built in memory, so each layer is
 * tested on its own.
 */
#include "vinfof.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace yomba;

namespace {

const QString kInternalName = QStringLiteral("\\StringFileInfo\\040904E4\\InternalName");
const QString kFileVersion = QStringLiteral("\\StringFileInfo\\040904E4\\FileVersion");

// An unreadable file and an empty one both give an empty array, so callers that need content must
// check the size.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

template <typename T> void poke(QByteArray& bytes, qsizetype at, T value)
{
    // There is no bounds check: at plus sizeof(T) must stay within the array. The non-const data()
    // detaches a shared array first, so poking a copy leaves m_self unchanged.
    qToLittleEndian(value, bytes.data() + at);
}

template <typename T> T peek(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<T>(bytes.constData() + at);
}

} // namespace

class TestVinfof : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_self; // this test program, which carries the version block

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        // QVERIFY returns without a value, so it cannot be used in a function that returns a
        // QString; qFatal ends the run instead. The file is flushed and closed when f goes out of
        // scope, before the caller uses the path.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_self = readAll(QCoreApplication::applicationFilePath());
        // An ELF64 header is 64 bytes long. The furthest header field read later is two bytes at
        // 0x3e, ending exactly at 64.
        QVERIFY(m_self.size() > 64);
    }

    void blockOfTheProgramItself()
    {
        const QString self = QCoreApplication::applicationFilePath();
        const qsizetype size = fileVersionInfoSize(self);
        QVERIFY(size > 0);
        const QByteArray block = fileVersionInfo(self);
        QCOMPARE(block.size(), size);

        quint32 ms = 0, ls = 0;
        QVERIFY(fixedFileVersion(block, &ms, &ls));
        // Each word packs two 16-bit numbers, the higher one first: 2.0 gives 0x00020000 and 0.3
        // gives 3, together 2.0.0.3.
        QCOMPARE(ms, quint32(2 << 16 | 0));
        QCOMPARE(ls, quint32(0 << 16 | 3));

        QString value;
        QVERIFY(verQueryValue(block, kInternalName, &value));
        QCOMPARE(value, QStringLiteral("Yomba"));
        QVERIFY(verQueryValue(block, kFileVersion, &value));
        QCOMPARE(value, QStringLiteral(PROJECT_VERSION_TEXT));
        QVERIFY(
            !verQueryValue(block, QStringLiteral("\\StringFileInfo\\040904E4\\Nothing"), &value));
        // This path is only the leading part of stored keys, so a lookup that accepted a prefix
        // would wrongly succeed.
        QVERIFY(!verQueryValue(block, QStringLiteral("\\StringFileInfo\\040904E4"), &value));

        VersionInfo info;
        readVersionInfo(info, self);
        QCOMPARE(info.InternalName, QStringLiteral("Yomba"));
        QCOMPARE(info.fileMajor, QStringLiteral("2"));
        QCOMPARE(info.fileMinor, QStringLiteral("0"));
        QCOMPARE(info.FileVersion, QStringLiteral("2.0.0.3"));
        // The caption and About line built from it.
        QCOMPARE(info.InternalName + QStringLiteral(", Vers. ") + info.fileMajor +
                     QStringLiteral(".") + info.fileMinor,
                 QStringLiteral("Yomba, Vers. 2.0"));
    }

    void noVersionInformation_data()
    {
        QTest::addColumn<QString>("path");
        const QByteArray self = m_self;
        // The 64-bit field at 0x28 is the file offset of the section header table.
        const quint64 shoff = peek<quint64>(self, 0x28);
        QVERIFY(shoff > 0 && shoff < quint64(self.size()));

        QTest::newRow("program without the block") << QStringLiteral(NOBLOCK_PROBE);
        QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("absent"));
        QTest::newRow("directory") << m_dir.path();
        QTest::newRow("empty file") << writeFile(QStringLiteral("empty"), {});
        QTest::newRow("text file") << writeFile(QStringLiteral("text"), "Yomba, Vers. 2.0\r\n");
        // The literal is split because a hex escape takes every hex digit that follows, and E is
        // one.
        QTest::newRow("ELF magic only") << writeFile(QStringLiteral("magic"), "\x7f"
                                                                              "ELF");
        QTest::newRow("header cut short") << writeFile(QStringLiteral("header"), self.left(40));
        // Section headers are 64 bytes each, so 100 bytes of the table leave one whole entry and
        // 36 bytes of the next.
        QTest::newRow("cut before the section table")
            << writeFile(QStringLiteral("cut"), self.left(qsizetype(shoff) + 100));
        QTest::newRow("last byte cut")
            << writeFile(QStringLiteral("cut1"), self.left(self.size() - 1));

        QByteArray elf32 = self;
        // Byte 4 of the ELF identification is the class: 1 means 32-bit, 2 means 64-bit. The rest
        // of the file keeps its 64-bit layout.
        elf32[4] = 1;
        QTest::newRow("ELF32 class") << writeFile(QStringLiteral("elf32"), elf32);

        QByteArray farTable = self;
        // The offset is 11 below 2^64, so adding even one 64-byte entry wraps round to 53, which a
        // careless end check would accept.
        poke<quint64>(farTable, 0x28, ~quint64(0) - 10);
        QTest::newRow("section table offset past the end")
            << writeFile(QStringLiteral("far"), farTable);

        // Count taken from section 0: the search must still stop at the end of the file.
        QByteArray manySections = readAll(QStringLiteral(NOBLOCK_PROBE));
        const quint64 probeShoff = peek<quint64>(manySections, 0x28);
        // In ELF, a zero count at 0x3c with a table present means that the real count is in the
        // size field of section 0, at 0x20 in its header. The probe has no block, so no match can
        // end the search early.
        poke<quint16>(manySections, 0x3c, 0);
        poke<quint64>(manySections, qsizetype(probeShoff) + 0x20, ~quint64(0));
        QTest::newRow("huge section count") << writeFile(QStringLiteral("many"), manySections);

        QByteArray badNames = self;
        // The field at 0x3e is the index of the section that holds the section names.
        poke<quint16>(badNames, 0x3e, 0xfffe);
        QTest::newRow("name table index out of range")
            << writeFile(QStringLiteral("names"), badNames);

        QByteArray smallEntries = self;
        // The field at 0x3a is the size of one section header; 8 bytes cannot hold the 64 that an
        // ELF64 entry needs.
        poke<quint16>(smallEntries, 0x3a, 8);
        QTest::newRow("section entries too small")
            << writeFile(QStringLiteral("entries"), smallEntries);

        QByteArray garbage(4096, '\xff');
        // The first six bytes identify a 64-bit little-endian ELF file, so rejection has to come
        // from the later fields, which are all 0xff bytes.
        garbage.replace(0, 6,
                        "\x7f"
                        "ELF\x02\x01");
        QTest::newRow("ELF garbage") << writeFile(QStringLiteral("garbage"), garbage);
    }

    void noVersionInformation()
    {
        QFETCH(QString, path);
        QCOMPARE(fileVersionInfoSize(path), 0);
        QVERIFY(fileVersionInfo(path).isEmpty());
        VersionInfo info;
        readVersionInfo(info, path);
        QVERIFY(info.fileMajor.isEmpty());
        QVERIFY(info.fileMinor.isEmpty());
        QVERIFY(info.InternalName.isEmpty());
        QVERIFY(info.FileVersion.isEmpty());
    }

    // A section of the right name pointing past the end of the file is not a block.
    void sectionBeyondTheFile()
    {
        QByteArray elf = m_self;
        const quint64 shoff = peek<quint64>(elf, 0x28);
        const quint16 shnum = peek<quint16>(elf, 0x3c);
        const quint16 strndx = peek<quint16>(elf, 0x3e);
        // Finds where the section names start: the names section's header is at shoff + strndx *
        // 64, and its file offset is at 0x18 within it. With strndx 30 the header lies 1920 bytes
        // into the table.
        const quint64 names = peek<quint64>(elf, qsizetype(shoff + strndx * 64ull + 0x18));
        bool patched = false;
        for (quint16 i = 0; i < shnum; ++i) {
            const qsizetype header = qsizetype(shoff + i * 64ull);
            // The first four bytes of a header are its name's offset among the names. The pointer
            // is taken anew for each section because the first poke detaches elf and moves its
            // bytes.
            const char* name = elf.constData() + names + peek<quint32>(elf, header);
            if (qstrcmp(name, ".yomba_version") == 0) {
                // Only the size at 0x20 changes. The section starts after the ELF header, so a
                // size equal to the whole file must run past the end.
                poke<quint64>(elf, header + 0x20, quint64(elf.size()));
                patched = true;
            }
        }
        // Without this check, a program lacking the section would also give size 0 and the test
        // would pass without testing anything.
        QVERIFY(patched);
        const QString path = writeFile(QStringLiteral("beyond"), elf);
        QCOMPARE(fileVersionInfoSize(path), 0);
        QVERIFY(fileVersionInfo(path).isEmpty());
    }

    void malformedBlocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("hasFixed");
        // The explicit lengths keep the embedded null bytes. The eight zero bytes after the magic
        // have room for two 32-bit version words, and the 12-byte row cuts the second one off.
        const QByteArray head = QByteArray("YVINFO1\0", 8) + QByteArray(8, '\0');
        const QByteArray key = kInternalName.toLatin1() + '\0';
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("wrong magic")
            << QByteArray("XVINFO1\0", 8) + QByteArray(8, '\0') + key + QByteArray("Yomba\0", 6)
            << false;
        QTest::newRow("fixed part cut") << head.left(12) << false;
        QTest::newRow("no strings") << head << true;
        // QByteArray keeps a null byte just beyond its size, so this row fails for a lookup that
        // trusts the terminator and ignores the block's length.
        QTest::newRow("value unterminated") << head + key + "Yomba" << true;
        QTest::newRow("key unterminated") << head + kInternalName.toLatin1() << true;
        // A valid pair follows the empty key, so a lookup that read on would find it.
        QTest::newRow("empty key ends the table")
            << head + QByteArray(1, '\0') + key + QByteArray("Yomba\0", 6) << true;
    }

    void malformedBlocks()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, hasFixed);
        QString value = QStringLiteral("untouched");
        QVERIFY(!verQueryValue(block, kInternalName, &value));
        // A failed lookup must leave the caller's string as it was.
        QCOMPARE(value, QStringLiteral("untouched"));
        quint32 ms = 0, ls = 0;
        // The fixed version is judged apart from the strings: a broken string table still leaves
        // it readable.
        QCOMPARE(fixedFileVersion(block, &ms, &ls), hasFixed);
    }
};

QTEST_GUILESS_MAIN(TestVinfof)
#include "tst_vinfof.moc"
