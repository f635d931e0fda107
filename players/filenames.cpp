/*
 * Checks a name as a whole first and then one UTF-16 unit at a time; the first objection ends the
 * check and supplies the sentence.
 */
#include "filenames.h"

namespace yomba {

namespace {

bool isControl(char16_t c)
{
    // The range 0x80 to 0x9F lies within Latin-1, so the later test against 0xFF would let it
    // through.
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

bool refuse(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return false;
}

} // namespace

bool isSafePlayerName(const QString& name, QString* why)
{
    if (name.isEmpty())
        return refuse(why, QStringLiteral("An empty name cannot be used as a file name."));
    // Only these exact names are refused here: "..a" passes.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return refuse(why,
                      QStringLiteral("The name \"%1\" cannot be used as a file name.").arg(name));
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == u'/' || c == u'\\')
            return refuse(why, QStringLiteral("A name containing \"/\" or \"\\\" cannot be used as "
                                              "a file name."));
        if (isControl(c))
            return refuse(why, QStringLiteral("A name containing a control character cannot be "
                                              "used as a file name."));
        // A character beyond U+FFFF arrives as two surrogates, both above 0xFF, and is refused
        // here too.
        if (c > 0xFF)
            return refuse(why, QStringLiteral("A name containing a character outside Latin-1 "
                                              "cannot be used as a file name."));
    }
    // A string reused from an earlier refusal must not keep its sentence.
    if (why)
        why->clear();
    return true;
}

} // namespace yomba
