#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace yomba {

// The controls of the board count one click per deliberate click: the second press of a
// double click gives no click of its own.

// Where a filled cell draws its text and the preview beside it, within `inner` (the cell less
// its frame): the text whole at `font` on the left, the preview in smaller italics on the right.
// Where both do not fit, the preview takes the text's place at the cell's size (text empty).
struct CellTextLayout {
    QRect text;
    QRect preview;
    QFont previewFont;
};
CellTextLayout layoutTextAndPreview(const QRect& inner, const QFont& font, const QString& text,
                                    const QString& preview);

// One cell of the score board: read-only, centred, framed. Emits clicked() when the left
// button is released inside it; a disabled cell gets no mouse events, so it never emits.
class ScoreCell : public QLineEdit {
    Q_OBJECT
public:
    explicit ScoreCell(QWidget* parent = nullptr);

    // What a click would score, drawn in light italics: in place of the text of an open row,
    // or beside the text of a filled one ("+23", see layoutTextAndPreview). Not the cell's
    // text; empty for none.
    void setPreview(const QString& preview);
    QString preview() const { return m_preview; }
    // Where the text and the preview are drawn while both are shown.
    CellTextLayout textAndPreviewLayout() const;
    // The cell holds a doubled score: a border of its own and a line in its tooltip.
    void setDoubled(bool doubled);
    bool isDoubled() const { return m_doubled; }
    // The row the keyboard would score (Up, Down, Space).
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    // The row the hint advises: a green wash and frame.
    void setHinted(bool hinted);
    bool isHinted() const { return m_hinted; }
    // The cell the computer filled last: a violet corner and frame.
    void setComputerMark(bool marked);
    bool hasComputerMark() const { return m_computerMark; }
    // The designed tooltip, kept apart from the doubled line.
    void setDesignTooltip(const QString& tooltip);

signals:
    void clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_secondPress = false;
    QString m_preview;
    QString m_designTooltip;
    bool m_doubled = false;
    bool m_highlighted = false;
    bool m_hinted = false;
    bool m_computerMark = false;
};

// A picture that emits clicked() like a ScoreCell. It stretches its image to its size, or,
// with keepAspect, shows it whole and centred in its own proportions; either is drawn from the
// image at the size shown, in device pixels.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, bool keepAspect = false);

    void setPicture(const QImage& image);
    // A die's face (1..6, colour 1 green, 2 pink): picture is its stored image, held as the
    // pixmap; what is drawn is the face drawn afresh at the size shown.
    void setDieFace(int face, int colour, const QImage& picture);
    int dieFace() const { return m_face; }
    void clearPicture();
    // A die the hint would roll again: a frame around it; the die is not marked.
    void setHintMark(bool marked);
    bool hasHintMark() const { return m_hintMark; }

signals:
    void clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_keepAspect;
    bool m_secondPress = false;
    bool m_hintMark = false;
    int m_face = 0; // 0: not a die's face
    int m_colour = 0;
    // What was last drawn, at device pixels, and what it was drawn from.
    QPixmap m_drawn;
    qint64 m_drawnFrom = 0;
};

// The frame behind the column of the seat whose turn it is; drawn in a colour that stands out
// from the window's own.
class SeatMark : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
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
