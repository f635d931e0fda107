#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace yomba {

// Scales a form built at its designed size: every child of the client keeps its designed
// geometry, font pixel size and label margin, and is shown at factor times them, the designed
// board centred in the client. At factor 1 in a client of the designed size every geometry is
// the design's.
//
// Code that moves or sizes a child, or sets its font, keeps speaking design pixels: a change
// made from outside is taken as the new design (a font whose pixel size is the one shown
// changed only in style). A size measured at the shown scale goes through setDesignGeometry().
class BoardScale : public QObject {
    Q_OBJECT
public:
    BoardScale(QWidget* client, QSize design, double minimum);

    double factor() const { return m_factor; }
    QSize design() const { return m_design; }
    // The board's size at a factor, each side rounded as every geometry is.
    QSize scaledSize(double factor) const;
    // Shows the board at factor (at least the minimum).
    void setFactor(double factor);
    // Where the designed board's top left corner stands in the client.
    QPoint origin() const;

    // The factor a child of a scaled client is shown at; 1 elsewhere.
    static double factorOf(const QWidget* child);
    static QRect designGeometry(const QWidget* child);
    static void setDesignGeometry(QWidget* child, const QRect& design);
    // The font at its designed pixel size.
    static void setDesignFont(QWidget* child, const QFont& design);

signals:
    void factorChanged(double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The client has been resized: the board takes the largest factor that it holds.
    void fitToClient();
    void applyAll();

    QWidget* m_client;
    QSize m_design;
    double m_minimum;
    double m_factor = 1;
};

} // namespace yomba
