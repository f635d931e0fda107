#include "scorecell.h"

#include <QMouseEvent>
#include <QPixmap>

namespace yomba {

namespace {

bool isClick(const QWidget* widget, const QMouseEvent* event)
{
    return event->button() == Qt::LeftButton && widget->isEnabled() &&
           widget->rect().contains(event->position().toPoint());
}

} // namespace

ScoreCell::ScoreCell(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setFrame(true);
    setTextMargins(0, 0, 0, 0);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(12);
    setFont(f);
    // A disabled cell (another player's column) stays white, and its scores stay readable:
    // the text only turns dark grey.
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(72, 72, 72));
    setPalette(p);
}

void ScoreCell::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (isClick(this, event))
        emit clicked();
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void PictureBox::setPicture(const QImage& image)
{
    setPixmap(QPixmap::fromImage(image));
}

void PictureBox::clearPicture()
{
    clear();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (isClick(this, event))
        emit clicked();
}

} // namespace yomba
