/*
 * Flattens a window's accessibility tree into a depth-first list and checks the window's visual
 * items against it. The check gathers the visible tappable items on its own walk, finds the
 * accessible element that owns each one, and reports those whose owner is unreached, cannot be
 * acted on or has a blank name. The remaining functions print or search the flattened list.
 */
#include "tests/support/AccessibilityWalk.h"

#include "host/driver/AccessibleItems.h"

#include <QSet>

namespace plivet::test {

namespace accessible = plivethost::accessible;

namespace {

void walk(QAccessibleInterface *iface, int depth, std::vector<AccessibleNode> &out)
{
    if (!iface || !iface->isValid())
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return;
    // A parent is stored before its children, so depths 0, 1, 2, 1 make the last node a sibling of
    // the second.
    out.push_back({iface->object(), iface->role(), iface->text(QAccessible::Name), state, depth});
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), depth + 1, out);
}

void collectTappables(QQuickItem *item, QList<QQuickItem *> &out)
{
    // An item's visibility includes its ancestors', so nothing under a hidden item can be visible
    // and the branch ends here.
    if (!item->isVisible())
        return;
    if (accessible::reactsToTaps(item))
        out << item;
    for (QQuickItem *child : item->childItems())
        collectTappables(child, out);
}

QString itemText(const QQuickItem *item)
{
    // Scene coordinates let a fault be located in the window: an unscaled item at 10,20 inside a
    // parent at 100,0 reads 110,20.
    const QRectF rect = item->mapRectToScene(item->boundingRect());
    QString text = QString::fromLatin1(item->metaObject()->className());
    if (!item->objectName().isEmpty())
        text += u" \""_qs + item->objectName() + u'"';
    return text + u" at %1,%2 %3x%4"_qs.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

QString roleName(QAccessible::Role role)
{
    return accessible::roleName(role);
}

std::vector<AccessibleNode> accessibilityTree(QQuickWindow *window)
{
    std::vector<AccessibleNode> out;
    if (!window)
        return out;
    accessible::switchOn();
    walk(QAccessible::queryAccessibleInterface(window), 0, out);
    return out;
}

QStringList tappablesWithoutRoleOrName(QQuickWindow *window)
{
    QStringList faults;
    if (!window)
        return {u"no window"_qs};
    const std::vector<AccessibleNode> tree = accessibilityTree(window);
    QSet<const QObject *> reachable;
    for (const AccessibleNode &node : tree)
        reachable.insert(node.object.data());

    QList<QQuickItem *> tappables;
    collectTappables(window->contentItem(), tappables);
    for (QQuickItem *tappable : std::as_const(tappables)) {
        if (accessible::insideIgnored(tappable))
            continue;
        QAccessibleInterface *owner = accessible::owner(tappable);
        // Having an owner is not enough: the walk drops whole branches under invisible elements,
        // so the owner must also be among the objects it reached.
        if (!owner || !reachable.contains(owner->object())) {
            faults << itemText(tappable) + u": not in the accessibility tree"_qs;
            continue;
        }
        const QString name = owner->text(QAccessible::Name);
        // The role is tested before the name, so an item yields at most one line. A name of spaces
        // only counts as empty.
        if (!accessible::isActionable(owner->role()))
            faults << itemText(tappable) + u": announced as %1 \"%2\""_qs.arg(roleName(owner->role()), name);
        else if (name.trimmed().isEmpty())
            faults << itemText(tappable) + u": %1 without a name"_qs.arg(roleName(owner->role()));
    }
    return faults;
}

QStringList describeTree(const std::vector<AccessibleNode> &tree)
{
    QStringList lines;
    for (const AccessibleNode &node : tree) {
        QString line = roleName(node.role) + u' ' + node.name;
        if (node.state.checkable)
            line += node.state.checked ? u" [checked]"_qs : u" [unchecked]"_qs;
        lines << line;
    }
    return lines;
}

// The result points into the caller's vector, so it dangles once that vector is changed or
// destroyed; don't pass a temporary and keep the pointer.
const AccessibleNode *nodeNamed(const std::vector<AccessibleNode> &tree, const QString &name)
{
    for (const AccessibleNode &node : tree) {
        if (node.name == name)
            return &node;
    }
    return nullptr;
}

} // namespace plivet::test
