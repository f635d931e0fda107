#pragma once

#include <QDialog>
#include <QFont>

#include <memory>

#include "board.h"
#include "playerpictures.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace yomba {

class HistoryChartBuilder;
class HistoryChartsWindow;
class HistoryReader;
class StatFigures;
struct HistoryChartData;
struct HistoryScan;
struct StatRead;

// The stat board "Yomba Stat Board" of one player; filled anew at every showing from his
// history file.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // Whose board it is at its next showing (no player: an empty name, and no games on file).
    void setPlayer(const QString& player, StatBoardMode mode);
    // setPlayer, then the board shown modally.
    void showFor(const QString& player, StatBoardMode mode);
    // The charts' window, once opened.
    HistoryChartsWindow* chartsWindow() const { return m_chartsWindow; }
    // The board's size step, for the charts window (1 by default).
    void setChartScale(double factor) { m_chartScale = factor; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Fills the board at a showing; messages it has to give are posted, so that they open
    // once the modal showing runs rather than inside the show event.
    void formActivate();
    // The figures once read (or refused): the fields, the verdict, or the board's message.
    void showFigures(const StatRead& read);
    void clearFigures();
    void showModeFields();
    void figuresRead(const HistoryScan& scan);
    void showCharts(const HistoryChartData& data);
    void chartsRead(const HistoryScan& scan);
    // "Reading…" while either read runs off the window's thread.
    void showReading();
    void reportLater(const QString& text);
    void showPicture(const PlayerPicture& picture);
    // The charts of the player's history, or the board's message when there is nothing to chart.
    void openCharts();

    QString m_player;
    StatBoardMode m_mode = StatBoardMode::DuringGame;
    QFont m_playerFont;
    QLabel* m_lblPlayer;
    // The title until its display font is fitted at the first showing: measuring that font
    // loads its file, which start-up need not pay for.
    QLabel* m_titleToFit = nullptr;
    QLabel* m_imPlayer;
    QString m_pictureOf; // the player whose picture the board shows or waits for
    QLabel* m_label12;
    QLabel* m_label3;
    QLabel* m_label8;
    QLabel* m_label7;
    QLabel* m_label13;
    QLineEdit* m_edThisGame;
    QLineEdit* m_edAvgBGm;
    QLineEdit* m_edAvgAfGm;
    QLineEdit* m_edAvgOverLastTen;
    QLineEdit* m_edAvgThisMo;
    QLineEdit* m_edScoreNeeded;
    QLineEdit* m_edTGRank;
    QLineEdit* m_edGmsPld;
    QLineEdit* m_edPctile;
    QLineEdit* m_edHighGm;
    QLineEdit* m_edHighDt;
    QLineEdit* m_edLowGm;
    QLineEdit* m_edLowDt;
    QPushButton* m_button1;
    QPushButton* m_charts;
    HistoryChartsWindow* m_chartsWindow = nullptr; // made at the first opening
    QLabel* m_lblReading;
    // A large history is read on a worker: its figures and its charts each by a reader of their
    // own, gathered into what the readers' workers fill; stopped when the board closes.
    HistoryReader* m_figuresRead;
    HistoryReader* m_chartsRead;
    std::shared_ptr<StatFigures> m_figures;
    std::shared_ptr<HistoryChartBuilder> m_chartBuilder;
    double m_chartScale = 1;
};

} // namespace yomba
