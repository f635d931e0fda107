#pragma once

#include <QDialog>

namespace yomba {

// "How to Play Yomba": the rules, the bonuses, the doubler, the preview, the computer seats,
// the hint, the review, the stat board's figures and the keys, in a window of its own that
// stays open beside the board.
class HowToPlayWindow : public QDialog {
    Q_OBJECT
public:
    explicit HowToPlayWindow(QWidget* parent = nullptr);

    // The rules as the window shows them (HTML).
    static QString rulesText();
};

} // namespace yomba
