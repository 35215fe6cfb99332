#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace plivet {

// The layer above a page inside its container. Transient entries (toasts) are inserted as
// child items; it never takes touches itself, so the page below stays usable.
class OverlayLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OverlayLayer(QQuickItem *parent = nullptr);

    // The nearest overlay layer above `context` (an item inside a page), or nullptr.
    [[nodiscard]] static OverlayLayer *of(const QQuickItem *context);

    // Inserts `entry` above every entry already there.
    void insert(QQuickItem *entry);
};

} // namespace plivet
