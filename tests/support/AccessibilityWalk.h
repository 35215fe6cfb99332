#pragma once

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <vector>

namespace plivet::test {

// One element of a window's accessibility tree, as a screen reader finds it.
struct AccessibleNode
{
    QPointer<QObject> object;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QAccessible::State state;
    int depth = 0;
};

// Walks `window`'s accessibility tree through QAccessible::queryAccessibleInterface, from the
// window down, leaving out invisible elements and what lies under them. It first switches
// accessibility on (as a screen reader does), so controls made before then expose themselves.
[[nodiscard]] std::vector<AccessibleNode> accessibilityTree(QQuickWindow *window);

// Every item under the window's content that reacts to a tap (an enabled MouseArea, an item
// with an enabled TapHandler, a button, a text input) must be an element of the tree, or lie
// inside one, whose role is one a person can act on and whose name is not empty. Returns a
// line for each that is not, naming the item; an empty list means every tappable item is
// announced. Items inside a subtree marked `Accessible.ignored` count as decoration.
[[nodiscard]] QStringList tappablesWithoutRoleOrName(QQuickWindow *window);

// The visible nodes of the tree as "role name" lines ("Button 返回"), in tree order.
[[nodiscard]] QStringList describeTree(const std::vector<AccessibleNode> &tree);

// The first visible node with exactly this name, or nullptr.
[[nodiscard]] const AccessibleNode *nodeNamed(const std::vector<AccessibleNode> &tree, const QString &name);

[[nodiscard]] QString roleName(QAccessible::Role role);

} // namespace plivet::test
