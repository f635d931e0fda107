/*
 * Fills Qt's application-wide font substitution table, which is consulted when a requested family
 * is not installed. Run it before the windows create their fonts, as a QFont already resolved may
 * keep its earlier match.
 */
#include "fonts.h"

#include <QFont>

namespace yomba {

void installFontSubstitutes()
{
    struct Substitute {
        const char* family;
        const char* replacement;
    };
    static const Substitute substitutes[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Broadway", "Lobster Two"},
        {"Comic Strip MN", "Comic Neue"},
        {"Bandstand", "Lobster Two"},
        {"NewZurica", "Cabin Sketch"},
        {"BankGothic Md BT", "Liberation Sans"},
        {"Comic Sans MS", "Comic Neue"},
    };
    for (const Substitute& s : substitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.family),
                                  QString::fromLatin1(s.replacement));
}

} // namespace yomba
