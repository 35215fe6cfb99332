#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace plivethost {

// What a screen reader makes of the items of a Qt Quick scene. Shared by the driver's `dump`
// and the tests' accessibility walk, so both judge a screen the same way.
namespace accessible {

// Tells the controls that a screen reader listens. Offscreen there is no platform reader, so
// controls made earlier expose their role and name only after this.
void switchOn();

// An enabled item that a tap acts on: a MouseArea, a button, an editable text input, or an
// item with an enabled TapHandler. Items without a size cannot be tapped.
[[nodiscard]] bool reactsToTaps(const QQuickItem *item);

// The item, or one above it, is marked `Accessible.ignored`: decoration for screen readers.
[[nodiscard]] bool insideIgnored(const QQuickItem *item);

// The element a screen reader announces for `item`: its own, or that of the nearest item
// above it that has one; nullptr when none has. Ignored items count as not having one.
[[nodiscard]] QAccessibleInterface *owner(QQuickItem *item);

// A role a person acts on (button, check box, list item, editable text ...).
[[nodiscard]] bool isActionable(QAccessible::Role role);

// The first element of the window's accessibility tree, walked as a screen reader walks it
// (visible elements only), that offers the action `name`; nullptr when none does.
[[nodiscard]] QAccessibleInterface *offeringAction(QQuickWindow *window, const QString &name);

// The names of the window's alert elements: what the page last announced.
[[nodiscard]] QStringList announcements(QQuickWindow *window);

// "Button", "CheckBox" ...
[[nodiscard]] QString roleName(QAccessible::Role role);

} // namespace accessible
} // namespace plivethost
