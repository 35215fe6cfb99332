#pragma once

#include "common/toast/AnimationClock.h"

#include <QPointer>

#include <vector>

namespace plivet {

// A clock that only moves when told to, for stepping toast timelines in tests without real
// waits. Time starts at 0.
class ManualAnimationClock : public AnimationClock
{
    Q_OBJECT

public:
    explicit ManualAnimationClock(QObject *parent = nullptr);

    [[nodiscard]] qint64 elapsed() const override { return m_now; }
    void callAfter(qint64 delayMs, QObject *context, std::function<void()> callback) override;

    // Moves time forward by `ms`. Every wait that falls due on the way runs at its own moment,
    // in time order (a frame tick at that moment comes first); a last tick marks the end.
    void advance(qint64 ms);

private:
    struct Wait
    {
        qint64 due;
        quint64 order;
        QPointer<QObject> context;
        std::function<void()> callback;
    };
    std::vector<Wait> m_waits;
    qint64 m_now = 0;
    quint64 m_nextOrder = 0;
};

} // namespace plivet
