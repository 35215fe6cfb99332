#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace plivet {

// An item that offers screen readers actions of its own (a picture's "预览", a list's "刷新").
// Qt Quick's Accessible attached type knows only a fixed set of actions, so this item brings an
// accessible element of its own: it says what the item's Accessible properties say (name,
// role, description, checkable, checked), holds the elements below it as Qt Quick would, and
// lists `accessibleActions` after the standard ones of its role; invoking one of them emits
// `accessibleActionInvoked`. The item draws nothing itself.
class AccessibleActionsItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList accessibleActions MEMBER m_actions NOTIFY accessibleActionsChanged)

public:
    explicit AccessibleActionsItem(QQuickItem *parent = nullptr);

    [[nodiscard]] const QStringList &accessibleActions() const { return m_actions; }

Q_SIGNALS:
    void accessibleActionsChanged();
    void accessibleActionInvoked(const QString &name);

private:
    QStringList m_actions;
};

} // namespace plivet
