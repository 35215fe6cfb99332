#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace plivet {

class Activity;

// A single-shot timer that only counts while the activity serving its owner is active: an
// inactive page keeps the rest of the time for when it is seen again, and a start while it is
// inactive waits for it. The activity is looked up on each start, so an owner that joins its
// page after it is made is served by that page.
class ActivityTimer : public QObject
{
    Q_OBJECT

public:
    explicit ActivityTimer(QObject *owner);

    void start(int ms);
    void stop();

Q_SIGNALS:
    void timeout();

private:
    void follow(bool active);

    QTimer m_timer;
    QPointer<Activity> m_activity;
    int m_held = -1; // the time left while held; -1: nothing held
};

} // namespace plivet
