#pragma once

#include "message/home/MessageHomePageState.h"

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace plivet {

// The message list as a screen reader sees it: one list element ("消息列表") holding the rows,
// which offers the state's list actions ("刷新", "加载更多") through the accessibility action
// interface, so a reader's action menu runs the same cycles as a pull. QML gives the item its
// Accessible name and role and puts the pull-to-refresh control inside it; the item itself
// draws nothing.
//
// Qt Quick's Accessible attached type only knows a fixed set of actions (press, toggle,
// scroll ...), so the element comes from an interface factory of this item's own.
class MessageListArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(plivet::message::MessageHomePageState *homeState READ homeState WRITE setHomeState NOTIFY homeStateChanged)

public:
    explicit MessageListArea(QQuickItem *parent = nullptr);

    [[nodiscard]] message::MessageHomePageState *homeState() const { return m_state; }
    void setHomeState(message::MessageHomePageState *state);

    // What the element offers, and running one of them; unknown names do nothing.
    [[nodiscard]] QStringList actionNames() const;
    void runAction(const QString &name);

Q_SIGNALS:
    void homeStateChanged();

private:
    QPointer<message::MessageHomePageState> m_state;
};

} // namespace plivet
