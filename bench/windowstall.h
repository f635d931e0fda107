#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// The longest stretch in which the window's event loop did not turn, while it lives: a timer
// of no interval fires at every turn of the loop, and the widest gap between two is kept.
class WindowStall {
public:
    WindowStall()
    {
        m_clock.start();
        m_last = m_clock.nsecsElapsed();
        QObject::connect(&m_tick, &QTimer::timeout, [this] { turn(); });
        m_tick.start(0);
    }
    // Counts the stretch up to now too (the operation may end without a turn of the loop).
    double longestMs()
    {
        turn();
        return double(m_longest) / 1e6;
    }

private:
    void turn()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
