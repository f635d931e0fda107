#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// A fresh temporary folder as the desktop's configuration folder (XDG_CONFIG_HOME) with the
// game's settings on, for the lifetime of the object; the environment is restored after.
class TempConfigHome {
public:
    TempConfigHome()
        : m_oldHome(qgetenv("XDG_CONFIG_HOME")),
          m_hadHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
          m_oldOff(qgetenv("YOMBA_NO_SETTINGS")),
          m_hadOff(qEnvironmentVariableIsSet("YOMBA_NO_SETTINGS"))
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
        qunsetenv("YOMBA_NO_SETTINGS");
    }
    ~TempConfigHome()
    {
        restore("XDG_CONFIG_HOME", m_hadHome, m_oldHome);
        restore("YOMBA_NO_SETTINGS", m_hadOff, m_oldOff);
    }
    QString path() const { return m_dir.path(); }
    QString folder() const { return m_dir.path() + QStringLiteral("/yomba"); }
    QString file() const { return folder() + QStringLiteral("/yomba.conf"); }

private:
    static void restore(const char* name, bool had, const QByteArray& value)
    {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    bool m_hadHome;
    QByteArray m_oldOff;
    bool m_hadOff;
};
