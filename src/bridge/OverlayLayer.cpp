/*
 * Keeps transient items stacked above a page: one function finds the layer from an item inside the
 * page, the other puts a new entry on top.
 */
#include "bridge/OverlayLayer.h"

namespace plivet {

OverlayLayer::OverlayLayer(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
    setZ(1000);
}

OverlayLayer *OverlayLayer::of(const QQuickItem *context)
{
    for (const QQuickItem *item = context; item; item = item->parentItem()) {
        if (auto *self = qobject_cast<OverlayLayer *>(const_cast<QQuickItem *>(item)))
            return self;
        // The layer is a sibling of the page's view, not its ancestor, so the children at each
        // level are searched too.
        for (QQuickItem *child : item->childItems()) {
            if (auto *overlay = qobject_cast<OverlayLayer *>(child))
                return overlay;
        }
    }
    return nullptr;
}

void OverlayLayer::insert(QQuickItem *entry)
{
    // Starting at 0 gives a first entry z 1; with entries at 1 and 3 the next gets 4.
    qreal top = 0;
    for (QQuickItem *child : childItems())
        top = std::max(top, child->z());
    entry->setParentItem(this);
    entry->setZ(top + 1);
}

} // namespace plivet
