/*
 * Gives album cells their own accessible interface. The first AlbumCellItem installs a factory,
 * through which Qt then gets a CellAccessible for a cell. That object stores no state of its own:
 * each query reads the cell or its Accessible attached object afresh. Actions run the other way,
 * from assistive technology through doAction to the attached object's signals or to the cell's
 * accessibleActionInvoked.
 */
#include "album/page/AlbumCellItem.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickWindow>

namespace plivet {

namespace {

// The cell's accessible element. Its name, role, description and states come from the Accessible
// attached object that QML made for the cell (a child of the item); its parent is the nearest
// accessible item above it. A cell has no accessible children: its parts are decoration.
class CellAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit CellAccessible(AlbumCellItem *cell) : QAccessibleObject(cell) {}

    [[nodiscard]] AlbumCellItem *cell() const { return static_cast<AlbumCellItem *>(object()); }

    // Found by class name among the cell's children, since that class is private to Qt Quick.
    // Returns null when QML attached no Accessible to the cell.
    [[nodiscard]] QObject *attached() const
    {
        const auto children = cell()->children();
        for (QObject *child : children) {
            if (child->inherits("QQuickAccessibleAttached"))
                return child;
        }
        return nullptr;
    }
    // An invalid QVariant stands for a missing attached object, so callers get an empty text or
    // false from it without a check of their own.
    [[nodiscard]] QVariant attachedValue(const char *name) const
    {
        const QObject *a = attached();
        return a ? a->property(name) : QVariant();
    }

    QWindow *window() const override { return cell()->window(); }
    QAccessibleInterface *parent() const override
    {
        // Plain layout items without an interface are stepped over; when no ancestor has one, the
        // window's interface is the parent.
        for (QQuickItem *above = cell()->parentItem(); above; above = above->parentItem()) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(above))
                return iface;
        }
        return QAccessible::queryAccessibleInterface(cell()->window());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QRect rect() const override
    {
        const QQuickItem *item = cell();
        if (!item->window())
            return {};
        // Screen coordinates are wanted here. An unscaled 100 by 100 cell at scene position (20,
        // 40), in a window whose content starts at (300, 200) on screen, gives a 100 by 100
        // rectangle at (320, 240).
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRect(item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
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
    QAccessible::Role role() const override
    {
        // Without a role the cell reports Client, and actionNames then offers only the cell's
        // custom actions.
        const QVariant r = attachedValue("role");
        return r.isValid() ? QAccessible::Role(r.toInt()) : QAccessible::Client;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.checkable = attachedValue("checkable").toBool();
        s.checked = attachedValue("checked").toBool();
        s.focusable = cell()->activeFocusOnTab();
        s.focused = cell()->hasActiveFocus();
        const QQuickItem *item = cell();
        // Opacity is tested separately because Qt Quick still counts an item with opacity 0 as
        // visible.
        s.invisible = !item->window() || !item->window()->isVisible() || !item->isVisible() || qFuzzyIsNull(item->opacity());
        return s;
    }
    // Qt asks for the action interface through this cast; without this branch the actions below
    // would not be reachable.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        // The standard actions follow the role: a check box offers toggle and press, a button only
        // press. The cell's custom actions come after them.
        QStringList names;
        switch (role()) {
        case QAccessible::CheckBox:
            names << toggleAction() << pressAction();
            break;
        case QAccessible::Button:
            names << pressAction();
            break;
        default:
            break;
        }
        return names + cell()->accessibleActions();
    }
    QString localizedActionName(const QString &name) const override
    {
        // A custom action's name is already the text to show, so it is returned unchanged.
        return cell()->accessibleActions().contains(name) ? name : QAccessibleActionInterface::localizedActionName(name);
    }
    void doAction(const QString &name) override
    {
        // Standard names are tested first, so a custom action with the same name would not reach
        // accessibleActionInvoked. The signals are invoked by name because the attached object is
        // known only as a QObject.
        if (name == pressAction() || name == toggleAction()) {
            if (QObject *a = attached()) // the cell's Accessible.onPressAction / onToggleAction
                QMetaObject::invokeMethod(a, name == pressAction() ? "pressAction" : "toggleAction");
        } else if (cell()->accessibleActions().contains(name)) {
            Q_EMIT cell()->accessibleActionInvoked(name);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// Qt calls factories with the object's class name and then with those of its base classes, so a
// type derived from the cell in QML still matches here. Null leaves other classes to other
// factories.
QAccessibleInterface *cellAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(AlbumCellItem::staticMetaObject.className()))
        return new CellAccessible(static_cast<AlbumCellItem *>(object));
    return nullptr;
}

} // namespace

AlbumCellItem::AlbumCellItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The static initialiser runs once per process, when the first cell is built, so the factory
    // is in place before a finished cell can be queried.
    static const bool installed = [] {
        QAccessible::installFactory(cellAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace plivet
