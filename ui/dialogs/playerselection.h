#pragma once

#include <QDialog>
#include <QStringList>

#include <array>

#include "gamestate.h"

class QComboBox;
class QPushButton;

namespace yomba {

// The player selection dialog "Get player names".
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Adds every roster name that a seat list lacks (exact comparison) at its sorted place.
    void mergeRoster(const QStringList& names);

    // The close box and Escape; ignored while the pictures of a choice are being read.
    void reject() override;

    // The entry each seat list shows, its first 10 characters as they go on file.
    SeatChoice chosenNames() const;

signals:
    // "&Okay, I'm done. " hands over the choice of the six lists (chosenNames). The board
    // seats the players and fills its name and average cells here, before the dialog reports
    // the chosen players' pictures and closes.
    void playersChosen(const yomba::SeatChoice& chosen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void btnExitClick();
    // The rest of "&Okay, I'm done. " once no chosen player's picture is decoding: the
    // messages about the pictures, then the dialog closes.
    void finishChoice();
    // DELETE on seat list `seat` (1..6): drops the entry it shows, or the one highlighted in
    // its open popup; the list then shows no entry.
    void comboBoxKeyDown(int seat);

    SeatChoice m_chosen; // the choice being finished
    std::array<QComboBox*, kSeats + 1> m_combo{};
    QPushButton* m_btnExit;
    bool m_awaitingPictures = false;
    int m_widestEntry = 0; // of every entry the seat lists have held, in their font
};

} // namespace yomba
