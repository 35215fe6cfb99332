#include "bridge/PageActivity.h"

#include "common/toast/AnimationClock.h"

#include <QQuickItem>

namespace plivet {

void PageActivity::pause(QQuickItem *root)
{
    QList<QObject *> seen;
    visit(root, seen);
}

void PageActivity::visit(QObject *object, QList<QObject *> &seen)
{
    if (!object || seen.contains(object))
        return;
    seen.append(object);
    if (auto *clock = qobject_cast<AnimationClock *>(object); clock && !clock->paused()) {
        clock->setPaused(true);
        m_clocks.append(clock);
    }
    // Only the top of an animation tree can be paused; grouped ones follow their group.
    if (object->inherits("QQuickAbstractAnimation") && !(object->parent() && object->parent()->inherits("QQuickAnimationGroup"))
        && object->property("running").toBool() && !object->property("paused").toBool()) {
        object->setProperty("paused", true);
        m_animations.append(object);
    }
    for (QObject *child : object->children())
        visit(child, seen);
    // Delegates of lists are items below the list without being its QObject children.
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems())
            visit(child, seen);
    }
}

void PageActivity::resume()
{
    for (const QPointer<QObject> &animation : std::as_const(m_animations)) {
        if (animation)
            animation->setProperty("paused", false);
    }
    for (const QPointer<AnimationClock> &clock : std::as_const(m_clocks)) {
        if (clock)
            clock->setPaused(false);
    }
    m_animations.clear();
    m_clocks.clear();
}

} // namespace plivet
