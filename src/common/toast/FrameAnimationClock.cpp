/*
 * Keeps a clock that stands still while paused, ticks once per window frame, and runs delayed
 * callbacks measured on that same clock. tickingChanged() and pausedChanged() switch the frame
 * source on and off through startFrames() and stopFrames(). All waits sit in one list served by a
 * single timer, which armWait() sets for the earliest and runDueWaits() sets again after each
 * round.
 */
#include "common/toast/FrameAnimationClock.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>

namespace plivet {

FrameAnimationClock::FrameAnimationClock(QQuickItem *item)
    : AnimationClock(item)
    , m_item(item)
{
    m_elapsed.start();
    m_fallback.setInterval(16);
    m_fallback.setTimerType(Qt::PreciseTimer);
    connect(&m_fallback, &QTimer::timeout, this, &AnimationClock::tick);
    m_waitTimer.setSingleShot(true);
    m_waitTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_waitTimer, &QTimer::timeout, this, &FrameAnimationClock::runDueWaits);
    connect(item, &QQuickItem::windowChanged, this, [this] {
        // Frames are tied to one window, so a move to another must reconnect. While stopped or
        // paused nothing is needed, as startFrames() looks the window up afresh.
        if (ticking() && !paused()) {
            stopFrames();
            startFrames();
        }
    });
}

// Paused at 1000 ms and resumed at 1500, m_pausedTotal becomes 500; a raw reading of 1600 then
// gives 1100.
qint64 FrameAnimationClock::elapsed() const
{
    return (paused() ? m_pausedAt : m_elapsed.elapsed()) - m_pausedTotal;
}

void FrameAnimationClock::callAfter(qint64 delayMs, QObject *context, std::function<void()> callback)
{
    Q_ASSERT(context);
    m_waits.push_back({elapsed() + qMax<qint64>(0, delayMs), context, std::move(callback)});
    armWait();
}

void FrameAnimationClock::armWait()
{
    m_waitTimer.stop();
    if (paused() || m_waits.empty())
        return;
    qint64 first = m_waits.front().due;
    for (const Wait &wait : m_waits)
        first = qMin(first, wait.due);
    m_waitTimer.start(std::chrono::milliseconds(qMax<qint64>(0, first - elapsed())));
}

void FrameAnimationClock::runDueWaits()
{
    const qint64 now = elapsed();
    std::vector<Wait> due;
    // Due waits are moved out before any callback runs, because a callback may call callAfter()
    // and change m_waits. Waits whose context is gone are dropped unrun, even when not yet due.
    std::erase_if(m_waits, [&](Wait &wait) {
        if (wait.due > now && wait.context)
            return false;
        if (wait.context)
            due.push_back(std::move(wait));
        return true;
    });
    // Stable, so waits due at the same moment run in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](const Wait &a, const Wait &b) { return a.due < b.due; });
    // A callback may delete this clock, so no member may be touched afterwards without checking
    // this pointer.
    QPointer<FrameAnimationClock> self(this);
    for (Wait &wait : due) {
        if (wait.context)
            wait.callback();
        if (!self)
            return;
    }
    armWait();
}

void FrameAnimationClock::tickingChanged(bool on)
{
    if (on && !paused())
        startFrames();
    else
        stopFrames();
}

void FrameAnimationClock::pausedChanged(bool paused)
{
    if (paused) {
        m_pausedAt = m_elapsed.elapsed();
        stopFrames();
    } else {
        m_pausedTotal += m_elapsed.elapsed() - m_pausedAt;
        if (ticking())
            startFrames();
    }
    armWait();
}

void FrameAnimationClock::startFrames()
{
    m_window = m_item ? m_item->window() : nullptr;
    if (!m_window) {
        m_fallback.start();
        return;
    }
    m_frames = connect(m_window, &QQuickWindow::afterAnimating, this, &FrameAnimationClock::onFrame);
    m_window->update();
}

void FrameAnimationClock::stopFrames()
{
    m_fallback.stop();
    disconnect(m_frames);
    m_window = nullptr;
}

void FrameAnimationClock::onFrame()
{
    emit tick();
    // A tick handler may have ended the ticking or paused the clock; stopFrames() has then cleared
    // m_window and no further frame is requested.
    if (ticking() && m_window)
        m_window->update();
}

} // namespace plivet
