#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// Numbers in the windows in the language of their texts. Inline, so that the chart's module,
// which links none of the game's libraries, writes them the same way.
namespace yomba {

// The catalogue in use names the locale of its numbers (German and French write "367,7");
// English, which loads none, keeps the C locale's "367.7". No language groups thousands, as
// English does not.
inline QLocale numberLocale()
{
    const QString name = QCoreApplication::translate(
        "Numbers", "C", "the locale of this language's numbers: its language code, such as de");
    QLocale locale = name == QLatin1String("C") ? QLocale::c() : QLocale(name);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// value with this many decimals: "367.7", "367,7".
inline QString decimalText(double value, int decimals)
{
    return numberLocale().toString(value, 'f', decimals);
}

// A figure the file layer wrote with a point, "  245.3333", with the language's decimal sign
// in its place; every other character and the width stay.
inline QString withDecimalSign(QString figure)
{
    const QString sign = numberLocale().decimalPoint();
    if (sign != QLatin1String("."))
        figure.replace(QLatin1Char('.'), sign);
    return figure;
}

} // namespace yomba
