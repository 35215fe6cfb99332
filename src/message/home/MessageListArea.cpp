#include "message/home/MessageListArea.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickWindow>

namespace plivet {

namespace {

// The item's `Accessible` attached object, when QML made one.
QObject *accessibleAttached(const QQuickItem *item)
{
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

// What Qt Quick itself counts as an element: an item with Accessible properties that are not
// marked ignored.
bool isElement(const QQuickItem *item)
{
    const QObject *attached = accessibleAttached(item);
    return attached && !attached->property("ignored").toBool();
}

// The elements below `item` that have no element between them and it, in item order.
void collectElements(const QQuickItem *item, QList<QQuickItem *> &out)
{
    for (QQuickItem *child : item->childItems()) {
        if (isElement(child))
            out << child;
        else
            collectElements(child, out);
    }
}

// The list element with the page's actions. Everything but the actions is what Qt Quick
// gives an item element: role and name from the Accessible properties, the element children
// below, the nearest element above as parent.
class ListAreaAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit ListAreaAccessible(MessageListArea *area)
        : QAccessibleObject(area)
    {
    }

    [[nodiscard]] MessageListArea *area() const { return static_cast<MessageListArea *>(object()); }

    QWindow *window() const override { return area()->window(); }

    QAccessibleInterface *parent() const override
    {
        const QQuickItem *content = area()->window() ? area()->window()->contentItem() : nullptr;
        for (QQuickItem *up = area()->parentItem(); up && up != content; up = up->parentItem()) {
            if (isElement(up))
                return QAccessible::queryAccessibleInterface(up);
        }
        return area()->window() ? QAccessible::queryAccessibleInterface(area()->window()) : nullptr;
    }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QQuickItem *> items = children();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items[index]) : nullptr;
    }
    int childCount() const override { return int(children().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(children().indexOf(qobject_cast<QQuickItem *>(child->object()))) : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        const QObject *attached = accessibleAttached(area());
        if (!attached)
            return {};
        switch (t) {
        case QAccessible::Name: return attached->property("name").toString();
        case QAccessible::Description: return attached->property("description").toString();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::Role role() const override { return QAccessible::List; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QQuickWindow *shownIn = area()->window();
        state.invisible = !shownIn || !shownIn->isVisible() || !area()->isVisible() || qFuzzyIsNull(area()->opacity());
        return state;
    }

    QRect rect() const override
    {
        if (!area()->window())
            return {};
        const QPointF topLeft = area()->mapToGlobal(QPointF(0, 0));
        return QRectF(topLeft, QSizeF(area()->width(), area()->height())).toAlignedRect();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QStringList actionNames() const override { return area()->actionNames(); }
    void doAction(const QString &actionName) override { area()->runAction(actionName); }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    // The names are the page's own words already.
    QString localizedActionName(const QString &actionName) const override { return actionName; }

private:
    [[nodiscard]] QList<QQuickItem *> children() const
    {
        QList<QQuickItem *> items;
        collectElements(area(), items);
        return items;
    }
};

QAccessibleInterface *listAreaFactory(const QString &className, QObject *object)
{
    // Asked for each class from the most derived up: answer for this class only, before Qt
    // Quick's own factory (installed earlier, so asked later) makes a plain item element.
    if (className != QLatin1String(MessageListArea::staticMetaObject.className()))
        return nullptr;
    auto *area = qobject_cast<MessageListArea *>(object);
    return area ? new ListAreaAccessible(area) : nullptr;
}

} // namespace

MessageListArea::MessageListArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&listAreaFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

void MessageListArea::setHomeState(message::MessageHomePageState *state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT homeStateChanged();
}

QStringList MessageListArea::actionNames() const
{
    return m_state ? message::MessageHomePageState::listActions() : QStringList();
}

void MessageListArea::runAction(const QString &name)
{
    if (m_state)
        m_state->runListAction(name);
}

} // namespace plivet
