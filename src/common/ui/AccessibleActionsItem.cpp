#include "common/ui/AccessibleActionsItem.h"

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

// Everything but the extra actions is what Qt Quick gives an item element: role, name and
// states from the Accessible properties, the element children below, the nearest element above
// as parent; the standard actions go to the Accessible object's handlers.
class ItemWithActions : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit ItemWithActions(AccessibleActionsItem *item)
        : QAccessibleObject(item)
    {
    }

    [[nodiscard]] AccessibleActionsItem *item() const { return static_cast<AccessibleActionsItem *>(object()); }
    [[nodiscard]] QVariant attachedValue(const char *name) const
    {
        const QObject *attached = accessibleAttached(item());
        return attached ? attached->property(name) : QVariant();
    }

    QWindow *window() const override { return item()->window(); }

    QAccessibleInterface *parent() const override
    {
        const QQuickItem *content = item()->window() ? item()->window()->contentItem() : nullptr;
        for (QQuickItem *up = item()->parentItem(); up && up != content; up = up->parentItem()) {
            if (isElement(up))
                return QAccessible::queryAccessibleInterface(up);
        }
        return item()->window() ? QAccessible::queryAccessibleInterface(item()->window()) : nullptr;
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
        switch (t) {
        case QAccessible::Name:
            return attachedValue("name").toString();
        case QAccessible::Description:
            return attachedValue("description").toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override
    {
        const QVariant r = attachedValue("role");
        return r.isValid() ? QAccessible::Role(r.toInt()) : QAccessible::Client;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.checkable = attachedValue("checkable").toBool();
        s.checked = attachedValue("checked").toBool();
        s.focusable = item()->activeFocusOnTab();
        s.focused = item()->hasActiveFocus();
        const QQuickWindow *shownIn = item()->window();
        s.invisible = !shownIn || !shownIn->isVisible() || !item()->isVisible() || qFuzzyIsNull(item()->opacity());
        return s;
    }
    QRect rect() const override
    {
        if (!item()->window())
            return {};
        const QPointF topLeft = item()->mapToGlobal(QPointF(0, 0));
        return QRectF(topLeft, QSizeF(item()->width(), item()->height())).toAlignedRect();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }
    QStringList actionNames() const override { return standardActions() + item()->accessibleActions(); }
    QString localizedActionName(const QString &name) const override
    {
        // The item's own actions are in the page's words already.
        return item()->accessibleActions().contains(name) ? name : QAccessibleActionInterface::localizedActionName(name);
    }
    void doAction(const QString &name) override
    {
        if (standardActions().contains(name)) {
            if (QObject *attached = accessibleAttached(item())) // Accessible.onPressAction / onToggleAction
                QMetaObject::invokeMethod(attached, name == pressAction() ? "pressAction" : "toggleAction");
        } else if (item()->accessibleActions().contains(name)) {
            Q_EMIT item()->accessibleActionInvoked(name);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    [[nodiscard]] QList<QQuickItem *> children() const
    {
        QList<QQuickItem *> items;
        collectElements(item(), items);
        return items;
    }
    [[nodiscard]] QStringList standardActions() const
    {
        switch (role()) {
        case QAccessible::CheckBox:
            return {toggleAction(), pressAction()};
        case QAccessible::Button:
            return {pressAction()};
        default:
            return {};
        }
    }
};

QAccessibleInterface *itemWithActionsFactory(const QString &className, QObject *object)
{
    // Asked for each class from the most derived up: answer for this class only, before Qt
    // Quick's own factory (installed earlier, so asked later) makes a plain item element.
    if (className != QLatin1String(AccessibleActionsItem::staticMetaObject.className()))
        return nullptr;
    auto *item = qobject_cast<AccessibleActionsItem *>(object);
    return item ? new ItemWithActions(item) : nullptr;
}

} // namespace

AccessibleActionsItem::AccessibleActionsItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&itemWithActionsFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace plivet
