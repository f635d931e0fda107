#pragma once

#include <QDialog>

namespace yomba {

// The Add Players dialog "Add Yomba Player Names"; creating it fills its list from the roster.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

signals:
    // "I am &Done" wrote the roster; the board enables Pick for Play.
    void rosterSaved();
};

} // namespace yomba
