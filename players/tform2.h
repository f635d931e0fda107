#pragma once

#include <QDialog>
#include <QStringList>

#include "gamestate.h"

namespace yomba {

// The player selection dialog "Get player names".
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(GameState& gs, QWidget* parent = nullptr);

    // Adds every roster name that a seat list lacks (exact comparison) at its sorted place.
    void mergeRoster(const QStringList& names);

signals:
    // "&Okay, I'm done. " chose at least one player: playerNames and playerCount are set and
    // gapless. The board writes its name and average cells and shows its controls here,
    // before the dialog reports missing pictures and closes.
    void playersChosen();

private:
    GameState& m_gs;
};

} // namespace yomba
