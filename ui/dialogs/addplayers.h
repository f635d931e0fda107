#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace yomba {

// The Add Players dialog "Add Yomba Player Names"; creating it fills its list from the roster.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Escape and the close box: names added since the last "I am Done" are offered for
    // saving first (Yes saves them as "I am Done" does; No closes without writing).
    void reject() override;

    // The question asked then.
    static const char* const kKeepNamesQuestion;

signals:
    // "I am &Done" wrote the roster; the board enables Pick for Play.
    void rosterSaved();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void formCreate();
    void btnAddPlayerNameClick();
    void btnDoneClick();

    QLabel* m_label1;
    QLabel* m_label2;
    QLabel* m_label3;
    QListWidget* m_listBox1;
    QLineEdit* m_edit1;
    QPushButton* m_btnAddPlayerName;
    QPushButton* m_btnDone;
    // The first entries of the list that are on file; the rest were added here since.
    int m_onFile = 0;
};

} // namespace yomba
