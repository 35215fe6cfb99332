#pragma once

#include "common/toast/AnimationClock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

class QQuickWindow;

namespace plivet {

// Real time, ticked by the frames of the window that shows `item`: while ticks are wanted it
// asks the window for one frame after another. Without a window it falls back to a ~60 Hz
// timer. Waits are precise single-shot timers bound to their context.
class FrameAnimationClock : public AnimationClock
{
    Q_OBJECT

public:
    // The clock becomes a child of `item`, so it serves that item's subtree and dies with it.
    explicit FrameAnimationClock(QQuickItem *item);

    [[nodiscard]] qint64 elapsed() const override;
    void callAfter(qint64 delayMs, QObject *context, std::function<void()> callback) override;

protected:
    void tickingChanged(bool on) override;

private:
    void startFrames();
    void stopFrames();
    void onFrame();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
    QTimer m_fallback;
    QElapsedTimer m_elapsed;
};

} // namespace plivet
