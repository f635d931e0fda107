#include "sizeladder.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <iterator>
#include <optional>

#include "boardlayout.h"
#include "boardscale.h"
#include "gamesettings.h"
#include "widgets.h"

namespace yomba {

namespace {

// The board's sizes from the smallest to the largest; Ctrl+- and Ctrl++ step through them.
constexpr double kSizeFactors[] = {0.75, 0.875, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4};
constexpr int kDesignedIndex = 2;
constexpr int kSizeFactorCount = int(std::size(kSizeFactors));
// Where the board opens when no place is remembered, or the remembered one lies off every
// screen there is now.
constexpr QPoint kDesignedPlace(297, 192);

QPoint boardPlace(const std::optional<QPoint>& remembered)
{
    if (!remembered)
        return kDesignedPlace;
    const QRect board(*remembered, QSize(kClientWidth, kClientHeight));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(board))
            return *remembered;
    }
    return kDesignedPlace;
}

} // namespace

SizeLadder::SizeLadder(QMainWindow* window, GameSettings& settings)
    : QObject(window), m_window(window), m_settings(settings)
{
    // The board scales with the window, from the smallest step up; it opens at its designed
    // size, the window taking exactly the menu bar and the client area.
    QWidget* client = window->centralWidget();
    m_scale = new BoardScale(client, QSize(kClientWidth, kClientHeight), kSizeFactors[0]);
    client->setMinimumSize(m_scale->scaledSize(kSizeFactors[0]));
    connect(m_scale, &BoardScale::factorChanged, this, &SizeLadder::sizeChanged);
    window->resize(windowSizeFor(1));
    // Where it was at the end of the last run, if that is on a screen; restore() moves it
    // wholly inside.
    window->move(boardPlace(m_settings.boardPosition()));
}

void SizeLadder::restore()
{
    keepOnScreen(m_window);
    sizeChanged();
    if (m_settings.sizeStep() != 0)
        setStep(m_settings.sizeStep());
    m_remembering = true;
}

double SizeLadder::factor() const
{
    return m_scale->factor();
}

int SizeLadder::step() const
{
    const double factor = m_scale->factor();
    int index = 0;
    while (index + 1 < kSizeFactorCount && kSizeFactors[index + 1] <= factor + 1e-9)
        ++index;
    return index - kDesignedIndex;
}

QSize SizeLadder::windowSizeFor(double factor) const
{
    const QSize board = m_scale->scaledSize(factor);
    const QMenuBar* bar = m_window->menuBar();
    int menu = bar->isHidden() ? 0 : bar->heightForWidth(board.width());
    if (menu < 0)
        menu = bar->sizeHint().height();
    return board + QSize(0, menu);
}

bool SizeLadder::screenHolds(double factor) const
{
    const QScreen* shownOn = m_window->screen();
    if (!shownOn)
        return true;
    const QSize frame = m_window->frameGeometry().size() - m_window->geometry().size();
    const QSize needed = windowSizeFor(factor) + frame;
    const QSize room = shownOn->availableGeometry().size();
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void SizeLadder::setStep(int step)
{
    int index = std::clamp(step + kDesignedIndex, 0, kSizeFactorCount - 1);
    while (index > 0 && !screenHolds(kSizeFactors[index]))
        --index;
    showAtFactor(kSizeFactors[index]);
}

void SizeLadder::showAtFactor(double factor)
{
    if (m_window->isMaximized() || m_window->isFullScreen())
        m_window->showNormal();
    m_scale->setFactor(factor);
    const QSize size = windowSizeFor(factor);
    m_window->resize(size);
    // Kept inside the screen, where it can be.
    if (const QScreen* shownOn = m_window->screen()) {
        const QSize frame = m_window->frameGeometry().size() - m_window->geometry().size();
        const QRect outer(m_window->frameGeometry().topLeft(), size + frame);
        m_window->move(placeInside(outer, shownOn->availableGeometry()));
    }
    sizeChanged();
}

void SizeLadder::sizeChanged()
{
    emit resized();
    const int step = this->step();
    if (step != m_shownStep) {
        m_shownStep = step;
        if (m_remembering) {
            m_settings.setSizeStep(step);
            m_settings.save();
        }
        emit stepChanged(step);
    }
}

void SizeLadder::zoomIn()
{
    const double now = m_scale->factor();
    int index = 0;
    while (index < kSizeFactorCount && kSizeFactors[index] <= now + 1e-9)
        ++index;
    if (index < kSizeFactorCount && screenHolds(kSizeFactors[index]))
        showAtFactor(kSizeFactors[index]);
}

void SizeLadder::zoomOut()
{
    const double now = m_scale->factor();
    int index = kSizeFactorCount - 1;
    while (index >= 0 && kSizeFactors[index] >= now - 1e-9)
        --index;
    if (index >= 0)
        showAtFactor(kSizeFactors[index]);
}

} // namespace yomba
