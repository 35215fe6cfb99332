/*
 * Runs a single-shot countdown that stands still while its activity is inactive. start() finds the
 * activity and either runs the timer or stores the time, and follow() then moves the rest between
 * the timer and m_held. At most one of the two holds time.
 */
#include "common/activity/ActivityTimer.h"

#include "common/activity/Activity.h"

#include <utility>

namespace plivet {

ActivityTimer::ActivityTimer(QObject *owner)
    : QObject(owner)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ActivityTimer::timeout);
}

void ActivityTimer::start(int ms)
{
    Activity *activity = &Activity::of(parent());
    if (activity != m_activity) {
        if (m_activity)
            disconnect(m_activity, nullptr, this, nullptr);
        m_activity = activity;
        connect(activity, &Activity::activeChanged, this, &ActivityTimer::follow);
    }
    m_held = -1;
    if (activity->isActive()) {
        m_timer.start(ms);
    } else {
        m_timer.stop();
        m_held = qMax(0, ms);
    }
}

void ActivityTimer::stop()
{
    m_timer.stop();
    m_held = -1;
}

void ActivityTimer::follow(bool active)
{
    if (!active && m_timer.isActive()) {
        // With 300 of 1000 ms gone, about 700 is held and later restarted.
        m_held = qMax(0, m_timer.remainingTime());
        m_timer.stop();
    } else if (active && m_held >= 0) {
        // A held 0 counts as pending and fires soon after the return.
        m_timer.start(std::exchange(m_held, -1));
    }
}

} // namespace plivet
