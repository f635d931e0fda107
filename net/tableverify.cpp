/*
 * Turns a table's transcript into a text and checks such a text by playing it through again. The
 * text has one entry a line, then a line with the totals. The check feeds the entries in order to
 * a fresh TableProtocol, which must append each one and reach the game's end at the last, and then
 * compares the written totals with its own. The first mismatch ends the check and puts its line,
 * counted from 1, in the result.
 */
#include <QList>

#include "tableprotocol.h"

namespace yomba::net {

QByteArray transcriptFile(const TableProtocol& table)
{
    QByteArray file;
    for (const QByteArray& entry : table.transcript())
        file += entry + '\n';
    file += "totals";
    for (std::int32_t total : table.totals())
        file += ' ' + QByteArray::number(total);
    return file + '\n';
}

VerifiedGame verifyTranscript(const QByteArray& file)
{
    VerifiedGame result;
    const auto fail = [&result](int entry, const QString& why) {
        result.failedEntry = entry;
        result.failure = why;
        return result;
    };
    QList<QByteArray> lines = file.split('\n');
    // The newline that ends the file leaves one empty piece after split(). Only that one goes: a
    // second blank line stays last and fails the totals check.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || !lines.last().startsWith("totals"))
        return fail(int(lines.size()) + 1, QStringLiteral("the totals line is missing"));
    const QByteArray totalsLine = lines.takeLast();

    TableProtocol checker;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int n = int(i) + 1;
        const Accepted a = checker.accept(lines[i]);
        switch (a.verdict) {
        case Verdict::Appended:
            break;
        case Verdict::Duplicate:
            return fail(n, QStringLiteral("entry %1: a copy of an earlier entry").arg(n));
        case Verdict::Gap:
            return fail(n, QStringLiteral("entry %1: it is numbered after a missing entry").arg(n));
        case Verdict::Ignored:
        case Verdict::Cheat:
            return fail(n, QStringLiteral("entry %1: %2").arg(n).arg(a.reason));
        }
        // Looked at only after accept(), so the entry that ends the game still counts. If entry 3
        // of 5 ends it, entry 4 is reported.
        if (checker.finished() && i + 1 < lines.size())
            return fail(n + 1,
                        QStringLiteral("entry %1: an entry after the game's end").arg(n + 1));
    }
    if (!checker.finished())
        return fail(int(lines.size()) + 1,
                    QStringLiteral("the transcript ends before the game's end"));

    const int totalsNumber = int(lines.size()) + 1;
    const QList<QByteArray> fields = totalsLine.split(' ');
    const std::vector<std::int32_t> totals = checker.totals();
    if (fields[0] != "totals" || fields.size() != qsizetype(totals.size()) + 1)
        return fail(totalsNumber,
                    QStringLiteral("the totals line: not one total for each of the %1 seats")
                        .arg(totals.size()));
    for (std::size_t s = 0; s < totals.size(); ++s) {
        bool ok = false;
        const int written = fields[qsizetype(s) + 1].toInt(&ok);
        // Writing the number back allows one spelling only: "+5" and "05" both read as 5 but are
        // refused.
        if (!ok || QByteArray::number(written) != fields[qsizetype(s) + 1] || written != totals[s])
            return fail(totalsNumber, QStringLiteral("the totals line: seat %1 has %2, not %3")
                                          .arg(s + 1)
                                          .arg(totals[s])
                                          .arg(QString::fromLatin1(fields[qsizetype(s) + 1])));
    }
    result.ok = true;
    result.seats = checker.seats();
    result.totals = totals;
    return result;
}

} // namespace yomba::net
