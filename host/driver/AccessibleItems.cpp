/*
 * Answers questions about a scene from two trees: the accessibility tree, walked down from the
 * window to find actions and alerts, and the item tree, climbed through parentItem() to find
 * ignored items and the element that speaks for an item. The two window queries turn accessibility
 * on themselves; owner() does not, so its caller has to call switchOn() first.
 */
#include "host/driver/AccessibleItems.h"

#include <QMetaEnum>

#include <functional>

namespace plivethost::accessible {

namespace {

// The item's `Accessible` attached object, when QML made one.
QObject *attachedOf(const QQuickItem *item)
{
    // The attached object is a QObject child, not a child item, and its class is private to Qt, so
    // it is recognised by class name.
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

bool isIgnored(const QQuickItem *item)
{
    const QObject *attached = attachedOf(item);
    return attached && attached->property("ignored").toBool();
}

bool hasEnabledTapHandler(const QQuickItem *item)
{
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return true;
    }
    return false;
}

// Every visible element of the tree below `iface`, depth first, until `stop` says so.
bool walkVisible(QAccessibleInterface *iface, const std::function<bool(QAccessibleInterface *)> &stop)
{
    // An invisible element cuts off its whole subtree, so whatever lies under it is not reached
    // either.
    if (!iface || !iface->isValid() || iface->state().invisible)
        return false;
    if (stop(iface))
        return true;
    for (int i = 0; i < iface->childCount(); ++i) {
        if (walkVisible(iface->child(i), stop))
            return true;
    }
    return false;
}

} // namespace

QAccessibleInterface *offeringAction(QQuickWindow *window, const QString &name)
{
    if (!window)
        return nullptr;
    switchOn();
    QAccessibleInterface *found = nullptr;
    walkVisible(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface *iface) {
        QAccessibleActionInterface *actions = iface->actionInterface();
        if (actions && actions->actionNames().contains(name))
            found = iface;
        // True ends the walk through the levels of recursion, so the first match in depth-first
        // order is kept.
        return found != nullptr;
    });
    return found;
}

QStringList announcements(QQuickWindow *window)
{
    QStringList names;
    if (!window)
        return names;
    switchOn();
    walkVisible(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface *iface) {
        if (iface->role() == QAccessible::AlertMessage)
            names << iface->text(QAccessible::Name);
        // Never stops the walk, so alerts are gathered from the whole visible tree, in its order.
        return false;
    });
    return names;
}

void switchOn()
{
    QAccessible::setActive(true);
}

bool reactsToTaps(const QQuickItem *item)
{
    // A MouseArea's own `enabled` is not the item's: read the property, which is either.
    if (!item->isEnabled() || !item->property("enabled").toBool() || item->width() <= 0 || item->height() <= 0)
        return false;
    if (item->inherits("QQuickMouseArea") || item->inherits("QQuickAbstractButton"))
        return true;
    // A read-only text falls through and counts only if it has an enabled tap handler.
    if ((item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) && !item->property("readOnly").toBool())
        return true;
    return hasEnabledTapHandler(item);
}

bool insideIgnored(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (isIgnored(item))
            return true;
    }
    return false;
}

QAccessibleInterface *owner(QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        // An item below an ignored one is skipped too, so the climb goes on until it is clear of
        // the ignored part: for an ignored label inside a button, the button answers.
        if (insideIgnored(item))
            continue;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item); iface && iface->isValid())
            return iface;
    }
    return nullptr;
}

bool isActionable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ListItem:
    case QAccessible::TreeItem:
    case QAccessible::Cell:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
        return true;
    default:
        return false;
    }
}

QString roleName(QAccessible::Role role)
{
    // valueToKey() returns null for a value that has no name in the enum; its number is then given
    // instead.
    const char *key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(int(role));
}

} // namespace plivethost::accessible
