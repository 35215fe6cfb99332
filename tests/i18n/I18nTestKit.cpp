/*
 * Gathers the texts of Qt Quick item trees and writes small picture files for tests. screenTexts()
 * turns accessibility on first, then collect() walks each root depth first and appends to one
 * list. A parent's texts therefore come before its children's, and duplicates stay.
 */
#include "tests/i18n/I18nTestKit.h"

#include <QAccessible>
#include <QImage>

namespace plivet::test {

namespace {

void collect(QQuickItem *item, QStringList &texts)
{
    // Returning here skips the whole subtree, which is right because opacity multiplies down to
    // the children.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    for (const char *property : {"text", "placeholderText"}) {
        const QVariant value = item->property(property);
        // An item without the property gives an invalid QVariant, which fails the type test, so
        // every kind of item can be asked.
        if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
            texts << value.toString();
    }
    // Null for an item with no accessible interface; its children are still visited below. Qt owns
    // the interface, so it is not deleted here.
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item)) {
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
            const QString text = iface->text(kind);
            if (!text.isEmpty())
                texts << text;
        }
        if (QAccessibleActionInterface *actions = iface->actionInterface()) {
            using A = QAccessibleActionInterface;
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
    for (QQuickItem *child : item->childItems())
        collect(child, texts);
}

} // namespace

QStringList screenTexts(const QList<QQuickItem *> &roots)
{
    QAccessible::setActive(true); // as a screen reader does: controls expose themselves
    QStringList texts;
    for (QQuickItem *root : roots) {
        if (root)
            collect(root, texts);
    }
    return texts;
}

// The entries refer to files inside `folder`, so it must outlive their use: QTemporaryDir removes
// them when it is destroyed.
List pictureFiles(const QTemporaryDir &folder, int count)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    List pictures;
    for (int i = 0; i < count; ++i) {
        const QString file = folder.filePath(u"p%1.jpg"_qs.arg(i));
        // A picture that cannot be saved is left out, so the list may be shorter than `count` and
        // callers should compare its size.
        if (image.save(file, "JPEG"))
            pictures.push_back(picture(file, file));
    }
    return pictures;
}

} // namespace plivet::test
