#pragma once

#include <QString>

class QQuickItem;

namespace plivet::ViewScroll {

// How far the Flickable (a list, a grid) named `name` below `root` is scrolled from its top;
// 0 when there is none.
[[nodiscard]] qreal offsetOf(const QQuickItem *root, const QString &name);

// Scrolls that Flickable to `offset` from its top, now or as soon as its content is tall
// enough (rows laid out, a scan's pictures in). Gives up as soon as the user moves it.
void restore(const QQuickItem *root, const QString &name, qreal offset);

} // namespace plivet::ViewScroll
