#pragma once

#include <QObject>

#include <functional>

class QQuickItem;

namespace plivet {

// The time source of the toast timelines: milliseconds, one-shot waits, and frame ticks while
// some animation wants them. Production uses FrameAnimationClock (the display's frames);
// tests step a ManualAnimationClock.
//
// A clock serves the items below the object it is a QObject child of: of(item) finds the
// nearest clock that is a direct child of the item, of one of its ancestor items or of its
// window. That is how a test puts its own clock under a container.
//
// A clock follows the activity serving the object it is made under (see Activity): while that
// is inactive, the clock stands still.
class AnimationClock : public QObject
{
    Q_OBJECT

public:
    explicit AnimationClock(QObject *parent = nullptr);

    [[nodiscard]] virtual qint64 elapsed() const = 0;

    // Calls `callback` once `delayMs` have passed on this clock, unless `context` is gone by
    // then. `context` is required: it is what keeps a late callback off a dead receiver.
    virtual void callAfter(qint64 delayMs, QObject *context, std::function<void()> callback) = 0;

    // tick() is emitted on each frame while at least one holder wants ticks.
    void wantTicks();
    void releaseTicks();
    [[nodiscard]] bool ticking() const { return m_tickHolders > 0; }

    // A paused clock stands still: no ticks, no waits falling due, and elapsed() does not move
    // until its page is active again.
    [[nodiscard]] bool paused() const { return m_paused; }

    [[nodiscard]] static AnimationClock *of(const QQuickItem *item);

Q_SIGNALS:
    void tick();

protected:
    virtual void tickingChanged(bool on) { Q_UNUSED(on); }
    virtual void pausedChanged(bool paused) { Q_UNUSED(paused); }

private:
    void setPaused(bool paused);

    int m_tickHolders = 0;
    bool m_paused = false;
};

} // namespace plivet
