#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The game's catalogue of a language ("de", "fr", …) installed on the application while the
// object lives, as the launch installs it; "en", the source, installs none.
class Language {
public:
    explicit Language(const QString& code)
    {
        if (code != QLatin1String("en") && m_catalogue.load(QStringLiteral(":/i18n/yomba_") + code))
            QCoreApplication::installTranslator(&m_catalogue);
    }
    ~Language() { QCoreApplication::removeTranslator(&m_catalogue); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // A catalogue was found for the language.
    bool loaded() const { return !m_catalogue.isEmpty(); }

private:
    QTranslator m_catalogue;
};
