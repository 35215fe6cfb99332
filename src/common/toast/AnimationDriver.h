#pragma once

#include <QObject>
#include <QPointer>

namespace plivet {

class AnimationClock;

// Runs a value from 0.0 to 1.0, linearly in time over `duration` ms, once started forward;
// it recomputes on each frame tick of its clock and stops wanting ticks when it reaches 1.
class AnimationDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(qint64 duration READ duration CONSTANT)

public:
    AnimationDriver(qint64 durationMs, AnimationClock *clock, QObject *parent = nullptr);
    ~AnimationDriver() override;

    [[nodiscard]] double value() const { return m_value; }
    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] qint64 duration() const { return m_duration; }

    // Runs from the current value towards 1.0; while already running it changes nothing.
    void forward();

Q_SIGNALS:
    void valueChanged(double value);
    void runningChanged();

private:
    void onTick();
    void stop();

    qint64 m_duration;
    QPointer<AnimationClock> m_clock;
    QMetaObject::Connection m_ticks;
    qint64 m_startedAt = 0;
    double m_value = 0.0;
    bool m_running = false;
};

} // namespace plivet
