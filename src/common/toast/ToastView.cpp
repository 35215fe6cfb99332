/*
 * Runs the timeline of one toast: fade and slide in together, hold, fade out, remove. The drivers
 * feed their progress to the entry through signals, while waits on the clock start the dismissal
 * and the removal.
 */
#include "common/toast/ToastView.h"

#include "common/toast/AnimationClock.h"
#include "common/toast/AnimationDriver.h"
#include "common/toast/BounceOutCurve.h"
#include "common/toast/ToastWidget.h"

namespace plivet {

ToastView::ToastView(OverlayLayer *overlay, AnimationClock *clock, QQuickItem *layout)
    : QObject(overlay)
    , m_entry(new ToastWidget)
    , m_fadeInDriver(new AnimationDriver(kFadeInMs, clock, this))
    , m_slideDriver(new AnimationDriver(kSlideMs, clock, this))
    , m_fadeOutDriver(new AnimationDriver(kFadeOutMs, clock, this))
    , m_overlay(overlay)
    , m_clock(clock)
{
    ToastWidget *entry = m_entry;
    entry->setParent(this);
    // The starting pose is set before insertion, so a frame drawn ahead of the first tick shows
    // nothing.
    entry->setOpacityAnim1(0.0);
    entry->setOffsetAnim(kSlideDistance);
    entry->setOpacityAnim2(1.0);
    entry->setChild(layout);

    connect(m_fadeInDriver, &AnimationDriver::valueChanged, entry, &ToastWidget::setOpacityAnim1);
    // Offset by progress: 30 at 0, 0 at 1/3, about -4 at 5/9 (slightly above the resting place),
    // and 0 again at 1.
    connect(m_slideDriver, &AnimationDriver::valueChanged, entry,
            [entry](double t) { entry->setOffsetAnim(kSlideDistance * (1.0 - toast::BounceOutCurve::transform(t))); });
    connect(m_fadeOutDriver, &AnimationDriver::valueChanged, entry, [entry](double t) { entry->setOpacityAnim2(1.0 - t); });
}

ToastWidget *ToastView::entry() const
{
    return m_entry;
}

void ToastView::_show()
{
    if (!m_overlay || !m_entry || !m_clock)
        return;
    m_overlay->insert(m_entry);
    m_fadeInDriver->forward();
    m_slideDriver->forward();
    // The hold includes the slide in, so the fade out starts at 3500 ms and the removal follows at
    // 3750.
    m_clock->callAfter(kHoldMs, this, [this] { dismiss(); });
}

void ToastView::dismiss()
{
    // After an early dismissal the hold wait still fires and ends here. The flag is set before the
    // signal, so a handler calling dismiss() again ends here too.
    if (m_dismissed)
        return;
    m_dismissed = true;
    emit dismissedChanged();
    m_fadeOutDriver->forward();
    if (m_clock)
        m_clock->callAfter(kFadeOutMs, this, [this] { removeEntry(); });
    else
        removeEntry();
}

void ToastView::removeEntry()
{
    if (m_entry) {
        // Detaching takes the entry off the screen at once, while its deletion waits for the event
        // loop.
        m_entry->setParentItem(nullptr);
        m_entry->deleteLater();
    }
    emit removed();
    deleteLater();
}

} // namespace plivet
