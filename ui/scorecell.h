#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace yomba {

// The controls of the board count one click per deliberate click: the second press of a
// double click gives no click of its own.

// One cell of the score board: read-only, centred, framed. Emits clicked() when the left
// button is released inside it; a disabled cell gets no mouse events, so it never emits.
class ScoreCell : public QLineEdit {
    Q_OBJECT
public:
    explicit ScoreCell(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_secondPress = false;
};

// A picture that emits clicked() like a ScoreCell. It stretches its image to its size, or,
// with keepAspect, shows it whole and centred in its own proportions.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, bool keepAspect = false);

    void setPicture(const QImage& image);
    void clearPicture();

signals:
    void clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_keepAspect;
    bool m_secondPress = false;
};

// A push button whose double click is one click.
class ClickButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_secondPress = false;
};

} // namespace yomba
