#include "common/toast/FrameAnimationClock.h"

#include <QQuickItem>
#include <QQuickWindow>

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
    connect(item, &QQuickItem::windowChanged, this, [this] {
        if (ticking()) {
            stopFrames();
            startFrames();
        }
    });
}

qint64 FrameAnimationClock::elapsed() const
{
    return m_elapsed.elapsed();
}

void FrameAnimationClock::callAfter(qint64 delayMs, QObject *context, std::function<void()> callback)
{
    Q_ASSERT(context);
    QTimer::singleShot(std::chrono::milliseconds(delayMs), Qt::PreciseTimer, context, std::move(callback));
}

void FrameAnimationClock::tickingChanged(bool on)
{
    if (on)
        startFrames();
    else
        stopFrames();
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
    if (ticking() && m_window)
        m_window->update();
}

} // namespace plivet
