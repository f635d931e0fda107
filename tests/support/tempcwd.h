#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// A fresh temporary directory made the current directory for the lifetime of the object.
class TempCwd {
public:
    TempCwd() : m_old(QDir::currentPath())
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    ~TempCwd() { QDir::setCurrent(m_old); }
    QString path() const { return m_dir.path(); }
    // The directory that was current before.
    QString previous() const { return m_old; }

private:
    QString m_old;
    QTemporaryDir m_dir;
};

inline void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline QByteArray readBytes(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<cannot open>");
    return f.readAll();
}

// Root reads and writes through any permission bits.
inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}
