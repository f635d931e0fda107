#include "colours.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

#include <cmath>
#include <utility>

namespace yomba {

namespace {

// The text colour a widget was given by its window's design, kept on the widget the first
// time its window is painted.
constexpr char kDesignText[] = "yombaDesignText";

double channelLuminance(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channelLuminance(rgb.red()) + 0.7152 * channelLuminance(rgb.green()) +
           0.0722 * channelLuminance(rgb.blue());
}

// The widgets whose text stands on the window's own background: the window itself, its labels
// and its radio buttons and check boxes (not those of other windows it parents).
QList<QWidget*> textOnBackground(QWidget* window)
{
    QList<QWidget*> widgets{window};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() == window && (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) ||
                                      qobject_cast<QCheckBox*>(w)))
            widgets.append(w);
    }
    return widgets;
}

QColor designText(QWidget* w)
{
    const QVariant kept = w->property(kDesignText);
    return kept.isValid() ? kept.value<QColor>() : w->palette().color(QPalette::WindowText);
}

void setText(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// The colour a widget's text stands on: that of the nearest widget, itself included, that fills
// its own background (a panel over the picture), else the window's.
QColor backgroundBehind(QWidget* w, QWidget* window)
{
    for (QWidget* at = w; at && at != window; at = at->parentWidget()) {
        if (at->autoFillBackground())
            return at->palette().color(QPalette::Window);
    }
    return window->palette().color(QPalette::Window);
}

void setBackground(QWidget* window, const QColor& colour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

} // namespace

QColor designColour(YombaWindow window)
{
    switch (window) {
    case YombaWindow::TForm1:
        return QColor(0, 255, 255);
    case YombaWindow::TForm2:
        return QColor(192, 192, 192);
    case YombaWindow::TForm3:
        return QColor(255, 0, 0);
    case YombaWindow::TForm4:
        return QColor(255, 0, 255);
    case YombaWindow::TAboutBox:
        return QColor(0, 128, 0);
    }
    return QColor();
}

double contrastRatio(const QColor& a, const QColor& b)
{
    double la = luminance(a);
    double lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

QColor readableTextColour(const QColor& design, const QColor& background)
{
    if (contrastRatio(design, background) >= 4.5)
        return design;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void setWindowColour(QWidget* window, const QColor& colour)
{
    if (!window)
        return;
    // Keep every design text colour before the first change: the labels that follow the
    // window's own text colour would otherwise report the changed one.
    const QList<QWidget*> widgets = textOnBackground(window);
    for (QWidget* w : widgets) {
        if (!w->property(kDesignText).isValid())
            w->setProperty(kDesignText, w->palette().color(QPalette::WindowText));
    }
    setBackground(window, colour);
    for (QWidget* w : widgets)
        setText(w, readableTextColour(designText(w), backgroundBehind(w, window)));
}

void setDesignColour(QWidget* window, YombaWindow which)
{
    if (!window)
        return;
    setBackground(window, designColour(which));
    for (QWidget* w : textOnBackground(window)) {
        if (w->property(kDesignText).isValid())
            setText(w, designText(w));
    }
}

} // namespace yomba
