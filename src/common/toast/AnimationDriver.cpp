/*
 * Turns clock ticks into a value between 0 and 1. forward() takes one hold on the clock's ticks,
 * and stop() or the destructor gives it back, with m_running telling whether it is still held.
 */
#include "common/toast/AnimationDriver.h"

#include "common/toast/AnimationClock.h"

#include <algorithm>
#include <cmath>

namespace plivet {

AnimationDriver::AnimationDriver(qint64 durationMs, AnimationClock *clock, QObject *parent)
    : QObject(parent)
    , m_duration(std::max<qint64>(durationMs, 1))
    , m_clock(clock)
{
}

AnimationDriver::~AnimationDriver()
{
    if (m_running && m_clock)
        m_clock->releaseTicks();
}

void AnimationDriver::forward()
{
    if (m_running || !m_clock || m_value >= 1.0)
        return;
    // The start is dated back so the value goes on from where it is: at 0.25 of 400 ms with the
    // clock at 1000, it becomes 900.
    m_startedAt = m_clock->elapsed() - std::llround(m_value * double(m_duration));
    m_running = true;
    m_ticks = connect(m_clock, &AnimationClock::tick, this, &AnimationDriver::onTick);
    m_clock->wantTicks();
    emit runningChanged();
}

void AnimationDriver::onTick()
{
    if (!m_clock)
        return;
    const double t = std::clamp(double(m_clock->elapsed() - m_startedAt) / double(m_duration), 0.0, 1.0);
    if (t != m_value) {
        m_value = t;
        emit valueChanged(m_value);
    }
    if (m_value >= 1.0)
        stop();
}

void AnimationDriver::stop()
{
    disconnect(m_ticks);
    m_running = false;
    if (m_clock)
        m_clock->releaseTicks();
    emit runningChanged();
}

} // namespace plivet
