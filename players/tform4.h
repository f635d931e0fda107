#pragma once

#include <QDialog>

#include "gamestate.h"

namespace yomba {

// The stat board "Yomba Stat Board" of playerNames[currentPlayer]; filled anew at every
// showing from the history file. Shown modally with exec().
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(GameState& gs, QWidget* parent = nullptr);

private:
    GameState& m_gs;
};

} // namespace yomba
