#pragma once

#include <QObject>
#include <QPointer>

namespace plivet {

// Whether what lives under an object may move on. The app's activity says whether the app is
// in the foreground (as the host last said); a page's activity is active while the host shows
// the page and the app's is active. Everything that measures time for a page follows the
// activity that serves it from the moment it is made: toast clocks, brief messages, QML
// animations, network time-outs. So what starts while its page is hidden waits until the page
// is seen again.
class Activity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    // The app's activity; it lives as long as the process.
    [[nodiscard]] static Activity &app();

    // A page's activity, a child of `owner` (the page's container); it follows the app's.
    explicit Activity(QObject *owner);

    [[nodiscard]] bool isActive() const { return m_active; }
    // Whether this activity's own condition holds (the page is shown, the app in the foreground).
    void setOwnActive(bool active);

    // The activity serving `object`: the nearest one that is a direct child of the object or of
    // an item or object above it; the app's when there is none.
    [[nodiscard]] static Activity &of(const QObject *object);

Q_SIGNALS:
    void activeChanged(bool active);

private:
    Activity() = default;
    void update();

    QPointer<Activity> m_parent;
    bool m_own = true;
    bool m_active = true;
};

} // namespace plivet
