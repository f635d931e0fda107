#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QStyledItemDelegate>

class QWidget;

namespace yomba {

// A font of the given family at a pixel size; missing families get the substitutes of
// installFontSubstitutes().
QFont pixelFont(const char* family, int pixels, bool bold = false);

// The frame of the program's dialogs: a title bar with only the close box.
inline constexpr Qt::WindowFlags kDialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// One colour role of a widget's palette.
void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Where a window whose frame is `frame` goes so that it lies inside `area`: where it is when it
// fits, else moved in just far enough (to the top left corner when it is larger than the area).
QPoint placeInside(const QRect& frame, const QRect& area);

// From now on, each time `window` is shown it is kept inside the available geometry of its
// screen: its position stays where the window fits, otherwise it moves inside.
void keepOnScreen(QWidget* window);

// The program's own message box: no icon, OK only, the application title as its caption
// (the display name, which is the application name unless a display name was set).
void showPlainMessage(QWidget* parent, const QString& text);

// Rows of a fixed height in a list or a drop-down list.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    FixedRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_height;
};

} // namespace yomba
