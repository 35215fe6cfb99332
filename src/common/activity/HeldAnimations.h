#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QQuickItem;

namespace plivet {

class Activity;

// Makes the QML animations below one item follow an activity (busy marks, the pull-to-refresh
// header, ...). When the activity ends, the running ones are paused where they are, and one
// that starts while it is inactive is paused as it starts; when the activity returns, they
// all carry on.
class HeldAnimations : public QObject
{
    Q_OBJECT

public:
    HeldAnimations(QQuickItem *root, Activity *activity);

private Q_SLOTS:
    void onAnimationRunningChanged();

private:
    void follow(bool active);
    void hold(QObject *object, QList<QObject *> &seen);
    void pause(QObject *animation);

    QPointer<QQuickItem> m_root;
    QList<QPointer<QObject>> m_paused;
    QList<QPointer<QObject>> m_watched; // not running when the activity ended
};

} // namespace plivet
