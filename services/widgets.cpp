/*
 * Provides small helpers for fonts, colours, messages and row heights, and keeps windows within
 * their screen. For the latter, keepOnScreen attaches an event filter to the window, which calls
 * moveInsideScreen on showing and again after the first exposure. The position itself comes from
 * placeInside, which is pure arithmetic on rectangles.
 */
#include "widgets.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
    // Works on a copy of the current palette, so the other roles keep their colours.
    QPalette p = widget->palette();
    p.setColor(role, colour);
    widget->setPalette(p);
}

QPoint placeInside(const QRect& frame, const QRect& area)
{
    if (area.contains(frame))
        return frame.topLeft();
    auto axis = [](int at, int length, int first, int areaLength) {
        // The outer max wins when the window is too long. In an area from 0 to 1000, a length of
        // 300 at 900 moves to 700; a length of 1200 would give -200 and is set to 0.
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
    // No screen is found when the centre of the frame lies outside them all.
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QPoint place = placeInside(frame, screen->availableGeometry());
    if (place != frame.topLeft())
        window->move(place);
}

// Checks the place at every showing, and once more when the window is first exposed after it:
// a window manager puts its frame around the window before it maps it, so the frame is only
// known then (at the showing itself it counts as none).
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            moveInsideScreen(m_window);
            QWindow* handle = m_window->windowHandle();
            // The native window can be replaced during the widget's life, so the filter is
            // installed again only when the handle differs.
            if (handle && handle != m_handle) {
                m_handle = handle;
                handle->installEventFilter(this);
            }
            // Cleared at the first exposure, so that later ones do not pull back a window the user
            // has moved partly off the screen.
            m_exposePending = true;
            QPointer<QWidget> window = m_window;
            // Runs once control is back in the event loop; by then the window may be hidden or
            // deleted, hence the guarded pointer and the visibility test.
            QTimer::singleShot(0, this, [window] {
                if (window && window->isVisible())
                    moveInsideScreen(window);
            });
        } else if (watched == m_handle && event->type() == QEvent::Expose && m_exposePending &&
                   m_handle->isExposed()) {
            m_exposePending = false;
            // After the handler, so that the move is not made inside the platform's expose.
            QPointer<QWidget> window = m_window;
            QTimer::singleShot(0, this, [window] {
                if (window && window->isVisible())
                    moveInsideScreen(window);
            });
        }
        // Events are only observed, so the window still handles them itself.
        return false;
    }

private:
    QWidget* m_window;
    QPointer<QWindow> m_handle;
    bool m_exposePending = false;
};

} // namespace

void keepOnScreen(QWidget* window)
{
    // The window is the filter's parent and deletes it along with itself.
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
    // Only the height is replaced; the width still follows the item's content.
    s.setHeight(m_height);
    return s;
}

} // namespace yomba
