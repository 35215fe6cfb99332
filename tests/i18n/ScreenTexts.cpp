/*
 * Reads from live Qt Quick item trees the strings that are shown or offered to a screen reader.
 * screenTexts() switches accessibility on and hands each root to collect(), which adds an item's
 * own texts and then recurses. The result is a snapshot: later changes on the screen need another
 * call.
 */
#include "tests/i18n/ScreenTexts.h"

#include <QAccessible>

namespace plivet::test {

namespace {

void collect(QQuickItem *item, QStringList &texts)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    for (const char *property : {"text", "placeholderText"}) {
        const QVariant value = item->property(property);
        if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
            texts << value.toString();
    }
    // A label whose accessible name equals its text is listed twice, so test for containment
    // rather than for counts.
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item)) {
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
            const QString text = iface->text(kind);
            if (!text.isEmpty())
                texts << text;
        }
        if (QAccessibleActionInterface *actions = iface->actionInterface()) {
            using A = QAccessibleActionInterface;
            // Compared by exact name, so only actions outside this list, such as a control's own,
            // reach the result.
            const QStringList standard{A::pressAction(), A::toggleAction(), A::increaseAction(), A::decreaseAction(),
                                       A::showMenuAction(), A::setFocusAction(), A::scrollUpAction(),
                                       A::scrollDownAction(), A::scrollLeftAction(), A::scrollRightAction(),
                                       A::previousPageAction(), A::nextPageAction()};
            for (const QString &name : actions->actionNames()) {
                if (!standard.contains(name)) // Qt's own action names are not the module's texts
                    texts << name;
            }
        }
    }
    // These are the visual children, which can differ from the QObject children.
    for (QQuickItem *child : item->childItems())
        collect(child, texts);
}

} // namespace

QStringList screenTexts(const QList<QQuickItem *> &roots)
{
    QAccessible::setActive(true); // as a screen reader does: controls expose themselves
    QStringList texts;
    // A null root is skipped, so a caller may pass an optional item, such as an overlay,
    // unchecked.
    for (QQuickItem *root : roots) {
        if (root)
            collect(root, texts);
    }
    return texts;
}

} // namespace plivet::test
