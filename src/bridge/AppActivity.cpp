#include "bridge/AppActivity.h"

namespace plivet {

AppActivity &AppActivity::instance()
{
    static auto *activity = new AppActivity; // lives as long as the process
    return *activity;
}

void AppActivity::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged(active);
}

} // namespace plivet
