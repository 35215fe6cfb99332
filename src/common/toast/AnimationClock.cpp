/*
 * Keeps the state that clocks have in common: a count of tick holders and a paused flag that
 * mirrors the activity. Subclasses are told only of real changes, through tickingChanged() and
 * pausedChanged().
 */
#include "common/toast/AnimationClock.h"

#include "common/activity/Activity.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace plivet {

AnimationClock::AnimationClock(QObject *parent)
    : QObject(parent)
{
    const Activity &activity = Activity::of(parent);
    m_paused = !activity.isActive(); // a subclass starts out paused, no pausedChanged
    connect(&activity, &Activity::activeChanged, this, [this](bool active) { setPaused(!active); });
}

void AnimationClock::wantTicks()
{
    if (++m_tickHolders == 1)
        tickingChanged(true);
}

void AnimationClock::releaseTicks()
{
    Q_ASSERT(m_tickHolders > 0);
    // Two holders and one release leave the count at 1, so ticks go on. The test for > 0 also
    // keeps the count from going negative where the assertion is compiled out.
    if (m_tickHolders > 0 && --m_tickHolders == 0)
        tickingChanged(false);
}

void AnimationClock::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    pausedChanged(paused);
}

AnimationClock *AnimationClock::of(const QQuickItem *item)
{
    const auto installedOn = [](const QObject *scope) {
        return scope->findChild<AnimationClock *>(QString(), Qt::FindDirectChildrenOnly);
    };
    for (const QQuickItem *scope = item; scope; scope = scope->parentItem()) {
        if (auto *clock = installedOn(scope))
            return clock;
    }
    // The window comes last, so a clock on the item or an ancestor wins over it.
    if (item && item->window())
        return installedOn(item->window());
    return nullptr;
}

} // namespace plivet
