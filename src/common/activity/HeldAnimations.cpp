/*
 * Pauses the animations below an item while an activity is inactive and resumes them when it
 * returns. follow() walks the tree through hold(), which pauses what is running and subscribes to
 * the rest, so that a late start is paused as well. The return drops the subscriptions and resumes
 * just the animations recorded in m_paused.
 */
#include "common/activity/HeldAnimations.h"

#include "common/activity/Activity.h"

#include <QMetaMethod>
#include <QQuickItem>

namespace plivet {

namespace {

// Only the top of an animation tree can be paused; grouped ones follow their group.
bool isTopAnimation(const QObject *object)
{
    return object->inherits("QQuickAbstractAnimation")
        && !(object->parent() && object->parent()->inherits("QQuickAnimationGroup"));
}

} // namespace

HeldAnimations::HeldAnimations(QQuickItem *root, Activity *activity)
    : QObject(activity)
    , m_root(root)
{
    connect(activity, &Activity::activeChanged, this, &HeldAnimations::follow);
    // An activity that is already inactive sends no signal for it, so its state is applied by
    // hand.
    if (!activity->isActive())
        follow(false);
}

void HeldAnimations::follow(bool active)
{
    if (!active) {
        QList<QObject *> seen;
        hold(m_root, seen);
        return;
    }
    for (const QPointer<QObject> &animation : std::as_const(m_watched)) {
        if (animation)
            disconnect(animation, nullptr, this, nullptr);
    }
    for (const QPointer<QObject> &animation : std::as_const(m_paused)) {
        if (animation)
            animation->setProperty("paused", false);
    }
    m_watched.clear();
    m_paused.clear();
}

void HeldAnimations::hold(QObject *object, QList<QObject *> &seen)
{
    // An item can be reached both as a QObject child and as a visual child; the second visit must
    // not connect it twice.
    if (!object || seen.contains(object))
        return;
    seen.append(object);
    if (isTopAnimation(object)) {
        if (object->property("running").toBool()) {
            pause(object);
        } else {
            const QMetaObject *meta = object->metaObject();
            // The animation's class is known here only by name, so the signal is found through its
            // "running" property at run time.
            const QMetaMethod changed = meta->property(meta->indexOfProperty("running")).notifySignal();
            const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("onAnimationRunningChanged()"));
            connect(object, changed, this, slot);
            m_watched.append(object);
        }
    }
    for (QObject *child : object->children())
        hold(child, seen);
    // Delegates of lists are items below the list without being its QObject children.
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems())
            hold(child, seen);
    }
}

void HeldAnimations::pause(QObject *animation)
{
    // An animation that someone else has paused is not recorded, so it stays paused when the
    // activity returns.
    if (animation->property("paused").toBool())
        return;
    animation->setProperty("paused", true);
    m_paused.append(animation);
}

void HeldAnimations::onAnimationRunningChanged()
{
    QObject *animation = sender();
    if (animation && animation->property("running").toBool())
        pause(animation);
}

} // namespace plivet
