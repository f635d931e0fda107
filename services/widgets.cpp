#include "widgets.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace yomba {

QFont pixelFont(const char* family, int pixels, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(role, colour);
    widget->setPalette(p);
}

QPoint placeInside(const QRect& frame, const QRect& area)
{
    if (area.contains(frame))
        return frame.topLeft();
    auto axis = [](int at, int length, int first, int areaLength) {
        return std::max(first, std::min(at, first + areaLength - length));
    };
    return {axis(frame.x(), frame.width(), area.x(), area.width()),
            axis(frame.y(), frame.height(), area.y(), area.height())};
}

namespace {

void moveInsideScreen(QWidget* window)
{
    const QRect frame = window->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QPoint place = placeInside(frame, screen->availableGeometry());
    if (place != frame.topLeft())
        window->move(place);
}

// Checks the place at every showing, and once more when the window manager has put its frame
// around the window (the frame is only known then).
class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QPointer<QWidget> window = static_cast<QWidget*>(watched);
            moveInsideScreen(window);
            QTimer::singleShot(0, this, [window] {
                if (window && window->isVisible())
                    moveInsideScreen(window);
            });
        }
        return false;
    }
};

} // namespace

void keepOnScreen(QWidget* window)
{
    window->installEventFilter(new ScreenKeeper(window));
}

void showPlainMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

QSize FixedRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(m_height);
    return s;
}

} // namespace yomba
