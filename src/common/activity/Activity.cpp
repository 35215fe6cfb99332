#include "common/activity/Activity.h"

#include <QQuickItem>

namespace plivet {

Activity &Activity::app()
{
    static auto *activity = new Activity; // lives as long as the process
    return *activity;
}

Activity::Activity(QObject *owner)
    : QObject(owner)
    , m_parent(&app())
{
    connect(m_parent, &Activity::activeChanged, this, &Activity::update);
    update();
}

void Activity::setOwnActive(bool active)
{
    m_own = active;
    update();
}

void Activity::update()
{
    const bool active = m_own && (!m_parent || m_parent->isActive());
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged(active);
}

Activity &Activity::of(const QObject *object)
{
    for (const QObject *scope = object; scope;) {
        if (auto *activity = scope->findChild<Activity *>(QString(), Qt::FindDirectChildrenOnly))
            return *activity;
        // An item's visual parent is where it is shown (a list's delegates are not the list's children).
        const auto *item = qobject_cast<const QQuickItem *>(scope);
        scope = item && item->parentItem() ? item->parentItem() : scope->parent();
    }
    return app();
}

} // namespace plivet
