/*
 * Names the winner or winners of a finished game on a label and sizes the label to fit. The best
 * grand total is found first, then each seat that equals it is collected, which is how ties
 * appear. The height goes through BoardScale, since the label may be shown larger or smaller than
 * designed.
 */
#include "winnerpanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "boardscale.h"
#include "rules.h"
#include "turn.h"

namespace yomba {

void WinnerPanel::show()
{
    // At least one seat is needed below: the search starts from seat 1 and winners.first() must
    // exist.
    if (!isGameOver(m_gs) || m_gs.playerCount < 1) {
        m_label->hide();
        return;
    }
    const int seats = std::min(int(m_gs.playerCount), kSeats);
    std::int32_t best = m_gs.scores[1][RowGrand];
    for (int seat = 2; seat <= seats; ++seat)
        best = std::max(best, m_gs.scores[seat][RowGrand]);
    QStringList winners;
    for (int seat = 1; seat <= seats; ++seat) {
        if (m_gs.scores[seat][RowGrand] == best)
            winners << QString::fromLatin1(m_gs.playerNames[seat]);
    }
    const QString points =
        best == 1 ? QCoreApplication::translate("WinnerPanel", "1 point")
                  : QCoreApplication::translate("WinnerPanel", "%n points", nullptr, best);
    QString text;
    if (seats == 1) {
        text = QCoreApplication::translate("WinnerPanel", "%1 scores %2.")
                   .arg(winners.first(), points);
    } else if (winners.size() == 1) {
        text = QCoreApplication::translate("WinnerPanel", "%1 wins with %2.")
                   .arg(winners.first(), points);
    } else {
        // The last name is taken off for the "and": three tied players A, B and C read "A, B and
        // C".
        const QString last = winners.takeLast();
        text = QCoreApplication::translate("WinnerPanel", "A tie: %1 and %2 with %3.")
                   .arg(winners.join(QStringLiteral(", ")), last, points);
    }
    if (!m_mark.isEmpty())
        text += QLatin1Char('\n') + m_mark;
    m_label->setText(text);
    // The height its text needs at the size shown, kept as a designed height.
    QRect design = BoardScale::designGeometry(m_label);
    // The label measures in shown pixels: at a factor of 1.5, a text 100 high becomes 67 designed,
    // rounded up so that the last line is not cut.
    const double factor = BoardScale::factorOf(m_label);
    design.setHeight(
        std::max(44, int(std::ceil(m_label->heightForWidth(m_label->width()) / factor))));
    BoardScale::setDesignGeometry(m_label, design);
    m_label->setAccessibleDescription(text);
    m_label->show();
    m_label->raise();
}

} // namespace yomba
