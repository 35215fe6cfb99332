/*
 * Keeps callbacks with absolute due times and runs them only inside advance(), so a test decides
 * when time passes.
 */
#include "tests/support/ManualAnimationClock.h"

#include <algorithm>

namespace plivet {

ManualAnimationClock::ManualAnimationClock(QObject *parent)
    : AnimationClock(parent)
{
}

void ManualAnimationClock::callAfter(qint64 delayMs, QObject *context, std::function<void()> callback)
{
    Q_ASSERT(context);
    // A negative delay counts as 0, and even then the callback waits for the next advance().
    m_waits.push_back({m_now + std::max<qint64>(delayMs, 0), m_nextOrder++, context, std::move(callback)});
}

void ManualAnimationClock::advance(qint64 ms)
{
    const qint64 target = m_now + std::max<qint64>(ms, 0);
    for (;;) {
        // Callbacks may add waits (or destroy contexts), so look again each round.
        const auto next = std::min_element(m_waits.begin(), m_waits.end(), [](const Wait &a, const Wait &b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == m_waits.end() || next->due > target)
            break;
        // Taken out before it runs, since a callback that adds a wait may invalidate the iterator.
        Wait wait = std::move(*next);
        m_waits.erase(next);
        // With waits at 30, 30 and 60, advance(100) from 0 ticks at 30, 60 and 100.
        if (wait.due > m_now) {
            m_now = wait.due;
            emit tick();
        }
        if (wait.context)
            wait.callback();
    }
    m_now = target;
    emit tick();
}

} // namespace plivet
