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
    explicit TForm2(GameState& gs, QWidget* parent = nullptr);

    // Adds every roster name that a seat list lacks (exact comparison) at its sorted place.
    void mergeRoster(const QStringList& names);

    // The close box and Escape; ignored while the pictures of a choice are being read.
    void reject() override;

signals:
    // "&Okay, I'm done. " chose at least one player: playerNames and playerCount are set and
    // gapless. The board writes its name and average cells and shows its controls here,
    // before the dialog reports missing pictures and closes.
    void playersChosen();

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

    GameState& m_gs;
    std::array<QComboBox*, kSeats + 1> m_combo{};
    QPushButton* m_btnExit;
    bool m_awaitingPictures = false;
};

} // namespace yomba
