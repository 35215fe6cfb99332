#pragma once

#include "common/toast/AnimationClock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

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
    void pausedChanged(bool paused) override;

private:
    void startFrames();
    void stopFrames();
    void onFrame();
    void armWait();
    void runDueWaits();

    struct Wait
    {
        qint64 due; // on this clock
        QPointer<QObject> context;
        std::function<void()> callback;
    };

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
    QTimer m_fallback;
    QElapsedTimer m_elapsed;
    qint64 m_pausedTotal = 0; // time spent paused, left out of elapsed()
    qint64 m_pausedAt = 0;
    std::vector<Wait> m_waits;
    QTimer m_waitTimer; // for the wait that falls due first
};

} // namespace plivet
