#pragma once

#include <QObject>

namespace plivet {

// Whether the app is in the foreground, as the host last said (plivet::setAppActive). Timers
// that measure someone else's time (the network time-outs) hold while it is not, since a phone
// may freeze a backgrounded app and let wall time run past them.
class AppActivity : public QObject
{
    Q_OBJECT
public:
    static AppActivity &instance();

    [[nodiscard]] bool isActive() const { return m_active; }
    void setActive(bool active);

Q_SIGNALS:
    void activeChanged(bool active);

private:
    AppActivity() = default;
    bool m_active = true;
};

} // namespace plivet
