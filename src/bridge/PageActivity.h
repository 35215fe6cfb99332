#pragma once

#include <QList>
#include <QPointer>

class QObject;
class QQuickItem;

namespace plivet {

class AnimationClock;

// Stops what moves under one page while it is hidden or the app is in the background, and
// starts it again: the running QML animations (busy marks, the pull-to-refresh header, ...)
// are paused where they are, and the toast clocks stand still, so a toast keeps the rest of
// its time for when the page is seen again.
class PageActivity
{
public:
    void pause(QQuickItem *root);
    void resume();

private:
    void visit(QObject *object, QList<QObject *> &seen);

    QList<QPointer<QObject>> m_animations;
    QList<QPointer<AnimationClock>> m_clocks;
};

} // namespace plivet
