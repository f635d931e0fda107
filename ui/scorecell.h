#pragma once

#include <QLabel>
#include <QLineEdit>

namespace yomba {

// One cell of the score board: read-only, centred, framed. Emits clicked() when the left
// button is released inside it; a disabled cell gets no mouse events, so it never emits.
class ScoreCell : public QLineEdit {
    Q_OBJECT
public:
    explicit ScoreCell(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A picture that stretches its image to its size and emits clicked() like a ScoreCell.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& image);
    void clearPicture();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace yomba
