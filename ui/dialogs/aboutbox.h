#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace yomba {

// "About Yomba": the game's name and version line. Shown without being modal; OK, Enter or
// the close box hide it again.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void setVersionText(const QString& text);
    QString versionText() const;

    void OKButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* m_panel1;
    QLabel* m_programIcon;
    QLabel* m_productName;
    QLabel* m_version;
    QPushButton* m_okButton;
    bool m_pictureTried = false;
};

} // namespace yomba
