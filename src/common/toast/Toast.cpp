/*
 * Reduces each kind of message to text and shows it as a toast above the page that holds the
 * context item. The show() overloads all end in showText(), which needs an overlay and a QML
 * engine to build the layout, and prints to the console when either is lacking or the build fails.
 * A finished layout goes to a new ToastView, which runs the rest on its own.
 */
#include "common/toast/Toast.h"

#include "common/toast/AnimationClock.h"
#include "common/toast/FrameAnimationClock.h"
#include "common/toast/ToastView.h"
#include "bridge/ModuleFiles.h"
#include "bridge/OverlayLayer.h"
#include "bridge/ViewContract.h"
#include "common/console/Console.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace plivet {

namespace {

const QString kNullText = u"null"_qs;

// Items created in C++ may have no QML context and so no engine, hence the walk up to the first
// ancestor that has one.
QQmlEngine *engineAbove(QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (QQmlEngine *engine = qmlEngine(item))
            return engine;
    }
    return nullptr;
}

// The page item above `item` that gives the body text size its theme draws with (pages with an
// application root of their own declare it on that root), or none: the module's theme.
QQuickItem *textSizeSourceAbove(QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->property(kViewBodyTextSize).isValid())
            return item;
    }
    return nullptr;
}

// Tells a listening screen reader about the new message.
void announce(QQuickItem *layout)
{
    auto *box = layout->findChild<QQuickItem *>(u"toastBox"_qs);
    QAccessibleEvent event(box ? box : layout, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void Toast::show(QQuickItem *context, const QString &msg)
{
    // Tests for null, not for empty: an empty string is shown as an empty message.
    showText(context, msg.isNull() ? kNullText : msg);
}

void Toast::show(QQuickItem *context, const char *msg)
{
    showText(context, msg ? QString::fromUtf8(msg) : kNullText);
}

void Toast::show(QQuickItem *context, const Json &msg)
{
    showText(context, textForm(msg));
}

void Toast::show(QQuickItem *context, const std::optional<QString> &msg)
{
    // An empty optional becomes a null QString, which the QString overload turns into the "null"
    // text.
    show(context, msg.value_or(QString()));
}

void Toast::show(QQuickItem *context, std::nullptr_t)
{
    showText(context, kNullText);
}

QQuickItem *Toast::buildToastLayout(QQmlEngine *engine, const QString &msg, std::optional<int> textSize)
{
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, moduleFile(u"common/toast/ToastBox.qml"));
    QVariantMap initial{{u"text"_qs, msg}};
    if (textSize)
        initial.insert(u"textSize"_qs, *textSize);
    QObject *made = component.createWithInitialProperties(initial);
    // The cast gives null both when creation failed and when the root is not a visual item; in the
    // second case the object exists and has to be deleted.
    auto *layout = qobject_cast<QQuickItem *>(made);
    if (!layout) {
        qWarning("Toast: cannot make the toast layout: %s", qPrintable(component.errorString()));
        delete made;
        return nullptr;
    }
    // Keeps the JavaScript garbage collector from deleting the layout, which belongs to the caller
    // from here on.
    QQmlEngine::setObjectOwnership(layout, QQmlEngine::CppOwnership);
    return layout;
}

void Toast::showText(QQuickItem *context, const QString &text)
{
    OverlayLayer *overlay = context ? OverlayLayer::of(context) : nullptr;
    QQuickItem *layout = overlay ? buildToastLayout(engineAbove(context), text) : nullptr;
    if (!layout) {
        Console::print(text);
        return;
    }
    if (QQuickItem *source = textSizeSourceAbove(context)) // a change of the text scale reaches a shown toast
        layout->setProperty("sizeSource", QVariant::fromValue<QObject *>(source));
    // A clock made here is a child of the overlay and goes away with it.
    AnimationClock *clock = AnimationClock::of(overlay);
    if (!clock)
        clock = new FrameAnimationClock(overlay);
    // No pointer needs keeping: the view is a child of the overlay and deletes itself after the
    // toast is removed.
    auto *view = new ToastView(overlay, clock, layout);
    view->_show();
    announce(layout);
}

} // namespace plivet
