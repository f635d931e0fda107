/*
 * Gives widgets pixel-sized fonts, a single recoloured palette role, icon-free modal messages and
 * item rows of one fixed height.
 */
#include "widgets.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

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
    // This is a copy: the other roles keep their values, and nothing changes until setPalette.
    QPalette p = widget->palette();
    p.setColor(role, colour);
    widget->setPalette(p);
}

void showPlainMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

QSize FixedRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base hint still decides the width; only its height gives way to m_height.
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(m_height);
    return s;
}

} // namespace yomba
